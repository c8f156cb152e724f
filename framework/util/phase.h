#pragma once

// Whatever glows, sways or breathes keeps a phase: an angle in radians that runs round and round.

#include <cmath>

#include "framework/util/geometry.h"

// The phase moved on by `step`, and kept within one turn.
inline float AdvancePhase(float radians, float step) { return std::fmod(radians + step, 2 * kPi); }

// Swings by `amplitude` around `middle`.
inline float Pulse(float radians, float amplitude, float middle) { return std::sin(radians) * amplitude + middle; }
