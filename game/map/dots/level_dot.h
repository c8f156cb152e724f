#pragma once

#include "framework/util/geometry.h"

// A dot is known by its code: its level, plus this for a level of the contest. Dialogs close with such a code.
inline constexpr int kContestDotBase = 100;

constexpr int ContestDotCode(int level) { return kContestDotBase + level; }

// The button of one level on a map.
struct LevelDot {
    enum class Look { Green, Red, RedLocked, Boss };

    int Code() const { return contest ? ContestDotCode(level) : level; }
    bool IsBoss() const { return look == Look::Boss; }

    IntPoint foot;  // The map point under the bottom centre of its picture.
    int level = 0;  // From 1; 0 marks the end of the last world.
    bool contest = false;
    Look look = Look::Red;
    int stars = 0;
    bool ticket = false;  // Winning it earns a tournament ticket.
    bool locked = false;  // Only on the bonus map.
};
