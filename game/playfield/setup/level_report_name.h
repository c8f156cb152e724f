#pragma once

#include <string>

class GameBoard;

// The three texts by which the analytics service knows the level being played.
struct LevelReportName {
    explicit LevelReportName(const GameBoard& board);

    std::string world;
    std::string stage;
    std::string level;
};
