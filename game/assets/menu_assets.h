/*
 * Defines the global handles of the menu set, which are null until the catalogue fills them.
 * Fonts, single pictures and whole atlases are written out one by one, while the pieces cut from
 * an atlas come from macro lists. Each list is expanded twice: at the end of this header to define
 * the handles, and in the catalogue to bind them to the names of their pieces. One row is
 * therefore enough to add a piece, and a handle cannot be defined without being bound.
 */
#pragma once

#include "framework/graphics/shared_handles.h"
#include "game/assets/piece_list.h"

// The menu set: the images and fonts that stay loaded for the whole run. shared_handles.h declares the few that the
// framework draws too, FONT__OINGO_24 among them.

inline ImageFont* FONT__OINGO_32 = nullptr;
// Inline, like its neighbours, so that all files that include this header share one variable. With
// a static one, each file would have its own copy, and only the catalogue's would be filled.
inline ImageFont* FONT__OINGO_40 = nullptr;
inline ImageFont* FONT__OINGO_48 = nullptr;
// This font and its glow are loaded from the same glyph file with the same spacing and differ only
// in their picture, so the same text has the same layout in both.
inline ImageFont* FONT__WORLD_SELECT = nullptr;
inline ImageFont* FONT__WORLD_SELECT_GLOW = nullptr;

// This and the background are pictures with files of their own, filled through AddPicture() and
// not cut from an atlas.
inline PCImage* IMAGE_BUBBLE_BUDDIES_ICON = nullptr;
inline PCImage* IMAGE__BG = nullptr;
// The handles named as atlases stand for a whole sheet. BindWhole() fills them, and the atlas
// empties them in its destructor.
inline PCImage* IMAGE__FADE_ATLAS = nullptr;
// Besides PERM_PIECES, this sheet supplies the flags and three pieces that the catalogue lists by
// hand, whose handles are not defined in this header.
inline PCImage* IMAGE__PERM_ATLAS = nullptr;
inline PCImage* IMAGE__DAILY_MISSION_ATLAS = nullptr;

// clang-format off
#define PERM_PIECES(X) \
    X(IMAGE__PERM_DIALOG, "dialog_base") \
    X(IMAGE__PERM_TUT_DIALOG, "tutorial_dialog") \
    X(IMAGE__PERM_DIALOG_OK_BUTTON, "dialog_ok_button") \
    X(IMAGE__PERM_DIALOG_CLOSE_BUTTON, "dialog_close_button") \
    X(IMAGE__PERM_PLAY_BUTTON, "level_selection_prepare_play") \
    X(IMAGE__PERM_BUBBLE_PARTICLES, "bubble_particles", 5, 1) \
    X(IMAGE__PERM_SNOW_PARTICLES, "snow_particles", 5, 1) \
    X(IMAGE__PERM_HOURGLASS, "hourglass_large") \
    X(IMAGE__PERM_STAR_PARTICLES, "big_star_particles", 4, 1) \
    X(IMAGE__PERM_ACHIEVEMENT_PANEL, "achievement_panel") \
    X(IMAGE__PERM_SMALL_KEY_POP, "gi_minikey_missed_26") \
    X(IMAGE__PERM_SMALL_KEY_POP_RED, "gi_minikey_missed_26_glow") \
    X(IMAGE__PERM_ACH_WORLD, "dialog_small_achievement_world") \
    X(IMAGE__PERM_HAND, "gi_hand") \
    X(IMAGE__PERM_WHITE_PARTICLES, "game_interface_progress_bar_particles", 3, 3) \
    X(IMAGE__PERM_TUT_BANK_SHOT, "tutorial_bank_shot") \
    X(IMAGE__PERM_FAKE_PORTRAIT_1, "level_selection_portrait_1") \
    X(IMAGE__PERM_FAKE_PORTRAIT_2, "level_selection_portrait_2") \
    X(IMAGE__PERM_FAKE_PORTRAIT_3, "level_selection_portrait_3") \
    X(IMAGE__PERM_FAKE_PORTRAIT_4, "level_selection_portrait_4") \
    X(IMAGE__PERM_FAKE_PORTRAIT_5, "level_selection_portrait_5") \
    X(IMAGE__PERM_FAKE_PORTRAIT_6, "level_selection_portrait_6") \
    X(IMAGE__PERM_FAKE_PORTRAIT_7, "level_selection_portrait_7") \
    X(IMAGE__PERM_FAKE_PORTRAIT_8, "level_selection_portrait_8") \
    X(IMAGE__PERM_FAKE_PORTRAIT_9, "level_selection_portrait_9") \
    X(IMAGE__PERM_FAKE_PORTRAIT_10, "level_selection_portrait_10") \
    X(IMAGE__PERM_PORTRAIT_MASCOT, "level_selection_portrait_mascot") \
    X(IMAGE__PERM_PORTRAIT_FRAME, "fb_friend_border") \
    X(IMAGE__PERM_FIREWORK_PARTICLES, "firework_particles", 2, 2) \
    X(IMAGE__PERM_TOKEN, "coin_spritesheet", 6, 4) \
    X(IMAGE__PERM_PARTICLE_BUMPER, "particle_energy_bumper") \
    X(IMAGE__PERM_PARTICLE_STEEL, "particle_energy_steel_ball") \
    X(IMAGE__PERM_PARTICLE_GRENADE, "particle_energy_grenade") \
    X(IMAGE__PERM_PARTICLE_STAR, "star4", 5, 1) \
    X(IMAGE__PERM_PARTICLE_STAR_SHARP, "star4_sharp", 5, 1) \
    X(IMAGE__PERM_RED_DOT, "rewarded_ad_notification") \
    X(IMAGE__PERM_NO_CONNECTION, "no_connection_symbol") \
    X(IMAGE__PERM_TM_TUT_HEADLINE, "tournament_tutorial_headline") \
    X(IMAGE__PERM_TM_TUT_MEDALS, "tournament_tutorial_help_medals") \
    X(IMAGE__PERM_TM_TUT_PRIZE, "tournament_tutorial_help_prize") \
    X(IMAGE__PERM_TM_TUT_TICKET, "tournament_tutorial_help_ticket") \
    X(IMAGE__PERM_TM_TUT_WORLD_2, "tournament_tutorial_mystical_jungle") \
    X(IMAGE__PERM_TM_TUT_REPLAY, "tournament_tutorial_replay_medals") \
    X(IMAGE__PERM_SMALL_COIN_PILE, "level_selection_prepare_daily_missions_reward") \
    X(IMAGE__PERM_POWERUP_PLUS, "gi_add_powerups_button") \
    X(IMAGE__PERM_REVIVE_PAY, "revive_button_continue_playing") \
    X(IMAGE__PERM_REVIVE_FREE, "revive_button_continue_playing_free") \
    X(IMAGE__PERM_REVIVE_HEADLINE, "revive_headline") \
    X(IMAGE__PERM_REVIVE_HEADLINE_SYMBOL, "revive_headline_symbol") \
    X(IMAGE__PERM_REVIVE_REWARDED_AD, "revive_button_continue_playing_rewarded_ads") \
    X(IMAGE__GAME_INTERFACE_SMASHING, "gi_smashing") \
    X(IMAGE__GAME_INTERFACE_SMASHING_GLOW, "gi_smashing_glow") \
    X(IMAGE__GAME_INTERFACE_FANTASTIC, "gi_fantastic") \
    X(IMAGE__GAME_INTERFACE_FANTASTIC_GLOW, "gi_fantastic_glow") \
    X(IMAGE__GAME_INTERFACE_WELL_DONE, "gi_well_done") \
    X(IMAGE__GAME_INTERFACE_WELL_DONE_GLOW, "gi_well_done_glow") \
    X(IMAGE__GAME_INTERFACE_TIME_GLOW, "gi_times_up_red_interface_glow") \
    X(IMAGE__PERM_AIM_DOT, "aim_dot", 4, 2) \
    X(IMAGE__PERM_VERTICAL_SCROLLBAR, "vertical_scrollbar")

// The numbers after a name are columns and then rows: 9, 7 cuts the icons into 63 cels. The
// piece's width should divide evenly by the first and its height by the second, or Atlas::Bind()
// logs it.
#define DAILY_MISSION_PIECES(X) \
    X(IMAGE__DAILY_MISSION_ICONS, "dm_icons_spritesheet", 9, 7) \
    X(IMAGE__DAILY_MISSION_NOTIF_PANEL, "mission_accomplished_dialog") \
    X(IMAGE__DAILY_MISSION_NOTIF_PANEL_FRAME, "mission_accomplished_dialog_icon_frame")
// clang-format on

PERM_PIECES(DEFINE_IMAGE_HANDLE)
DAILY_MISSION_PIECES(DEFINE_IMAGE_HANDLE)
