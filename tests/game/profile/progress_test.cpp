/*
 * Tests what the player owns and has reached: coins, powerups, stars, scores, unlocked worlds, the
 * reset and the difficulty that adapts to results. Most steps change the profile directly or
 * through WinUpTo and query it at once, and a Restart is added where a value has to survive on
 * disk. Within a test the steps build on each other, so the expected numbers depend on their
 * order. Level indexes start at 0, while WinUpTo takes the number of the last level won.
 */
#include "framework/files/settings_store.h"
#include "tests/game/profile/profile_fixture.h"

namespace {

class ProgressTest : public ProfileTest {
protected:
    ProgressTest() { Restart(); }
};

TEST_F(ProgressTest, CoinsAndPowerupsAreNeverOverspent) {
    // A negative amount still leaves one coin, which is why taking two fails and taking one
    // succeeds.
    profile.IncTokens(-5);
    EXPECT_FALSE(profile.DecTokens(2));
    EXPECT_TRUE(profile.DecTokens(1));
    EXPECT_EQ(profile.TokenCount(), 0);
    profile.IncGrenades(1);
    EXPECT_TRUE(profile.DecGrenades());
    EXPECT_FALSE(profile.DecGrenades());
}

TEST_F(ProgressTest, OnlyALevelsFirstStarsUnlockAnother) {
    EXPECT_TRUE(profile.SetStars(1, kCurrentLevel));
    // More stars for the same level are accepted, but level index 2 stays locked, as no second
    // level has been won.
    EXPECT_TRUE(profile.SetStars(3, 0));
    EXPECT_FALSE(profile.SetStars(2, 0));
    // World 1 has 20 levels, so index 20 is past its end.
    EXPECT_FALSE(profile.SetStars(1, 20));
    EXPECT_FALSE(profile.Locked(1));
    EXPECT_TRUE(profile.Locked(2));

    profile.SetLevelScore(900, 0);
    // The lower score does not replace the 900, so the total is 900 + 70.
    EXPECT_TRUE(profile.SetLevelScore(500, 0));
    profile.SetLevelScore(70, 2);
    EXPECT_EQ(profile.TotalScore(), 970);
    EXPECT_EQ(profile.GetWorldScoresString(1), "L1_900|L3_70");
    // World 1, level 3 reads as 103, the world times 100 plus the level number.
    EXPECT_EQ(profile.HighestLevelCode(), 103);

    profile.UnlockAllLevels();
    // Takes back what the line above opened beyond the player's real progress, so index 3 is
    // locked again.
    profile.FixUnlocks();
    EXPECT_FALSE(profile.Locked(1));
    EXPECT_TRUE(profile.Locked(3));
}

TEST_F(ProgressTest, QueriesFollowThePlayerThroughTheWorlds) {
    EXPECT_TRUE(profile.LevelReached(1, 0));
    EXPECT_FALSE(profile.LevelReached(0, 0));
    WinUpTo({1, 17});
    EXPECT_FALSE(profile.PowerupStoreIsOpen() || profile.LevelReached(2, 0));
    WinUpTo({1, 18});
    EXPECT_TRUE(profile.PowerupStoreIsOpen());

    WinUpTo({3, 8}, 2);
    EXPECT_TRUE(profile.LevelReached(2, 0) && profile.LevelReached(3, 8) && !profile.LevelReached(3, 9));
    EXPECT_EQ(profile.LevelPacksCompleted(), 2);
    EXPECT_EQ(profile.GoldStarsTotal(), 2 * (20 + 39 + 8));
    // Two of three stars on 20 levels are 40 of 60, and 66.7 percent is cut to 66.
    EXPECT_EQ(profile.levelPackProgress(1), 66);
    int world = 0;
    int level = 0;
    profile.MaxWorldAndLevelReached(world, level);
    EXPECT_EQ(std::pair(world, level), std::pair(3, 8));

    profile.SetLevelPack(3);
    EXPECT_EQ(profile.Level(), 7);
    // Far too high an index is limited to the last of the 45 levels, 44, from which there is no
    // next one.
    profile.SetLevel(500);
    EXPECT_FALSE(profile.IncLevel());
    EXPECT_EQ(profile.Level(), 44);

    profile.SynchTutorials();
    EXPECT_TRUE(profile.TutorialCompleted(TUT_GHOST_MARBLE) && profile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED));
    EXPECT_FALSE(profile.TutorialCompleted(TUT_BAD_FALLER));
}

TEST_F(ProgressTest, AResetKeepsWhatWasPaidFor) {
    WinUpTo({2, 5});
    profile.IncTokens(500);
    profile.powerups = {1, 2, 3, 4, 5, 6};
    profile.CompleteTutorial(TUT_LAST_KEPT_BY_RESET);
    profile.IncCounter(AchievementCounter::SecondsPlayed, 9000);
    profile.SetSpeedLevel(false, 4);
    UDSetInteger("tutm", 2);

    profile.ZapEverything();
    EXPECT_EQ(profile.SpeedLevel(false), -5);
    // Loads again to show that the reset itself was written to disk, along with what it keeps.
    Restart();
    EXPECT_EQ(profile.TokenCount(), 500);
    EXPECT_EQ(profile.powerups.grenades, 3);
    // The powerups survive, but the orbs do not: the 6 set above is gone.
    EXPECT_EQ(profile.powerups.grenadeOrbs, 0);
    EXPECT_TRUE(profile.TutorialCompleted(TUT_LAST_KEPT_BY_RESET));
    EXPECT_EQ(profile.HighestUnlockedWorld(), 1);
    // None of the three can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(profile.GoldStarsTotal() + profile.SecondsPlayed() + UDGetInteger("tutm"), 0);
    EXPECT_EQ(profile.SuperSaleTimeLeftUntilDialog(), 3600);
    EXPECT_EQ(profile.ExtraData(ExtraSlot::LevelsSinceReminder), 6);
}

TEST_F(ProgressTest, DifficultyFollowsResults) {
    // A new player starts at speed level -5, which gives these values.
    EXPECT_FLOAT_EQ(profile.Speed(false), 0.75f);
    EXPECT_FLOAT_EQ(profile.SmallKeyWobbleDelay(false), 1.075f);
    EXPECT_FLOAT_EQ(profile.OrbWobbleDelay(false), 1.15f);
    EXPECT_FLOAT_EQ(profile.BalanceOffset(false), -13.5f);

    // The change made by a one-star win, a three-star win and a loss.
    const auto steps = [&](bool tournament) {
        std::vector<int> changes;
        for (const int stars : {1, 3, 0}) {
            // Starting from 0 makes the level read afterwards equal to the change.
            profile.SetSpeedLevel(tournament, 0);
            stars > 0 ? profile.LevelCompleted(tournament, stars) : profile.LevelFailed(tournament);
            changes.push_back(profile.SpeedLevel(tournament));
        }
        return changes;
    };
    EXPECT_THAT(steps(true), testing::ElementsAre(1, 2, -1));
    // Tournament results have a level of their own and leave the stored one at -5.
    EXPECT_EQ(UDGetInteger("sadj"), -5);
    EXPECT_THAT(steps(false), testing::ElementsAre(0, 1, -2));
    WinUpTo({2, 9});
    EXPECT_THAT(steps(false), testing::ElementsAre(1, 2, -2));
    WinUpTo({2, 10});
    // The tenth level of world 2 makes a loss cost one step where it cost two.
    EXPECT_THAT(steps(false), testing::ElementsAre(1, 2, -1));

    // Much too high a level is limited once it has been loaded again, which keeps the speed at
    // 1.15.
    profile.SetSpeedLevel(false, 99);
    Restart();
    EXPECT_FLOAT_EQ(profile.Speed(false), 1.15f);
}

}  // namespace
