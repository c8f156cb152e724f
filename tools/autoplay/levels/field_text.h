#pragma once

#include <string>

class GameBoard;

namespace autoplay {

struct Plan;

// The rows in view, numbered, much as a level's source draws them.
std::string FieldAsText(const GameBoard& board);

// One line on a shot that is about to be fired.
std::string PlanAsText(const GameBoard& board, const Plan& plan);

}  // namespace autoplay
