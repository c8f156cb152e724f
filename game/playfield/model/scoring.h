#pragma once

#include <array>
#include <deque>

#include "framework/util/geometry.h"

// A run of marbles in which each is worth more than the last. Values are in tens of points.
struct ScoreChain {
    int value = 0;
    int multiplier = 1;
    int ballInfoId = 0;
    int total = 0;
};

// What one shot has earned so far.
struct BallInfo {
    int id = 0;
    int score = 0;
    bool lightning = false;
    bool colorMine = false;
    bool fireInTheHole = false;
};

struct TimeStampedGroup {
    int pops = 0;
    int time = 0;  // Seconds played.
};

// The pops of the last few seconds, oldest first.
struct PopWindow {
    std::deque<TimeStampedGroup> stamps;
    int sum = 0;
};

// Good shots in a row.
struct Combo {
    static constexpr int kMax = 6;

    int level = 0;       // A miss or a pause lowers it by one.
    int streak = 0;      // A miss ends it.
    bool broken = true;  // It has been down to 0, so reaching the top counts again.
    float clock = 0;     // Ticks since the last shot.

    void Lower() {
        if (level > 0) --level;
        broken |= level == 0;
    }
};

// A sum of cell centres, or their mean.
struct Centroid {
    int x = 0;
    int y = 0;

    Point ToPoint() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    void Add(int centerX, int centerY) {
        x += centerX;
        y += centerY;
    }
};

// The score of an attempt and the chains that feed it.
struct Scoring {
    static constexpr int kChains = 128;
    static constexpr int kPopChainStart = 8;
    static constexpr int kFallChainStart = 10;

    int score = 0;
    bool newBestShown = false;
    bool pushBack = true;  // Good shots nudge the field up.
    Combo combo;

    std::array<ScoreChain, kChains> chains{};
    int chainIndex = 0;
    int shotId = 0;
    std::deque<BallInfo> recentShots;

    Centroid popSum;   // Field coordinates of the cells set to pop.
    Centroid fallers;  // Screen centre of the last drop.

    PopWindow last32Seconds;
    PopWindow last92Seconds;
    PopWindow missionPops;

    ScoreChain& CurrentChain() { return chains[chainIndex]; }

    void OpenChain(int value, int multiplier) {
        CurrentChain().value = value;
        CurrentChain().multiplier = multiplier;
    }

    void NextChain() {
        chainIndex = (chainIndex + 1) % kChains;
        CurrentChain() = {};
    }

    // Sets the current chain aside for a ball that pops cells over many frames, and answers it.
    int ReserveChain() {
        const int reserved = chainIndex;
        CurrentChain().value = kPopChainStart;
        NextChain();
        return reserved;
    }
};
