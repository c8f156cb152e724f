/*
 * Finds which side of the unit square a ray at a given angle hits, and then the exact point on
 * that side.
 */
#include "framework/graphics/pie.h"

#include <cmath>

SquareEdge EdgeFromAngle(float radians) {
    // Wraps any angle into 0 to 8, one unit per 45 degrees: -kPi / 2 gives 4 * (-0.5 + 2) = 6, the
    // top.
    const float eighths = 4 * (radians / kPi - 2 * std::floor(radians / (2 * kPi)));
    if (eighths < 1 || eighths > 7) return SquareEdge::Right;
    if (eighths < 3) return SquareEdge::Bottom;
    return eighths < 5 ? SquareEdge::Left : SquareEdge::Top;
}

Point EdgeUVFromAngle(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Picking the side first keeps the divisor, c or s, at about 0.7 or more in size, far from
    // zero.
    switch (EdgeFromAngle(radians)) {
        case SquareEdge::Right: return {1, 0.5f + 0.5f * s / c};
        case SquareEdge::Bottom: return {0.5f + 0.5f * c / s, 1};
        case SquareEdge::Left: return {0, 0.5f - 0.5f * s / c};
        case SquareEdge::Top: break;
    }
    return {0.5f - 0.5f * c / s, 0};
}
