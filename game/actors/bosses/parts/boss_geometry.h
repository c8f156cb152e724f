#pragma once

#include <array>
#include <cmath>

#include "game/playfield/model/grid_pos.h"

// The cells around a boss's hexagon, and the paths of what it throws and throws off.

// The offset is the one that holds for a base on an even row.
constexpr GridPos CellAtOffset(GridPos base, GridPos offset) {
    return {base.col + offset.col + (base.row & offset.row & 1), base.row + offset.row};
}

constexpr GridPos HexMiddle(GridPos base) { return base.SouthEast(); }

// The twelve cells that touch the hexagon, clockwise from above its middle. Some may lie outside the grid.
constexpr std::array<GridPos, 12> HexRing(GridPos base) {
    std::array<GridPos, 12> ring{
        {{0, -1}, {1, -1}, {2, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 3}, {-1, 2}, {-2, 1}, {-1, 0}, {-1, -1}}};
    for (GridPos& cell : ring) cell = CellAtOffset(base, cell);
    return ring;
}

// The three cells under the hexagon, from the left.
constexpr std::array<GridPos, 3> HexUnderside(GridPos base) {
    const GridPos middle{HexMiddle(base).col, base.row + 3};
    return {middle.West(), middle, middle.East()};
}

// The direction in which a ball leaves a round body.
inline Point ReflectOff(Point center, Point ball, Point direction) {
    const Point normal = (ball - center).Normalized();
    return direction - normal * (2 * (normal.x * direction.x + normal.y * direction.y));
}

// The share of a flight that one update covers, at `speed` pixels an update.
inline float FlightStep(Point from, Point to, float speed) {
    const float distance = (to - from).Length();
    return distance > 0 ? speed / distance : 1;
}

// Seen from above, a thrown thing is largest half way.
inline float ArcScale(float progress) { return 1 + 0.5f * std::sin(kPi * progress); }
