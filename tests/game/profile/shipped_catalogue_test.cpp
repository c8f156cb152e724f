// The catalogue as the game reads it from the baked level lists.

#include <algorithm>

#include "game/profile/missions/mission_table.h"
#include "tests/support/game_test.h"

namespace {

using ShippedCatalogueTest = GameTest;

TEST_F(ShippedCatalogueTest, EveryLevelHasRisingStarScoresAndRivals) {
    constexpr int kLevelCounts[kWorldCount] = {33, 20, 39, 45, 51, 57};
    for (int world = 0; world < kWorldCount; ++world) {
        // The loop below relies on this count for its indexes, so a mismatch ends the test here.
        ASSERT_EQ(profile.LevelCount(world), kLevelCounts[world]);
        // GetLevelInfo takes a level index alone, so the world has to be chosen first.
        profile.SetLevelPack(world);
        for (int level = 0; level < kLevelCounts[world]; ++level) {
            SCOPED_TRACE(fmt::format("level {}-{}", world, level + 1));
            const LevelInfo& info = *profile.GetLevelInfo(level);
            EXPECT_LT(info.oneStarScore, info.twoStarScore);
            EXPECT_LT(info.twoStarScore, info.threeStarScore);
            if (world == kAchievementWorld) continue;
            // With the ladder sorted downwards, a last score above zero puts the rest above zero
            // too.
            EXPECT_GT(info.rivalLadder.back(), 0);
            EXPECT_TRUE(std::ranges::is_sorted(info.rivalLadder, std::greater())) << "the best rival comes first";
        }
    }
    for (const MissionBoss& boss : MissionBosses()) {
        // Boss numbers count from 1 and LevelType counts from 0, so level 10 is asked for as 9.
        EXPECT_EQ(profile.LevelType(boss.level.world, boss.level.number - 1), LevelMode::Boss) << boss.code;
    }
}

}  // namespace
