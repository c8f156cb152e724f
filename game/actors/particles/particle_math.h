#pragma once

#include <cmath>

#include "framework/curves/curve_math.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"

inline float RandomRadians() { return Rand(2 * kPi); }
inline Point RandomHeading() { return Heading(RandomRadians()); }

// A share from 0 to 1 as an alpha.
constexpr int Opacity(float share) { return static_cast<int>(share * 255); }

// The two scales of something that breathes: it widens and grows taller in turn.
inline Point Squash(float radians) { return {1 + 0.1f * std::sin(radians), 1 + 0.1f * std::cos(radians)}; }

// From a cel's top left to its centre, in whole pixels.
inline Point HalfCel(const PCImage* image) {
    if (!image) return {};
    const int halfWidth = image->GetCelWidth() / 2;
    const int halfHeight = image->GetCelHeight() / 2;
    return {static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
}
