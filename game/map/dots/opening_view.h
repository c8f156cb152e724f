#pragma once

#include <optional>

#include "framework/util/geometry.h"

class LevelDots;

// Where a map looks when it opens. The points are map points, and nothing when the map lacks the dot.

// The middle of the bonus map's contest dots.
inline constexpr IntPoint kContestArea{1296, 912};

std::optional<IntPoint> WorldMapOpeningView(const LevelDots& dots, bool centreOnNextLevel, bool centreOnTicketLevel);
// Uses up the note of which bonus or contest level was played last.
std::optional<IntPoint> BonusMapOpeningView(const LevelDots& dots);

// The bonus level that a silver ticket would unlock or, without a ticket, the one unlocked last.
int BonusLevelInFocus(const LevelDots& dots);
// The code of the dot of the level played last.
int LastPlayedDotCode(const LevelDots& dots);
