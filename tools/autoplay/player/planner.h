#pragma once

#include <limits>
#include <random>

#include "tools/autoplay/player/flight_forecast.h"
#include "tools/autoplay/player/skill.h"

namespace autoplay {

struct Plan {
    bool swap = false;  // Fire the other ball.
    Point tap;
    Flight flight;  // As intended: the aim error may spoil it.
    float worth = std::numeric_limits<float>::lowest();
};

// Chooses the next shot. It only reads the board.
Plan PlanShot(const GameBoard& board, const Skill& skill, std::mt19937& random);

}  // namespace autoplay
