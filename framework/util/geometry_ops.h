/*
 * Converts between whole-number and float geometry, and grows rectangles or tests them for
 * overlap.
 */
#pragma once

#include "framework/util/geometry.h"

constexpr Point ToPoint(IntPoint point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

// Drops the fractions.
constexpr IntPoint ToIntPoint(Point point) { return {static_cast<int>(point.x), static_cast<int>(point.y)}; }

constexpr Rect RectOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// With a margin added on every side.
constexpr Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// The comparisons are strict, so rectangles that share just an edge do not overlap: x 0 with width
// 10 against x 10 gives 10 < 10, which is false.
constexpr bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}
