#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "framework/util/geometry.h"

inline void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

// Matches a Point within a hundredth on each axis.
inline testing::Matcher<Point> IsNear(float x, float y) {
    return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(x, 0.01f)),
                          testing::Field("y", &Point::y, testing::FloatNear(y, 0.01f)));
}
