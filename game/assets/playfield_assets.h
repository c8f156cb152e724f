/*
 * Declares the image handles of the play-field set as inline pointers that start out null, most of
 * them through three row lists. Each list is expanded once at the end with DEFINE_IMAGE_HANDLE,
 * which keeps the handle name of a row and drops the rest. The list macros stay defined after
 * that, so loading code can expand the same rows with PIECE_BINDING and get a table holding the
 * address of each handle, its piece name and its grid. A handle and its table entry therefore come
 * from one row and cannot drift apart. Nothing here loads an image, so a handle must not be
 * dereferenced until it has been filled.
 */
#pragma once

#include "game/assets/piece_list.h"

// A forward declaration is enough because only a pointer to the type is declared here, just as
// piece_list.h does for PCImage. It keeps the animation header out of every file that includes
// this one. Code that calls a method through the pointer, or deletes the object, has to include
// the full definition first: deleting through an incomplete type can skip the destructor.
class NVAnimation;

// The play-field set: the images that are loaded only while a GameBoard exists.

inline PCImage* IMAGE__GAME_ATLAS = nullptr;
// Has no row in the lists below, so a table built from those rows neither fills nor resets it;
// whatever loads the set has to assign it by name. The same goes for the other handles written out
// by hand here. Being inline, each is a single object shared by all source files that include the
// header, so a pointer stored by one file is seen by the others. A plain definition would break
// the link as soon as two files included it, and a static one would give each file its own copy
// that stays null.
inline PCImage* IMAGE__GAME_INTERFACE_AMAZING_TEXTS_ATLAS = nullptr;
// Stands apart from its overlay: IMAGE__GAME_INTERFACE_LEVEL_PROGRESS_OVERLAY is a row of
// GAME_INTERFACE_PIECES, cut from "gi_level_unfilled", while this handle is set by hand. To move a
// handle like this into a list, delete the line here in the same change, because the expansion at
// the end would otherwise define the name a second time and the header would not compile. For the
// same reason a handle may appear in only one row across the three lists. A repeated piece name is
// not caught that way, since the strings are dropped when the handles are defined.
inline PCImage* IMAGE__GAME_INTERFACE_LEVEL_PROGRESS = nullptr;
// Also outside the lists, and so without the column and row counts that a row can carry. In a row
// those two numbers are optional and fall back to 1 by 1, the defaults of PieceBinding. They are
// given columns first: "fireball_particles", 1, 4 is one column of four cels, "fire_particles", 4,
// 1 is one row of four, and "key_spritesheet", 8, 6 makes 48 cels. Swapping the numbers still
// compiles but cuts the piece along the wrong lines. To give only a row count, the column count
// must be written too.
inline PCImage* IMAGE__GAME_INTERFACE_TIMER_FILL = nullptr;
// Cannot become a row of the lists, because PieceBinding stores a PCImage** and the address of an
// NVAnimation pointer does not convert to it. It is separate from IMAGE__GAME_BIG_FIRE, which is
// the sheet "bubble_fire_obstacle_spritesheet" cut into six columns. When editing the lists that
// follow, keep the backslash on every row but the last and put no // comment inside a list: the
// lines are joined before comments are removed, so such a comment would swallow all the rows after
// it. Handle and piece names need not agree; IMAGE__GAME_MAGENTA_MARBLE, for one, takes
// "bubble_marble_pink_patterned".
inline NVAnimation* ANIM_FIRE_OBSTACLE = nullptr;

// clang-format off
// The frame, the controls and the meters, with their particles.
#define GAME_INTERFACE_PIECES(X) \
    X(IMAGE__GAME_INTERFACE_LEFT, "gi_interface_middle_left") \
    X(IMAGE__GAME_INTERFACE_RIGHT, "gi_interface_middle_right") \
    X(IMAGE__GAME_INTERFACE_TOP, "gi_interface_top") \
    X(IMAGE__GAME_INTERFACE_BOTTOM, "gi_interface_bottom") \
    X(IMAGE__GAME_INTERFACE_BOTTOM_SHADOW, "gi_interface_bottom_shadow") \
    X(IMAGE__GAME_INTERFACE_BOTTOM_LEFT_CORNER, "gi_interface_bottom_corner_left") \
    X(IMAGE__GAME_INTERFACE_BOTTOM_RIGHT_CORNER, "gi_interface_bottom_corner_right") \
    X(IMAGE__GAME_INTERFACE_LEVEL_PROGRESS_OVERLAY, "gi_level_unfilled") \
    X(IMAGE__GAME_INTERFACE_BUMPER_BACKGROUND, "gi_bumperbutton_background") \
    X(IMAGE__GAME_INTERFACE_BUMPER_PROGRESS, "gi_bumperbutton_fill") \
    X(IMAGE__GAME_INTERFACE_BUMPER_OVERLAY, "gi_bumperbutton_overlay") \
    X(IMAGE__GAME_INTERFACE_GRENADE_BACKGROUND, "gi_grenadebutton_background") \
    X(IMAGE__GAME_INTERFACE_GRENADE_PROGRESS, "gi_grenadebutton_fill") \
    X(IMAGE__GAME_INTERFACE_GRENADE_OVERLAY, "gi_grenadebutton_overlay") \
    X(IMAGE__GAME_INTERFACE_STEELBALL_BACKGROUND, "gi_steelballbutton_background") \
    X(IMAGE__GAME_INTERFACE_STEELBALL_PROGRESS, "gi_steelballbutton_fill") \
    X(IMAGE__GAME_INTERFACE_STEELBALL_OVERLAY, "gi_steelballbutton_overlay") \
    X(IMAGE__GAME_INTERFACE_LEFT_STAR_1, "gi_lightstar_left_1") \
    X(IMAGE__GAME_INTERFACE_LEFT_STAR_2, "gi_lightstar_left_2") \
    X(IMAGE__GAME_INTERFACE_LEFT_STAR_3, "gi_lightstar_left_3") \
    X(IMAGE__GAME_INTERFACE_LEFT_STAR_4, "gi_lightstar_left_4") \
    X(IMAGE__GAME_INTERFACE_LEFT_STAR_5, "gi_lightstar_left_5") \
    X(IMAGE__GAME_INTERFACE_RIGHT_STAR_1, "gi_lightstar_right_1") \
    X(IMAGE__GAME_INTERFACE_RIGHT_STAR_2, "gi_lightstar_right_2") \
    X(IMAGE__GAME_INTERFACE_RIGHT_STAR_3, "gi_lightstar_right_3") \
    X(IMAGE__GAME_INTERFACE_RIGHT_STAR_4, "gi_lightstar_right_4") \
    X(IMAGE__GAME_INTERFACE_RIGHT_STAR_5, "gi_lightstar_right_5") \
    X(IMAGE__GAME_INTERFACE_PAUSE_BUTTON, "gi_pausebutton") \
    X(IMAGE__GAME_INTERFACE_FAST_FORWARD_BUTTON, "gi_fastforwardbutton") \
    X(IMAGE__GAME_INTERFACE_STAR_PROGRESS, "gi_starprogress_fill") \
    X(IMAGE__GAME_INTERFACE_STAR_PROGRESS_BACKGROUND, "gi_starprogress_background") \
    X(IMAGE__GAME_INTERFACE_STAR_PROGRESS_OVERLAY, "gi_starprogress_unfilled") \
    X(IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR, "gi_starprogress_goldstar") \
    X(IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR_EMPTY, "gi_starprogress_emptystar") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_SHADOW, "gi_nextmarble_shadow") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_WIRE, "gi_topwire") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_PAD, "gi_launchpad_marbleholder") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_SPRING, "gi_launchpad_spring") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_PAD_BACKGROUND, "gi_launchpad_background") \
    X(IMAGE__GAME_INTERFACE_NEXT_BALL_BACKGROUND, "gi_nextmarble_background") \
    X(IMAGE__GAME_INTERFACE_BLUE_GLOWING_LINE, "gi_glowing_line") \
    X(IMAGE__GAME_INTERFACE_RED_GLOWING_LINE, "gi_glowing_line_red") \
    X(IMAGE__GAME_INTERFACE_AIM, "gi_launchpad_aim") \
    X(IMAGE__GAME_INTERFACE_POTATO_PRESS, "gi_marble_press") \
    X(IMAGE__GAME_INTERFACE_PARTICLES, "gi_particles", 5, 1) \
    X(IMAGE__GAME_INTERFACE_FIRE_FRAME_1, "frame_of_fire_1") \
    X(IMAGE__GAME_INTERFACE_FIRE_FRAME_2, "frame_of_fire_2") \
    X(IMAGE__GAME_INTERFACE_FIRE_FRAME_3, "frame_of_fire_3") \
    X(IMAGE__GAME_INTERFACE_FIRE_FRAME_4, "frame_of_fire_4") \
    X(IMAGE__GAME_INTERFACE_DUST, "dust_particles", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_RED, "dust_particles_red", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_CYAN, "dust_particles_cyan", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_YELLOW, "dust_particles_yellow", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_GREEN, "dust_particles_green", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_MAGENTA, "dust_particles_pink", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_BLUE, "dust_particles_blue", 4, 1) \
    X(IMAGE__GAME_INTERFACE_DUST_ORANGE, "dust_particles_orange", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_RED, "marble_particles_0_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_CYAN, "marble_particles_1_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_YELLOW, "marble_particles_2_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_GREEN, "marble_particles_3_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_MAGENTA, "marble_particles_4_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_BLUE, "marble_particles_5_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_ORANGE, "marble_particles_6_hd", 4, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_STAR, "star4", 5, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, "star4_sharp", 5, 1) \
    X(IMAGE__GAME_INTERFACE_PARTICLE_BUBBLE, "bubble_particles", 5, 1) \
    X(IMAGE__GAME_INTERFACE_FIRE_PARTICLE, "fire_particles", 4, 1) \
    X(IMAGE__GAME_INTERFACE_BIG_FIRE_PARTICLE, "big_fire_particles", 4, 1) \
    X(IMAGE__GAME_INTERFACE_FIRE_BALL_PARTICLE, "fireball_particles", 1, 4) \
    X(IMAGE__GAME_INTERFACE_FIRE_CIRCLE, "circle_of_fire") \
    X(IMAGE__GAME_INTERFACE_LAVA_BLOB, "meteorite_lavablob") \
    X(IMAGE__GAME_INTERFACE_LAVA_BLOB_PARTICLES, "meteorite_lavablob_particles", 4, 1) \
    X(IMAGE__GAME_INTERFACE_LAVA_BLOB_NEW, "meteorite_bg") \
    X(IMAGE__GAME_INTERFACE_LAVA_BLOB_NEW_GLOW, "meteorite_bg_glow") \
    X(IMAGE_COLOR_MINE_LIGHTNING, "color_mine_lightning", 1, 4) \
    X(IMAGE_COLOR_MINE_LIGHTNING_THICK, "color_mine_lightning_thick", 1, 4) \
    X(IMAGE__GAME_INTERFACE_BOSS_HP_BAR, "bosses_progress_bar") \
    X(IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE, "bosses_progress_bar_life") \
    X(IMAGE__GAME_INTERFACE_BOSS_HP_BAR_SMALL, "bosses_progress_bar_small") \
    X(IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE_SMALL, "bosses_progress_bar_life_small") \
    X(IMAGE__GAME_INTERFACE_SHINE_PARTICLES, "game_interface_particles", 5, 2) \
    X(IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, "game_interface_progress_bar_particles", 3, 3) \
    X(IMAGE__GAME_INTERFACE_MINI_KEY, "gi_mini_key") \
    X(IMAGE__GAME_INTERFACE_MINI_KEY_GLOW, "gi_mini_key_glow") \
    X(IMAGE__GAME_INTERFACE_HOUR_GLASS, "gi_hour_glas") \
    X(IMAGE__GAME_INTERFACE_HOUR_GLASS_GLOW, "gi_hour_glas_glow") \
    X(IMAGE__GAME_INTERFACE_15_S, "gi_25s") \
    X(IMAGE__GAME_INTERFACE_15_S_GLOW, "gi_25s_glow") \
    X(IMAGE__GAME_INTERFACE_BIG_KEY, "gi_3d_key_std_028") \
    X(IMAGE__GAME_INTERFACE_BIG_KEY_GLOW, "gi_3d_key_028") \
    X(IMAGE__GAME_INTERFACE_COLOR_MINE_GLOW, "bubble_colormine_glow") \
    X(IMAGE__GAME_INTERFACE_SWAP_BUTTON, "gi_swap_button") \
    X(IMAGE__GAME_INTERFACE_SWAP_BUTTON_GLOW, "gi_swap_button_glow_below") \
    X(IMAGE__GAME_INTERFACE_HAND, "gi_hand") \
    X(IMAGE__GAME_INTERFACE_BIG_STAR, "large_ingame_star")

// What stands on the grid or is shot at it, with its debris.
#define GAME_ELEMENT_PIECES(X) \
    X(IMAGE__GAME_RED_MARBLE, "bubble_marble_red_patterned") \
    X(IMAGE__GAME_CYAN_MARBLE, "bubble_marble_cyan_patterned") \
    X(IMAGE__GAME_YELLOW_MARBLE, "bubble_marble_yellow_patterned") \
    X(IMAGE__GAME_GREEN_MARBLE, "bubble_marble_green_patterned") \
    X(IMAGE__GAME_MAGENTA_MARBLE, "bubble_marble_pink_patterned") \
    X(IMAGE__GAME_BLUE_MARBLE, "bubble_marble_blue_patterned") \
    X(IMAGE__GAME_ORANGE_MARBLE, "bubble_marble_orange_patterned") \
    X(IMAGE__GAME_WOODEN_BLOCK, "bubble_wooden_block") \
    X(IMAGE__GAME_BRICK_BLOCK, "bubble_brick_block") \
    X(IMAGE__GAME_MARBLE_MINE, "bubble_marblemine") \
    X(IMAGE__GAME_MARBLE_MINE_GLOW, "bubble_marblemine_glow") \
    X(IMAGE__GAME_UNBREAKABLE_BLOCK, "bubble_unbreakable_block") \
    X(IMAGE__GAME_UNBREAKABLE_BLOCK_GLOW, "bubble_unbreakable_block_glow") \
    X(IMAGE__GAME_SKULL_MEDALLION, "bubble_skull_medallion") \
    X(IMAGE__GAME_SKULL_MEDALLION_EFFECT, "bubble_skull_medallion_silhouette") \
    X(IMAGE__GAME_RED_COLOR_MINE, "bubble_colormine_red") \
    X(IMAGE__GAME_CYAN_COLOR_MINE, "bubble_colormine_cyan") \
    X(IMAGE__GAME_YELLOW_COLOR_MINE, "bubble_colormine_yellow") \
    X(IMAGE__GAME_GREEN_COLOR_MINE, "bubble_colormine_green") \
    X(IMAGE__GAME_MAGENTA_COLOR_MINE, "bubble_colormine_pink") \
    X(IMAGE__GAME_BLUE_COLOR_MINE, "bubble_colormine_blue") \
    X(IMAGE__GAME_ORANGE_COLOR_MINE, "bubble_colormine_orange") \
    X(IMAGE__GAME_RED_SMALL_COLORIZER, "bubble_small_color_bubble_red") \
    X(IMAGE__GAME_CYAN_SMALL_COLORIZER, "bubble_small_color_bubble_cyan") \
    X(IMAGE__GAME_YELLOW_SMALL_COLORIZER, "bubble_small_color_bubble_yellow") \
    X(IMAGE__GAME_GREEN_SMALL_COLORIZER, "bubble_small_color_bubble_green") \
    X(IMAGE__GAME_MAGENTA_SMALL_COLORIZER, "bubble_small_color_bubble_pink") \
    X(IMAGE__GAME_BLUE_SMALL_COLORIZER, "bubble_small_color_bubble_blue") \
    X(IMAGE__GAME_ORANGE_SMALL_COLORIZER, "bubble_small_color_bubble_orange") \
    X(IMAGE__GAME_RED_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_red") \
    X(IMAGE__GAME_CYAN_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_cyan") \
    X(IMAGE__GAME_YELLOW_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_yellow") \
    X(IMAGE__GAME_GREEN_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_green") \
    X(IMAGE__GAME_MAGENTA_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_pink") \
    X(IMAGE__GAME_BLUE_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_blue") \
    X(IMAGE__GAME_ORANGE_SMALL_COLORIZER_GLOW, "bubble_small_color_bubble_glow_orange") \
    X(IMAGE__GAME_X2_MULTIPLIER, "bubble_bubble_multiplier_x2") \
    X(IMAGE__GAME_X3_MULTIPLIER, "bubble_bubble_multiplier_x3") \
    X(IMAGE__GAME_BUMPER_ORB_BUBBLE, "bubble_bubble_boost_bumper") \
    X(IMAGE__GAME_STEEL_ORB_BUBBLE, "bubble_bubble_boost_steel_ball") \
    X(IMAGE__GAME_GRENADE_ORB_BUBBLE, "bubble_bubble_boost_grenade") \
    X(IMAGE__GAME_EMPTY_BUBBLE, "bubble_empty_bubble") \
    X(IMAGE__GAME_FIRE_BUBBLE, "bubble_fire_bubble_spritesheet", 6, 4) \
    X(IMAGE__GAME_HOUR_GLASS_BUBBLE, "bubble_hour_glass") \
    X(IMAGE__GAME_COLOR_LINE, "bubble_color_bottle") \
    X(IMAGE__GAME_BIG_WOOD_A, "bubble_wooden_block_large_2") \
    X(IMAGE__GAME_BIG_WOOD_D, "bubble_wooden_block_large_1") \
    X(IMAGE__GAME_BIG_WOOD_E, "bubble_wooden_block_large_3") \
    X(IMAGE__GAME_BIG_ICE_SINGLE, "bubble_big_ice_single_spritesheet", 3, 1) \
    X(IMAGE__GAME_BIG_ICE_B, "bubble_big_ice_diamond_spritesheet", 3, 1) \
    X(IMAGE__GAME_BIG_ICE_C, "bubble_big_ice_triangular_spritesheet", 3, 1) \
    X(IMAGE__GAME_BIG_ICE_E, "bubble_big_ice_large_spritesheet", 3, 1) \
    X(IMAGE__GAME_BIG_RED_E, "bubble_marble_red_patterned_large") \
    X(IMAGE__GAME_BIG_CYAN_E, "bubble_marble_cyan_patterned_large") \
    X(IMAGE__GAME_BIG_YELLOW_E, "bubble_marble_yellow_patterned_large") \
    X(IMAGE__GAME_BIG_GREEN_E, "bubble_marble_green_patterned_large") \
    X(IMAGE__GAME_BIG_MAGENTA_E, "bubble_marble_pink_patterned_large") \
    X(IMAGE__GAME_BIG_BLUE_E, "bubble_marble_blue_patterned_large") \
    X(IMAGE__GAME_BIG_ORANGE_E, "bubble_marble_orange_patterned_large") \
    X(IMAGE__GAME_BIG_FIRE, "bubble_fire_obstacle_spritesheet", 6, 1) \
    X(IMAGE__GAME_FIRE_IN_THE_HOLE, "bubble_fire_in_the_hole_spritesheet", 6, 2) \
    X(IMAGE__GAME_LIGHTNING_ORB, "bubble_lightning_orb", 6, 1) \
    X(IMAGE__GAME_HORIZONTAL_LIGHTNING_ORB, "bubble_horizontal_lightning_orb", 3, 2) \
    X(IMAGE__GAME_LIGHTNING_ORB_BEAM, "lightning_orb_aim") \
    X(IMAGE__GAME_SPINNER, "bubble_spinner") \
    X(IMAGE__GAME_SPINNER_SHADOW, "bubble_spinner_shadow") \
    X(IMAGE__GAME_SPINNER_SPIRAL, "bubble_spinner_spiral") \
    X(IMAGE__GAME_TREASURE_CHEST, "bubble_bubble_boost_chest") \
    X(IMAGE__GAME_TREASURE_CHEST_BACK, "bubble_bubble_boost_chest_open_bottom") \
    X(IMAGE__GAME_TREASURE_CHEST_FRONT, "bubble_bubble_boost_chest_open_top") \
    X(IMAGE__GAME_STEEL_BALL, "bubble_steel_ball") \
    X(IMAGE__GAME_BOMB_BALL, "bubble_bomb") \
    X(IMAGE__GAME_BOMB_BALL_SHADOW, "bubble_bomb_shadow") \
    X(IMAGE__GAME_GRENADE_BALL, "bubble_winged_bomb") \
    X(IMAGE__GAME_GRENADE_BALL_LEFT_WING, "bubble_winged_bomb_left_wing") \
    X(IMAGE__GAME_GRENADE_BALL_RIGHT_WING, "bubble_winged_bomb_right_wing") \
    X(IMAGE__GAME_KEY, "key_spritesheet", 8, 6) \
    X(IMAGE__GAME_SMALL_KEY, "mini_key_spritesheet", 8, 6) \
    X(IMAGE__GAME_RAINBOW_MARBLE, "bubble_rainbow_with_shadow") \
    X(IMAGE__GAME_RAINBOW_MARBLE_WITHOUT_SHADOW, "bubble_rainbow") \
    X(IMAGE__GAME_RAINBOW_MARBLE_SHADOW, "bubble_rainbow_shadow") \
    X(IMAGE__GAME_FIRE_BALL, "bubble_fire_ball_spritesheet", 6, 4) \
    X(IMAGE__GAME_GHOST_MARBLE, "bubble_ghost_marble") \
    X(IMAGE__GAME_SINGLE_TELEPORTER, "bubble_teleporter") \
    X(IMAGE__GAME_PARTICLE_BRICK_1, "particle_brick_splitter_1") \
    X(IMAGE__GAME_PARTICLE_BRICK_2, "particle_brick_splitter_2") \
    X(IMAGE__GAME_PARTICLE_BRICK_3, "particle_brick_splitter_3") \
    X(IMAGE__GAME_PARTICLE_BUMPER, "particle_energy_bumper") \
    X(IMAGE__GAME_PARTICLE_GRENADE, "particle_energy_grenade") \
    X(IMAGE__GAME_PARTICLE_STEEL, "particle_energy_steel_ball") \
    X(IMAGE__GAME_PARTICLE_HIGH_SCORE, "particle_energy_high_scores") \
    X(IMAGE__GAME_PARTICLE_EXPLOSION_1, "particle_explosion_1") \
    X(IMAGE__GAME_PARTICLE_EXPLOSION_2, "particle_explosion_2") \
    X(IMAGE__GAME_PARTICLE_GLASS_1, "particle_glas_splitter_1") \
    X(IMAGE__GAME_PARTICLE_GLASS_2, "particle_glas_splitter_2") \
    X(IMAGE__GAME_PARTICLE_GLASS_3, "particle_glas_splitter_3") \
    X(IMAGE__GAME_PARTICLE_WOOD_1, "particle_wood_splitter_1") \
    X(IMAGE__GAME_PARTICLE_WOOD_2, "particle_wood_splitter_2") \
    X(IMAGE__GAME_PARTICLE_WOOD_3, "particle_wood_splitter_3") \
    X(IMAGE__GAME_X2_TEXT, "bubble_bubble_multiplier_x2_text") \
    X(IMAGE__GAME_X3_TEXT, "bubble_bubble_multiplier_x3_text") \
    X(IMAGE__GAME_STAR_PARTICLES, "particle_stars", 6, 1)

// Praise, banners and the large effects.
#define AMAZING_TEXT_PIECES(X) \
    X(IMAGE__GAME_INTERFACE_COMBO, "gi_amazing_text_combo") \
    X(IMAGE__GAME_INTERFACE_COMBO_GLOW, "gi_amazing_text_combo_glow") \
    X(IMAGE__GAME_INTERFACE_X1, "gi_amazing_text_combo_x1") \
    X(IMAGE__GAME_INTERFACE_X1_GLOW, "gi_amazing_text_combo_x1_glow") \
    X(IMAGE__GAME_INTERFACE_X2, "gi_amazing_text_combo_x2") \
    X(IMAGE__GAME_INTERFACE_X2_GLOW, "gi_amazing_text_combo_x2_glow") \
    X(IMAGE__GAME_INTERFACE_X3, "gi_amazing_text_combo_x3") \
    X(IMAGE__GAME_INTERFACE_X3_GLOW, "gi_amazing_text_combo_x3_glow") \
    X(IMAGE__GAME_INTERFACE_X4, "gi_amazing_text_combo_x4") \
    X(IMAGE__GAME_INTERFACE_X4_GLOW, "gi_amazing_text_combo_x4_glow") \
    X(IMAGE__GAME_INTERFACE_X5, "gi_amazing_text_combo_x5") \
    X(IMAGE__GAME_INTERFACE_X5_GLOW, "gi_amazing_text_combo_x5_glow") \
    X(IMAGE__GAME_INTERFACE_AMAZING, "gi_amazing_text_amazing") \
    X(IMAGE__GAME_INTERFACE_AMAZING_GLOW, "gi_amazing_text_amazing_glow") \
    X(IMAGE__GAME_INTERFACE_EXCELLENT, "gi_amazing_text_excellent") \
    X(IMAGE__GAME_INTERFACE_EXCELLENT_GLOW, "gi_amazing_text_excellent_glow") \
    X(IMAGE__GAME_INTERFACE_MARBELOUS, "gi_amazing_text_marbelous") \
    X(IMAGE__GAME_INTERFACE_MARBELOUS_GLOW, "gi_amazing_text_marbelous_glow") \
    X(IMAGE__GAME_INTERFACE_NICE, "gi_amazing_text_nice") \
    X(IMAGE__GAME_INTERFACE_NICE_GLOW, "gi_amazing_text_nice_glow") \
    X(IMAGE__GAME_INTERFACE_PERFECT, "gi_amazing_text_perfect") \
    X(IMAGE__GAME_INTERFACE_PERFECT_GLOW, "gi_amazing_text_perfect_glow") \
    X(IMAGE__GAME_INTERFACE_NEW_HIGHSCORE, "gi_amazing_text_new_high_score") \
    X(IMAGE__GAME_INTERFACE_NEW_HIGHSCORE_GLOW, "gi_amazing_text_new_high_score_glow") \
    X(IMAGE__GAME_INTERFACE_GREAT_SHOT, "gi_amazing_text_great_shot") \
    X(IMAGE__GAME_INTERFACE_GREAT_SHOT_GLOW, "gi_amazing_text_great_shot_glow") \
    X(IMAGE__GAME_INTERFACE_GREAT_BANK_SHOT, "gi_amazing_text_great_bank_shot") \
    X(IMAGE__GAME_INTERFACE_GREAT_BANK_SHOT_GLOW, "gi_amazing_text_great_bank_shot_glow") \
    X(IMAGE__GAME_INTERFACE_NUVARI, "gi_nuvari_on") \
    X(IMAGE__GAME_INTERFACE_NUVARI_GLOW, "gi_nuvari_on_glow") \
    X(IMAGE__GAME_INTERFACE_GET_READY, "gi_get_ready") \
    X(IMAGE__GAME_INTERFACE_GET_READY_GLOW, "gi_get_ready_glow") \
    X(IMAGE__GAME_INTERFACE_TIMES_UP, "gi_times_up") \
    X(IMAGE__GAME_INTERFACE_TIMES_UP_GLOW, "gi_times_up_glow") \
    X(IMAGE__GAME_BLUE_EXPLO_IN, "blue_explosion_in") \
    X(IMAGE__GAME_EXPLO_OUT, "fire_explosion_out") \
    X(IMAGE__GAME_EXPLO_IN, "fire_explosion_in") \
    X(IMAGE__GAME_YELLOW_BUMPER_OUT, "yellow_bumper_out") \
    X(IMAGE__GAME_LIGHTNING, "lightning", 1, 2) \
    X(IMAGE__GAME_INTERFACE_NARROW_AIM, "narrow_aim") \
    X(IMAGE__GAME_INTERFACE_NARROW_AIM_GLOW, "narrow_aim_glow") \
    X(IMAGE__GAME_INTERFACE_NARROW_AIM_INNER_GLOW, "narrow_aim_inner_glow") \
    X(IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_250, "combo_bonus_score_250") \
    X(IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_500, "combo_bonus_score_500") \
    X(IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_1000, "combo_bonus_score_1000") \
    X(IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_2000, "combo_bonus_score_2000") \
    X(IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_4000, "combo_bonus_score_4000") \
    X(IMAGE__GAME_INTERFACE_MINIKEY_MISSED, "gi_minikey_missed") \
    X(IMAGE__GAME_INTERFACE_MINIKEY_MISSED_GLOW, "gi_minikey_missed_glow") \
    X(IMAGE__PERM_REVIVE_SUPER_SALE, "revive_button_continue_playing_super_sale") \
    X(IMAGE__PERM_REVIVE_PAY_SMALL, "revive_button_continue_playing_small") \
    X(IMAGE__PERM_REVIVE_PRICE_TAG, "revive_button_purchase_price_tag") \
    X(IMAGE__PERM_REVIVE_SUPER_SALE_40_OFF, "revive_super_sale_40_off")
// clang-format on

GAME_INTERFACE_PIECES(DEFINE_IMAGE_HANDLE)
GAME_ELEMENT_PIECES(DEFINE_IMAGE_HANDLE)
AMAZING_TEXT_PIECES(DEFINE_IMAGE_HANDLE)
