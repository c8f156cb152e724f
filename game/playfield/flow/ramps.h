#pragma once

// The few ways in which the play field's animated values move.

#include <algorithm>
#include <cmath>

#include "framework/util/geometry.h"

constexpr float kFullTurn = 2 * kPi;
constexpr float kIdle = -1;  // Of a timer or an animation that is not running.

inline void RampUp(float& value, float step, float top = 1) { value = std::min(value + step, top); }
inline void RampDown(float& value, float step, float bottom = 0) { value = std::max(value - step, bottom); }

// True when the phase has come round.
inline bool TurnPhase(float& phase, float step, float period = kFullTurn) {
    phase += step;
    if (phase < period) return false;
    phase = std::fmod(phase, period);
    return true;
}

// Runs a started animation from 0 to 1, and then leaves it idle. True as it ends.
inline bool PlayOnce(float& time, float step) {
    if (time < 0) return false;
    time += step;
    if (time < 1) return false;
    time = kIdle;
    return true;
}

// Counts a started timer down, and then leaves it idle. True as it runs out.
inline bool RunsOut(float& timer, float ticks) {
    if (timer <= 0) return false;
    timer -= ticks;
    if (timer > 0) return false;
    timer = kIdle;
    return true;
}

// Takes one period off a clock, if it has gathered that much.
inline bool TakePeriod(float& clock, float period) {
    if (clock < period) return false;
    clock -= period;
    return true;
}
