#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/profile/worlds.h"

class GameBoard;

namespace autoplay {

// What missions and achievements ask for that only some levels allow.
enum class Feat { Pops20, Pops32, Pops92, Chain, ColorMine, Lightning, FireInTheHole, Streak, Score, Count };

// The best of each feat.
class Feats {
public:
    int operator[](Feat feat) const { return best_[static_cast<int>(feat)]; }
    void Raise(Feat feat, int value);

private:
    std::array<int, static_cast<int>(Feat::Count)> best_{};
};

// Notes the feats of one attempt. It must look at least once between two shots.
class FeatWatcher {
public:
    explicit FeatWatcher(Feats& feats) : feats_(feats) {}

    void Look(const GameBoard& board, int second);

private:
    struct Tally {
        int second;
        int pops;
    };

    Feats& feats_;
    std::vector<Tally> tallies_;
};

struct LevelFeats {
    LevelNumber level;
    Feats feats;
};

// Prints, for each goal that is easily missed, the levels that earned it in time.
void PrintGoals(std::span<const LevelFeats> played);

}  // namespace autoplay
