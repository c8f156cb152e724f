#pragma once

// Random angles and offsets. Each takes one draw from the sequence of random.h.

#include "framework/curves/curve_math.h"
#include "framework/util/random.h"

inline float RandomRadians() { return Rand(2 * kPi); }
inline Point RandomHeading() { return Heading(RandomRadians()); }

// Anywhere in a band of that width around 0.
inline float Scatter(float width) { return Rand(width) - width / 2; }
