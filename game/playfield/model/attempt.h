#pragma once

#include <array>
#include <vector>

#include "game/profile/level_result.h"
#include "game/profile/power_up.h"

enum class GameState {
    Intro = 0,  // The view pans down over the level.
    Playing = 1,
    Won = 2,       // The level end is under way.
    Finished = 3,  // A result screen lies over the board.
    Failing = 4,
    ContinueOffer = 5,  // The marbles crossed the line; the player may still pay to go on.
};

// The clock of a time level, in ticks.
struct LevelClock {
    static constexpr float kStart = 6000;
    static constexpr float kBonus = 2000;  // For an hourglass or a continue.

    float left = kStart;
    float shown = 0;
    float total = kStart;
    float tickMark = 1;  // Restarts at 0 on each of the last seconds.
    float glow = 0;
    float glowPhase = 0;
};

// While a lost attempt drains the star bar and the score.
struct FailedDrain {
    float fill = 0;
    float scorePerFill = -1;
    int score = 0;
};

// How one try at a level is going.
struct Attempt {
    GameState state = GameState::Intro;
    LevelEndReason endReason = LevelEndReason::None;
    LevelClock clock;

    float rawProgress = 0;  // Share of the starting cells that are gone.
    float progress = 0;     // The same, eased.
    int resultPercent = 0;
    FailedDrain drain;

    int smallKeysCollected = 0;
    int missionKeys = 0;  // Small keys taken before they faded.
    int hourglassesCollected = 0;
    int coinsCollected = 0;
    int bossHits = 0;
    bool bossSeen = false;
    std::array<bool, kPowerUpCount> usedPowerUp{};
    bool closeCall = false;
    bool revived = false;
    bool shotLostAtLine = false;    // A ball was in flight when the continue offer began.
    std::vector<int> openedChests;  // Cell indexes.

    // Ticks; -1 when idle.
    float continueCountdown = -1;
    float keyLossCountdown = -1;

    float teleporterCountdown = 0;
    float tournamentClock = 0;  // Toward the next whole second of tournament play.
    float endFade = 1;

    bool IsPlaying() const { return state == GameState::Playing; }
    int ProgressPercent() const { return static_cast<int>(progress * 100); }
};
