#pragma once

#include <algorithm>

#include "framework/util/geometry.h"

constexpr float ClampToUnit(float t) { return std::clamp(t, 0.0f, 1.0f); }

// `from` at t = 0 and `to` at t = 1, for numbers and points alike.
template <typename Value>
constexpr Value Blend(Value from, Value to, float t) {
    return from * (1 - t) + to * t;
}

// The unit vector at an angle in radians.
inline Point Heading(float angle) { return Point{1, 0}.Rotated(angle); }

// One step towards a target, never past it.
constexpr float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
