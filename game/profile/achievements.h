#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The achievements, in the order of the achievements screen and of the saved file.
enum class AchievementId {
    // World 1
    SuperHot = 0,
    OnARoll = 1,
    SuperShot = 2,
    SharpShooter = 3,
    BubbleBuddies = 4,
    LikeUs = 5,
    // World 2
    WoodChopper = 6,
    BurningUp = 7,
    MultiplicationMaster = 8,
    BigHero = 9,
    SplendidShot = 10,
    UltraSharpShooter = 11,
    // World 3
    BankRobbery = 12,
    RainbowMaster = 13,
    GhostDriver = 14,
    GlowingLineGuardian = 15,
    RockAndRoll = 16,
    GoldStars100 = 17,
    Zingbolter = 18,
    // World 4
    MightyTeleporter = 19,
    FireMaker = 20,
    BrickBreaker = 21,
    MarbleMagician = 22,
    BubbleBlaster = 23,
    GoldStars250 = 24,
    BubbleLover = 25,
    // World 5
    CloseCaller = 26,
    LikeABird = 27,
    EagerBeaver = 28,
    AvidBurner = 29,
    BossBeater = 30,
    GoldStars500 = 31,
    LivingInABubble = 32,
};

inline constexpr int kAchievementCount = 33;

inline constexpr auto kAllAchievements = [] {
    std::array<AchievementId, kAchievementCount> ids{};
    for (int i = 0; i < kAchievementCount; ++i) ids[i] = AchievementId{i};
    return ids;
}();
inline constexpr AchievementId kPlayTimeAchievements[] = {AchievementId::Zingbolter, AchievementId::BubbleLover,
                                                          AchievementId::LivingInABubble};
inline constexpr AchievementId kGoldStarAchievements[] = {AchievementId::GoldStars100, AchievementId::GoldStars250,
                                                          AchievementId::GoldStars500};

// The saved counts behind the achievements.
enum class AchievementCounter {
    BankShots = 0,
    GreatTeleportShots = 1,
    FireballsLaunched = 2,
    BricksDestroyed = 3,
    WoodDestroyed = 4,
    MarblesTeleported = 5,
    RainbowDoublePops = 6,
    BestPopStreak = 7,
    BestPopsIn30Seconds = 8,
    BestPopsIn60Seconds = 9,
    SecondsPlayed = 10,  // Also the clock of the sale offers.
    HotMeterMaxed = 11,
    CloseCalls = 12,
    EmptyBubblesPopped = 13,
    BossesDefeated = 14,
    GrenadesLaunched = 15,
    GhostsLaunched = 16,
    FastForwards = 17,
    MultipliersHit = 18,
    FireInTheHoles = 19,
    MeteorsHit = 20,
    BigObstaclesRemoved = 21,
};

inline constexpr int kAchievementCounterCount = 22;

// What an achievement holds against its target.
enum class AchievementMeasure {
    Counter,
    BestValue,  // A counter that keeps the highest value reported.
    HighestCombo,
    GoldStars,
    LikedUs,
    Always,
};

// One row of the achievement table.
struct AchievementInfo {
    const char* title;
    const char* task;  // Shown until it is completed.
    const char* done;
    int reward;  // Coins.
    int target;
    AchievementMeasure measure;
    AchievementCounter counter;  // For the measures Counter and BestValue.
    bool waitsForWorld;          // It cannot complete before its world is unlocked.
};

constexpr bool IsAchievement(AchievementId id) {
    return id >= AchievementId{} && id < AchievementId{kAchievementCount};
}

// These three take only ids for which IsAchievement holds.
const AchievementInfo& GetAchievementInfo(AchievementId id);
int AchievementWorld(AchievementId id);
std::string AchievementServiceId(AchievementId id);

// The game services count an achievement in hundredths, and keep it in one of three states.
inline constexpr int kServiceSteps = 100;
inline constexpr int kServiceStateUnlocked = 0;
inline constexpr int kServiceStateRevealed = 1;
inline constexpr int kServiceStateHidden = 2;

bool StartsHiddenInServices(AchievementId id);
std::optional<AchievementId> FindAchievementByServiceId(std::string_view serviceId);
