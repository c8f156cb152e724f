#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"
#include "game/profile/level_info.h"

// The odds of being dealt each special ball, as 1 in N. Below 1 means never.
struct SpecialBallChances {
    int rainbow = 0;
    int bomb = 0;
    int fireBall = 0;
    int steelBall = 0;
    int flyingBomb = 0;
    int ghost = 0;
};

// What loading a level settled, for the whole attempt.
struct LevelSetup {
    bool failed = false;  // The level could not be loaded: the board leaves for the map at once.
    LevelInfo info;
    LevelMode mode = LevelMode::Key;
    int levelIndex = 0;        // In a tournament, the place in the contest.
    int achievementLevel = 0;  // Only in the achievement world.
    int bestScore = 0;
    int speedLevel = 0;
    bool replay = false;
    bool chestMission = false;  // Opened chests are then recorded in a file of their own.

    std::array<ShotKind, 10> firstBalls{};
    SpecialBallChances chances;
    std::vector<int> colors;  // Colour indexes, in order of first appearance.

    GridPos keyCell;
    GridPos chestCell;
    int smallKeys = 0;
    int hourglasses = 0;
    int cellsAtStart = 0;

    // Ticks between the fading steps of a small key, and of an orb or coin.
    float smallKeyDelay = 0;
    float orbDelay = 0;
    float teleporterInterval = 0;  // 0 in a level without teleporters.

    // The cell types and pass-through specials of the level as loaded.
    std::bitset<100> contents;

    bool Has(CellType type) const { return contents[Code(type)]; }

    // The score that earns a star, from 1.
    int StarScore(int star) const {
        return star == 1 ? info.oneStarScore : star == 2 ? info.twoStarScore : info.threeStarScore;
    }

    int StarsFor(int score) const {
        int stars = kMaxStars;
        while (stars > 0 && score < StarScore(stars)) --stars;
        return stars;
    }

    // How far along the star bar a score reaches: 1 at three stars, and more beyond. It starts slowly.
    float StarBarShare(int score) const {
        const float share =
            info.threeStarScore > 0 ? static_cast<float>(score) / static_cast<float>(info.threeStarScore) : 1;
        return share * share;
    }
};
