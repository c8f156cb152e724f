// The missions and achievements that only a few levels allow, earned by play and judged by the profile itself.

#include <gtest/gtest.h>

#include "game/profile/player_profile.h"
#include "tests/support/daily_missions.h"
#include "tools/autoplay/levels/level_trial.h"

namespace autoplay {
namespace {

constexpr unsigned kTries = 10;

struct Goal {
    const char* name;
    LevelNumber level;  // No further than a player must have come to be offered it.
    MissionId mission = MissionId::None;
    int score = 0;  // For the missions that come in several sizes.
    std::optional<AchievementId> achievement;
};

constexpr Goal kGoals[] = {
    {"TenPopsInARow", {1, 8}, MissionId::NonStopPopping},
    {"HundredMarblesQuickly", {1, 15}, MissionId::QuickShot},
    {"BigShot", {2, 19}, MissionId::BigShot},
    {"ColorMine", {2, 14}, MissionId::ColorCracker, 15000},
    {"SmallLightning", {2, 34}, MissionId::LightningStrike, 25000},
    {"MiddlingLightning", {3, 1}, MissionId::LightningStrike, 50000},
    {"GreatLightning", {4, 1}, MissionId::LightningStrike, 75000},
    {"FireInTheHole", {5, 39}, MissionId::Firestarter, 20000},
    {.name = "SplendidShot", .level = {2, 19}, .achievement = AchievementId::SplendidShot},
    {.name = "SharpShooter", .level = {2, 38}, .achievement = AchievementId::SharpShooter},
    {.name = "UltraSharpShooter", .level = {2, 38}, .achievement = AchievementId::UltraSharpShooter},
};

void OfferMission(const Goal& goal) { SetDailyMission(0, goal.mission, goal.score); }

bool IsEarned(const Goal& goal) {
    return goal.achievement ? gPlayerProfile.AchievementCompleted(*goal.achievement)
                            : gPlayerProfile.DailyMissionCompletedByIndex(0);
}

class GoalTest : public testing::TestWithParam<Goal> {};

TEST_P(GoalTest, TheExpertEarnsIt) {
    const Goal& goal = GetParam();
    LevelTrial trial(goal.level, {.record = false, .framesPerDraw = 15});
    OfferMission(goal);
    ASSERT_FALSE(IsEarned(goal));

    unsigned tries = 0;
    while (tries < kTries && !IsEarned(goal)) trial.Play(kExpert, /*speedLevel=*/0, /*seed=*/++tries);
    RecordProperty("tries", static_cast<int>(tries));
    EXPECT_TRUE(IsEarned(goal));
}

INSTANTIATE_TEST_SUITE_P(EasilyMissed, GoalTest, testing::ValuesIn(kGoals),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace autoplay
