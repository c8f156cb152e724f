#pragma once

// The groups of plain data that a PlayerProfile is made of.

#include <array>
#include <cstdint>
#include <vector>

#include "game/profile/achievements.h"
#include "game/profile/level_info.h"
#include "game/profile/level_result.h"
#include "game/profile/products.h"

template <typename T>
using PerLevel = std::array<std::array<T, kMaxLevelsPerWorld>, kWorldCount>;

// What the player has achieved on one level.
struct PlayerLevelInfo {
    void Clear() { *this = {}; }

    bool locked = true;
    bool playedToday = false;
    int bestScore = 0;
    int negatedFails = 0;
    int stars = 0;
    int lastPlayDate = 0;
};

// The power-ups in stock, and the orbs collected toward the next of each.
struct Powerups {
    int bumpers = 0;
    int steelBalls = 0;
    int grenades = 0;
    int bumperOrbs = 0;
    int steelBallOrbs = 0;
    int grenadeOrbs = 0;
};

// What the player has paid for.
struct Purchases {
    bool adsEnabled = true;  // Interstitials; rewarded videos stay on offer.
    bool salePackBought = false;
    int coinsBought = 0;
    PurchaseSource source = PurchaseSource::LevelStart;  // Set by whoever opens a store. Not saved.
};

// The rewarded videos watched so far.
struct RewardedVideos {
    int rewarded = 0;
    int watchedToday = 0;  // Modulo 10, on the day in ExtraSlot::VideoCountDay.
    std::int64_t nextTimeMs = 0;
};

// The level started last, on which the maps centre. Not saved.
struct MapFocus {
    static constexpr int kNone = -1;

    int world = kNone;
    int level = kNone;
    int achievementLevel = kNone;
};

// The player's settings.
struct PlayerOptions {
    float soundVolume = 0.8f;
    float musicVolume = 0.7f;
    bool colorBlind = false;
    bool alarm = true;
    bool dontShowScores = false;
    bool maySendBetaData = true;
};

// Figures over all play since the last reset of the game.
struct PlayerStatistics {
    int shots = 0;
    int goodShots = 0;
    int timePlayed = 0;  // Seconds.
    int longestChain = 0;
    int highestCombo = 0;
    int totalPops = 0;
};

// When and as what the game came to this device. Times are seconds on the global clock.
struct Installation {
    static constexpr int kVersionOnFirstRun = 151;
    static constexpr int kVersionFromPlayLog = 121;  // The play log says "new install", but no version was stored.

    int version = 0;
    bool markedNew = false;
    std::int64_t time = 0;
    std::int64_t lastRewardedAdTime = 0;
};

// The levels that the game ships.
struct LevelCatalogue {
    PerLevel<LevelInfo> levels{};
    std::array<int, kWorldCount> counts{};
    std::array<int, kWorldCount> seeds = {0, 203, 406, 609, 812, 1015};
};

// Progress on the achievements, and the bonus levels that claiming them has opened.
struct AchievementState {
    static constexpr int kEmptySlot = -1;

    AchievementState() { levelSlots.fill(kEmptySlot); }

    std::array<bool, kAchievementCount> completed{};
    std::array<bool, kAchievementCount> claimed{};
    std::array<int, kAchievementCount> levelSlots;  // Slot k holds the level that the k-th ticket opened.
    std::array<bool, kAchievementCount> levelPlayed{};
    std::array<int, kAchievementCounterCount> counters{};
    bool spareFlag = false;  // Saved and merged, but nothing sets it.
    bool likedUs = false;
};

// When the level-failed screen may next offer the discounted coin pack.
struct SuperSaleSchedule {
    int playDaysLeft = 0;
    int day = 0;  // The last one counted.
    int showings = 0;
    int scheduledTime = 0;  // In seconds played.
    int levelFailsLeft = 0;
    std::int64_t offerEndMs = 0;  // On the global clock; 0 when no offer runs.
};

// How the player plays: a few counters and the latest attempts.
struct PlayLog {
    int day = 0;  // The last one counted.
    int playDays = 0;
    int sessions = 1;
    int starts = 0;
    int fails = 0;
    int comps = 0;  // Completions.
    int rep = 0;    // Replays.
    int pcoin = 0;  // Coins bought,
    int coinp = 0;  // in this many purchases.
    int pbump = 0;  // Power-ups purchased,
    int psteel = 0;
    int pgren = 0;
    int ubump = 0;  // and used.
    int usteel = 0;
    int ugren = 0;
    std::vector<LevelResult> entries;  // Newest first.
};
