/*
 * Vector lengths, directions and rotations, with angles in radians.
 */
#include "framework/util/geometry.h"

#include <cmath>

float Point::Length() const { return std::sqrt(LengthSquared()); }

Point Point::Normalized() const {
    const float length = Length();
    // A vector of length 0 has no direction, and dividing by it would give NaN.
    return length > 0 ? *this / length : Point{};
}

Point Point::Rotated(float radians) const {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Turning (1, 0) by half of pi gives about (0, 1).
    return {x * cosine - y * sine, x * sine + y * cosine};
}

float VectorToAngle(float x, float y) {
    const Point direction = Point{x, y}.Normalized();
    return std::atan2(direction.y, direction.x);
}

void RotateVector(float* x, float* y, float angle) {
    // Both results are worked out before either is written back, as each needs both old values.
    const Point turned = Point{*x, *y}.Rotated(angle);
    *x = turned.x;
    *y = turned.y;
}
