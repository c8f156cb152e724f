#pragma once

#include <array>

#include "framework/util/geometry.h"

// Four corners in the output frame, where y points up: lower left, lower right, upper right, upper left.
using Quad = std::array<Point, 4>;

constexpr Quad MakeQuad(Point lowerLeft, float width, float height) {
    return {lowerLeft, lowerLeft + Point{width, 0}, lowerLeft + Point{width, height}, lowerLeft + Point{0, height}};
}
