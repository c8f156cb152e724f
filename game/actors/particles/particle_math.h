#pragma once

#include <cmath>

#include "framework/graphics/pc_image.h"
#include "framework/util/scatter.h"

// The two scales of something that breathes: it widens and grows taller in turn.
inline Point Squash(float radians) { return {1 + 0.1f * std::sin(radians), 1 + 0.1f * std::cos(radians)}; }

// From a cel's top left to its centre, in whole pixels.
inline Point HalfCel(const PCImage* image) {
    if (!image) return {};
    const int halfWidth = image->GetCelWidth() / 2;
    const int halfHeight = image->GetCelHeight() / 2;
    return {static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
}
