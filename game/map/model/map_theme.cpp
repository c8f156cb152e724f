/*
 * Holds the fixed table of world themes and looks them up by number. MapThemeOf returns a
 * reference into static storage, and the views and spans inside a theme point at literals and at
 * the rule arrays here, so a theme can be kept without copying it.
 */
#include "game/map/model/map_theme.h"

#include "game/profile/worlds.h"

namespace {

using enum DecorAnimation;

constexpr DecorRule kBonusDecor[] = {{5, 11, 8, Squash}};
constexpr DecorRule kForestDecor[] = {{0, 1, 8, Stretch}, {5, 6, 1, Sway, 0.075f}};
constexpr DecorRule kJungleDecor[] = {{0, 0, 1, Sway}, {1, 1, 4, Squash}};
constexpr DecorRule kSnowDecor[] = {{0, 1, 8, Stretch}};
constexpr DecorRule kDesertDecor[] = {{0, 0, 8, Squash}, {2, 2, 8, Squash}};
constexpr DecorRule kWaterDecor[] = {{0, 1, 1, Sway}, {5, 5, 8, Squash}};

constexpr MapOverlay kFog{"fg_jungle_fog.png", 178, 40};
// The swing goes both ways, so this alpha runs from 153 to 255 and has no room left above.
constexpr MapOverlay kWaves{"fg_water_waves.png", 204, 51};

// The world number is the index, so the order of the rows matters.
constexpr MapTheme kThemes[kWorldCount] = {
    {"achievements", "achievement", "bg_achiev.jpg", "level_select_world_A_atlas", kBonusDecor},
    {"forest", "forest", "bg_forest.jpg", "level_select_world_1_atlas", kForestDecor},
    {"jungle", "jungle", "bg_jungle.jpg", "level_select_world_2_atlas", kJungleDecor, kFog, true},
    {"snow", "snow", "bg_snow.jpg", "level_select_world_3_atlas", kSnowDecor, {}, false, Weather::Snow},
    {"desert", "desert", "bg_desert.jpg", "level_select_world_4_atlas", kDesertDecor},
    {"water", "water", "bg_water.jpg", "level_select_world_5_atlas", kWaterDecor, kWaves, true, Weather::Bubbles},
};

constexpr MapTheme kNoTheme{};

}  // namespace

std::string MapTheme::FilePath() const {
    // "forest" gives "levels/level_selection_forest_0001.json"; a theme without a file name gives
    // an empty path.
    return fileName.empty() ? "" : "levels/level_selection_" + std::string(fileName) + "_0001.json";
}

const MapTheme& MapThemeOf(int world) { return IsWorld(world) ? kThemes[world] : kNoTheme; }
