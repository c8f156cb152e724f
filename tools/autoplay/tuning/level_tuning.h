#pragma once

#include <array>
#include <vector>

#include "game/profile/worlds.h"

namespace autoplay {

// One line of tuning.txt.
struct LevelTuning {
    double speed = 0;  // As the catalogue has it.
    std::array<int, kMaxStars> stars{};
    std::array<int, 4> rivals{};  // In places 1, 4, 7 and 10.
    int casualWins = 0;           // In fresh attempts at that speed.
    int casualTries = 0;
    bool expertWins = false;  // At the lowest, the middle and the highest speed level.
};

// How often the casual player is meant to win, at a share of the way through a world.
double WantedWinChance(int world, double along);

// Sets the stars and the rivals from the scores of finished attempts. The expert's are needed.
void SetScores(LevelTuning& tuning, std::vector<int> casual, std::vector<int> expert);

// Plays the level about `3 * tries` times as the casual player, and some times as the expert.
LevelTuning TuneLevel(LevelNumber level, int tries);

}  // namespace autoplay
