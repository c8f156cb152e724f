#pragma once

#include "framework/util/geometry.h"
#include "game/profile/worlds.h"

// Where a world stands in the world selection. Offsets are from the centre of its picture.
struct WorldSite {
    const char* picture;
    const char* name;
    IntPoint center;
    Point nameOffset;  // The line of stars is centred under the name.
    float starsY;
    Point lockOffset;
    float lockScale;
};

inline constexpr IntPoint kWorldFieldSize{1600, 2000};

// By world number.
inline constexpr WorldSite kWorldSites[kWorldCount] = {
    {"world_selection_achievement", "world_A_name", {800, 1000}, {8, -249}, 48, {}, 0},
    {"world_selection_forest", "world_1_name", {807, 1560}, {-5, -208}, 68, {0, -40}, 0.7f},
    {"world_selection_jungle", "world_2_name", {272, 1076}, {0, -266}, 76, {0, -40}, 0.7f},
    {"world_selection_snow", "world_3_name", {488, 480}, {-14, -192}, 146, {0, 0}, 0.8f},
    {"world_selection_desert", "world_4_name", {1128, 492}, {-12, -248}, 144, {0, -40}, 0.9f},
    {"world_selection_water", "world_5_name", {1312, 1162}, {0, -314}, 132, {10, -70}, 1},
};
