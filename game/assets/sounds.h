/*
 * Lists the sound effects once, as rows of a handle, a file and an optional volume, and defines a
 * null SoundEffect pointer for each row. SOUND_EFFECTS stays defined, so loading code can expand
 * the same rows with a macro of its own that pairs each handle with its file. A new sound
 * therefore needs one new row here and no separate declaration. The handles are inline, so all
 * source files that include the header share one pointer per sound, and it stays null until
 * something assigns it.
 */
#pragma once

// Only pointers to the type are needed here, so the full class stays out of this header; code that
// plays a sound through a handle must include its definition. A macro that expands the list below
// has to accept two or three arguments, because most rows leave the volume out:
// X(SOUND_MARBLE_POP, "sfx/marble_pop") passes two, X(SOUND_BUBBLE_CLICK, "sfx/bubble_click",
// 0.25f) passes three. That macro, or whatever it fills, must also supply the volume for the short
// rows, as the list itself names no default.
class SoundEffect;

// The sound set, loaded for the whole run. A row is X(handle, file without ".ogg"[, volume]).

// clang-format off
#define SOUND_EFFECTS(X) \
    X(SOUND_BUBBLE_CLICK, "sfx/bubble_click", 0.25f) \
    X(SOUND_CHECKBOX_OFF, "sfx/checkbox_off") \
    X(SOUND_CHECKBOX_ON, "sfx/checkbox_on") \
    X(SOUND_LIGHTNING_ORB_UNBREAKABLE_HIT, "sfx/lightning_orb_unbreakable_hit") \
    X(SOUND_DIALOG_ASK, "sfx/dialog_ask") \
    X(SOUND_MARBLE_BOUNCE, "sfx/marble_bounce") \
    X(SOUND_BOMB_LAUNCH, "sfx/bomb_launch") \
    X(SOUND_FIRE_BALL_LAUNCH, "sfx/fire_ball_launch") \
    X(SOUND_MARBLES_COLLIDE_SEVERAL, "sfx/marbles_collide_several") \
    X(SOUND_MARBLE_LAUNCH, "sfx/marble_launch") \
    X(SOUND_BIG_WOOD_DESTROYED, "sfx/big_wood_destroyed") \
    X(SOUND_BIG_ICE_HIT, "sfx/big_ice_hit") \
    X(SOUND_BIG_ICE_DESTROYED, "sfx/big_ice_destroyed") \
    X(SOUND_SPINNER_HIT, "sfx/spinner_hit") \
    X(SOUND_SPINNER_ROTATE, "sfx/spinner_rotate") \
    X(SOUND_FAST_FORWARD, "sfx/fast_forward") \
    X(SOUND_GRENADE_STEEL_LOAD, "sfx/grenade_steel_load") \
    X(SOUND_RAINBOW_LAUNCH, "sfx/rainbow_launch") \
    X(SOUND_BIG_FIRE_HIT, "sfx/big_fire_hit") \
    X(SOUND_BIG_FIRE_DESTROYED, "sfx/big_fire_destroyed") \
    X(SOUND_FIRE_IN_THE_HOLE_HIT, "sfx/fire_in_the_hole_hit") \
    X(SOUND_MARBLE_POP, "sfx/marble_pop") \
    X(SOUND_LOAD_LAUNCH_PAD, "sfx/load_launch_pad") \
    X(SOUND_DIALOG_APPEAR, "sfx/dialog_appear", 0.5f) \
    X(SOUND_TUTORIAL_APPEAR, "sfx/tutorial_appear") \
    X(SOUND_WORLD_UNLOCK, "sfx/world_unlock") \
    X(SOUND_DIALOG_DISAPPEAR, "sfx/dialog_disappear", 0.25f) \
    X(SOUND_TUTORIAL_DISAPPEAR, "sfx/tutorial_disappear", 0.5f) \
    X(SOUND_WORLD_ZOOM_IN, "sfx/world_zoom_in", 0.4f) \
    X(SOUND_WORLD_ZOOM_OUT, "sfx/world_zoom_out", 0.4f) \
    X(SOUND_TOKEN_BUBBLE_BURST, "sfx/token_bubble_burst") \
    X(SOUND_TOKEN_BUBBLE_DISAPPEAR, "sfx/token_bubble_disappear") \
    X(SOUND_TOKEN_PAY, "sfx/token_pay") \
    X(SOUND_HOT_1, "sfx/chain_bonus_x1") \
    X(SOUND_HOT_2, "sfx/chain_bonus_x2") \
    X(SOUND_HOT_3, "sfx/chain_bonus_x3") \
    X(SOUND_HOT_4, "sfx/chain_bonus_x4") \
    X(SOUND_HOT_5, "sfx/chain_bonus_x5") \
    X(SOUND_BRICK_BLOCK_COLLIDE, "sfx/brick_block_hit") \
    X(SOUND_BRICK_BLOCK_SMASHED, "sfx/brick_block_destroyed") \
    X(SOUND_WOODEN_BLOCK_SMASHED, "sfx/wooden_block_destroyed") \
    X(SOUND_WOODEN_BLOCK_COLLIDE, "sfx/wooden_block_hit") \
    X(SOUND_BUMPER, "sfx/bumber_wave") \
    X(SOUND_IMPLODER_COLLIDE, "sfx/marble_mine_hit_and_explosion") \
    X(SOUND_CROSS_LINE_ALARM, "sfx/glowing_line_alarm") \
    X(SOUND_UNBREAKABLE_MARBLE_COLLIDE, "sfx/unbreakable_marble_hit") \
    X(SOUND_UNBREAKABLE_STEEL_COLLIDE, "sfx/unbreakable_steel_ball_hit") \
    X(SOUND_LIGHTNING_ORB, "sfx/lightning_orb_hit") \
    X(SOUND_SKULL, "sfx/skull_hit") \
    X(SOUND_TELEPORTING, "sfx/teleporter_hit") \
    X(SOUND_STEEL_MARBLE_LAUNCH, "sfx/steel_ball_launch") \
    X(SOUND_SMALL_MARBLE_COLORIZER, "sfx/small_color_bubble_hit") \
    X(SOUND_BOMB_EXPLODE, "sfx/bomb_hit") \
    X(SOUND_FIRE_BALL_EXPLODE, "sfx/fire_ball_hit") \
    X(SOUND_GOT_ACHIEVEMENT, "sfx/get_achievement") \
    X(SOUND_METEORITE_GLOWLINE_HIT, "sfx/fire_bubble_glowing_line_hit") \
    X(SOUND_METEORITE_LAUNCH, "sfx/fire_bubble_fires") \
    X(SOUND_METEORITE_MARBLE_HIT, "sfx/fire_bubble_shot_hit") \
    X(SOUND_MARBLES_COLLIDE_1, "sfx/marbles_collide2") \
    X(SOUND_MARBLES_COLLIDE_2, "sfx/marbles_collide3") \
    X(SOUND_MARBLES_COLLIDE_3, "sfx/marbles_collide4") \
    X(SOUND_NEW_BEST_SCORE, "sfx/new_highscore") \
    X(SOUND_KEY_BUBBLE_BURST, "sfx/key_bubble_hit") \
    X(SOUND_BUMPER_CHARGE, "sfx/bubble_boost_recharge") \
    X(SOUND_BUMPER_ORGB_BURST, "sfx/bubble_boost_hit") \
    X(SOUND_2X_HIT, "sfx/bubble_multi_hit_x2") \
    X(SOUND_3X_HIT, "sfx/bubble_multi_hit_x3") \
    X(SOUND_COLOR_MINE, "sfx/color_mine_hit") \
    X(SOUND_COLOR_LINE, "sfx/color_line_hit") \
    X(SOUND_STAR_1, "sfx/gold_star_1") \
    X(SOUND_STAR_2, "sfx/gold_star_2") \
    X(SOUND_STAR_3, "sfx/gold_star_3") \
    X(SOUND_GHOST_BALL_LAUNCH, "sfx/ghost_marble_launch") \
    X(SOUND_GRENADE_BALL_LAUNCH, "sfx/grenade_launch") \
    X(SOUND_HOUR_GLASS_HIT, "sfx/hourglass_hit") \
    X(SOUND_SMALL_KEY_HIT, "sfx/key_bubble_mini_hit") \
    X(SOUND_TREASURE_FIRST_HIT, "sfx/treasury_bubble_hit_first") \
    X(SOUND_TREASURE_SECOND_HIT, "sfx/treasury_bubble_hit_second") \
    X(SOUND_METEORITE_BUBBLE_HIT, "sfx/fire_bubble_hit") \
    X(SOUND_BOOST_SELF_POP, "sfx/bubble_boost_pop") \
    X(SOUND_NICE, "sfx/nice2") \
    X(SOUND_SCORE_COUNT_UP, "sfx/score_count_up_long") \
    X(SOUND_FIREWORK_FLY, "sfx/level_complete_firework_fireaway") \
    X(SOUND_FIREWORK_POP, "sfx/level_complete_firework_pop") \
    X(SOUND_BOSS_BOUNCY_HIT_BUMPER, "sfx/boss/boss_bouncy_hit_bumper") \
    X(SOUND_BOSS_CONFETTI_HIT, "sfx/boss/boss_confetti_hit") \
    X(SOUND_BOSS_DEATH, "sfx/boss/boss_death") \
    X(SOUND_BOSS_FLAMEY_TRANSFORM_MARBLE, "sfx/boss/boss_flamey_transform_marble") \
    X(SOUND_BOSS_FOAMY, "sfx/boss/boss_foamy") \
    X(SOUND_BOSS_GENERAL_HIT_FOAM_GAS, "sfx/boss/boss_general_hit_foam_gas") \
    X(SOUND_BOSS_GENERAL_HIT_NORMAL, "sfx/boss/boss_general_hit_normal") \
    X(SOUND_BOSS_GENERAL_HIT_PUNCH, "sfx/boss/boss_general_hit_punch") \
    X(SOUND_BOSS_GENERAL_HIT_SOFT, "sfx/boss/boss_general_hit_soft") \
    X(SOUND_BOSS_GENERAL_HIT_THUD, "sfx/boss/boss_general_hit_thud") \
    X(SOUND_BOSS_GROWY_GROW, "sfx/boss/boss_growy_grow") \
    X(SOUND_BOSS_HUEY_HIT, "sfx/boss/boss_huey_hit") \
    X(SOUND_BOSS_JUMPY_HIT, "sfx/boss/boss_jumpy_hit") \
    X(SOUND_BOSS_JUMPY_JUMP, "sfx/boss/boss_jumpy_jump") \
    X(SOUND_BOSS_JUMPY_BOUNCE, "sfx/boss/boss_jumpy_bounce", 0.3f) \
    X(SOUND_BOSS_LEAFY_BREAK, "sfx/boss/boss_leafy_break") \
    X(SOUND_BOSS_LEAFY_REACH_OUT, "sfx/boss/boss_leafy_reach_out") \
    X(SOUND_BOSS_MOLEY_DIG, "sfx/boss/boss_moley_dig") \
    X(SOUND_BOSS_MOLEY_HIT, "sfx/boss/boss_moley_hit") \
    X(SOUND_BOSS_PAINTY_COLOR_HIT_MARBLE, "sfx/boss/boss_painty_color_hit_marble") \
    X(SOUND_BOSS_PAINTY_SHOOT_COLOR, "sfx/boss/boss_painty_shoot_color") \
    X(SOUND_BOSS_SCARY_HIT_EYES, "sfx/boss/boss_scary_hit_eyes") \
    X(SOUND_BOSS_SHIELDY_SHIELD_HIT, "sfx/boss/boss_shieldy_shield_hit") \
    X(SOUND_BOSS_SMOKEY_SMOKE, "sfx/boss/boss_smokey_smoke") \
    X(SOUND_BOSS_SPIKEY_EXTEND, "sfx/boss/boss_spikey_extend") \
    X(SOUND_BOSS_SPIKEY_RETRACT, "sfx/boss/boss_spikey_retract") \
    X(SOUND_BOSS_WINDY_BLOW_WIND, "sfx/boss/boss_windy_blow_wind") \
    X(SOUND_BOSS_WINDY_ONLY_INHALE, "sfx/boss/boss_windy_only_inhale") \
    X(SOUND_BOSS_YETI_FREEZE, "sfx/boss/boss_yeti_freeze") \
    X(SOUND_BOSS_YETI_SCREAM, "sfx/boss/boss_yeti_scream") \
    X(SOUND_BOSS_HEAVY_MOVE, "sfx/boss/boss_heavy_move") \
    X(SOUND_BOSS_HEAVY_LAND, "sfx/boss/boss_heavy_land") \
    X(SOUND_BOSS_DEATH_BUILDUP, "sfx/boss/boss_death_buildup") \
    X(SOUND_BOSS_DEATH_MINI, "sfx/boss/boss_death_mini")
// clang-format on

#define DEFINE_SOUND_HANDLE(handle, ...) inline SoundEffect* handle = nullptr;
// Turns X(SOUND_DIALOG_APPEAR, "sfx/dialog_appear", 0.5f) into inline SoundEffect*
// SOUND_DIALOG_APPEAR = nullptr; with the file and volume swallowed by the variadic part. No
// semicolon follows because each expanded row brings its own. A handle listed twice fails to
// compile here, but a mistyped file name does not, since the string is never looked at. The two
// names are independent: SOUND_MARBLES_COLLIDE_1 takes "sfx/marbles_collide2", so renaming a
// handle touches only code, and changing the string touches only which file is loaded. The helper
// macro is removed right after this use, while the list remains available.
SOUND_EFFECTS(DEFINE_SOUND_HANDLE)
#undef DEFINE_SOUND_HANDLE
