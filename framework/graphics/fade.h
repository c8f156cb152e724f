#pragma once

// Fades are computed in floats, and drawn with whole alphas.

#include "framework/graphics/color.h"

inline constexpr float kFullAlpha = 255;

// An opacity from 0 to 1 as an alpha.
constexpr int ToAlpha(float opacity) { return static_cast<int>(opacity * kFullAlpha); }

// The colour at an alpha from 0 to 255.
constexpr Color Faded(float alpha, Color color = kWhite) { return color.WithAlpha(static_cast<int>(alpha)); }
