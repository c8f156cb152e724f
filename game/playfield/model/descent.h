#pragma once

#include "game/playfield/model/grid_pos.h"

// Where the field hangs and how it moves. Screen y = field y - scroll, so a descending field has a falling scroll.
struct Descent {
    float scroll = 0;
    float wantedScroll = 0;
    float speed = 4;  // Pixels per tick; it eases toward the target, and below 0 the field rises.
    float targetSpeed = 0;
    float bossFactor = 1;
    float levelSpeed = 0;
    float rawLevelSpeed = 0;  // Before the difficulty adjustment.

    int firstVisibleRow = 0;
    int passThroughRow = 0;  // The same, but negative once row 0 has come down into view.
    float lowestRowY = 99;   // Field y of the top of the lowest settled row.
    float lowestBottom = 0;  // Screen y of the lowest settled cell's bottom edge.

    float bumpTimer = -1;  // Ticks until a bump throws the field up; -1 when idle.
    bool slowed = false;
    bool fastForwarding = false;
    bool fastForwardUsed = false;

    // Lookups of a point use whole pixels.
    int WholeScroll() const { return static_cast<int>(scroll); }
    bool IsBumping() const { return bumpTimer >= 0; }
    // Cells move and pop from a little above the view. It may be negative.
    int FirstLiveRow() const { return firstVisibleRow - 5; }

    Point ToScreen(Point field) const { return {field.x, field.y - scroll}; }
    Point ToField(Point screen) const { return {screen.x, screen.y + scroll}; }
};
