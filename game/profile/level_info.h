#pragma once

#include <array>

#include "game/profile/worlds.h"

// What the level catalogue knows about one level.
struct LevelInfo {
    static constexpr int kLadderSteps = 10;

    int seed = 0;
    int colorGroups = 0;
    int ballTypes = 0;
    int oneStarScore = 5000;
    int twoStarScore = 10000;
    int threeStarScore = 15000;
    float speed = 0.1f;  // Of the descent, already adjusted to the screen's aspect.

    // How many of each feature the level holds.
    int woodenBlocks = 0;
    int brickBlocks = 0;
    int marbleMines = 0;
    int unbreakableBlocks = 0;
    int skulls = 0;
    int bubbles = 0;
    int smallColorizers = 0;
    int meteorites = 0;
    int spinners = 0;
    int bigWood = 0;
    int bigIce = 0;
    int bigFire = 0;
    int bigBubbles = 0;
    int fireInTheHoles = 0;
    int colorMines = 0;
    int colorLines = 0;
    int steelBallOrbs = 0;
    int grenadeOrbs = 0;
    int bumperOrbs = 0;
    int treasureChests = 0;
    int lightningOrbs = 0;
    int doubleLightningOrbs = 0;
    int x2Multipliers = 0;
    int x3Multipliers = 0;
    int teleporters = 0;

    // One-in-N odds that the next ball dealt is this special one; 0 is never.
    int rainbowChance = 0;
    int bombChance = 0;
    int steelBallChance = 0;
    int fireBallChance = 0;
    int grenadeChance = 0;
    int ghostChance = 0;

    LevelMode type = LevelMode::Key;
    bool hard = false;
    std::array<int, kLadderSteps> rivalLadder{};  // The computer rivals' scores.
};

// A level list gives its speeds in halves of a pixel per tick.
inline constexpr float kCatalogueSpeedUnit = 0.5f;

// The marbles have further to go on a tall screen, so they come down faster.
float AspectSpeedFactor(float aspect);
