/*
 * Pins down how achievements are counted, held back until their world opens, claimed, saved,
 * merged with the cloud and passed on to the host's game services. Each test starts from a profile
 * loaded out of an empty data folder, changes it, and reads the result back through queries, saved
 * bytes or recorded host calls. Tests of the file formats write bytes by hand and then call
 * Restart, so that the real loader reads them. The order and number of saved fields are part of
 * what is checked.
 */
#include "framework/bridges/host_methods.h"
#include "game/profile/progress_reports.h"
#include "tests/game/profile/profile_fixture.h"
#include "tests/support/fake_host.h"

namespace {

using enum AchievementId;

class AchievementsTest : public ProfileTest {
protected:
    AchievementsTest() { Restart(); }
};

TEST_F(AchievementsTest, CountingStartsWithTheWorldAndCompletesOnce) {
    EXPECT_FALSE(CountAchievement(WoodChopper, 500));
    // The 500 counted above are dropped, not kept for later. With the world open, 99 give 0.99 and
    // one more completes the hundred.
    profile.CompleteTutorial(TUT_WORLD_2_UNLOCKED);
    EXPECT_FALSE(CountAchievement(WoodChopper, 99));
    EXPECT_FLOAT_EQ(profile.AchievementPercent(WoodChopper, true), 0.99f);
    EXPECT_TRUE(CountAchievement(WoodChopper));
    EXPECT_FALSE(CountAchievement(WoodChopper));
    // There are 33 achievements, numbered from 0, so 33 is just past the end and is refused.
    EXPECT_FALSE(ReportAchievement(AchievementId{33}));
    EXPECT_TRUE(profile.AchievementCompleted(BubbleBuddies));
    EXPECT_EQ(profile.UnclaimedAchievements(), 1);
}

TEST_F(AchievementsTest, SomeWaitForTheirWorld) {
    WinUpTo({2, 39}, 3);
    EXPECT_TRUE(ReportAchievement(OnARoll, 40));
    // The peek ignores the locked world, while the report refuses the same 25 and leaves the
    // streak counter at 15.
    EXPECT_TRUE(profile.AchievementReachedPeek(RockAndRoll, 25));
    EXPECT_FALSE(ReportAchievement(RockAndRoll, 25));
    EXPECT_EQ(profile.Counter(AchievementCounter::BestPopStreak), 15);
    EXPECT_FALSE(ReportAchievement(GoldStars100));
    EXPECT_EQ(profile.AchievementPercent(GoldStars100, true), 0);

    profile.CompleteTutorial(TUT_WORLD_3_UNLOCKED);
    EXPECT_TRUE(ReportAchievement(RockAndRoll, 20));
    EXPECT_TRUE(ReportAchievement(GoldStars100));
    // One second short of three hours, so the single second counted next takes it to 10800.
    profile.SetCounter(AchievementCounter::SecondsPlayed, 3 * 3600 - 1);
    CountSecondPlayed();
    EXPECT_TRUE(profile.AchievementCompleted(Zingbolter));
}

TEST_F(AchievementsTest, EachClaimOpensOneBonusLevelAndTheFileRecordsIt) {
    profile.SetLikedUs();
    EXPECT_FALSE(profile.ClaimAchievement(LikeUs));
    ReportAchievement(LikeUs);
    EXPECT_TRUE(profile.ClaimAchievement(LikeUs));
    EXPECT_FALSE(profile.ClaimAchievement(LikeUs));
    // One claim pays for one bonus level, so the second call finds nothing left to spend.
    EXPECT_TRUE(profile.UnlockNextAchievementLevel());
    EXPECT_FALSE(profile.UnlockNextAchievementLevel());
    profile.SetDidPlayAchievementLevel(32, true);
    profile.SetCounter(AchievementCounter::BigObstaclesRemoved, 70);
    ASSERT_TRUE(profile.SaveAchievements());

    FileBytes expected;
    // After the count come 33 completed flags (4 + 2 + 27), 33 claimed flags (5 + 1 + 27) and 33
    // level numbers, of which one is 0 and the others are -1. Then follow 33 played flags, 22
    // counters ending with the 70, and two single bytes.
    expected.Int({33}).Zeros(4).Byte({1, 1}).Zeros(27).Zeros(5).Byte({1}).Zeros(27).Int({0});
    expected.bytes.append(32 * 4, '\xff');
    expected.Zeros(32).Byte({1}).Zeros(21 * 4).Int({70}).Byte({0, 1});
    EXPECT_EQ(ReadData("ach3.dat"), expected.bytes);
    Restart();
    profile.SaveAchievements();
    EXPECT_EQ(ReadData("ach3.dat"), expected.bytes);
}

TEST_F(AchievementsTest, TheOlderFilesAchievementsCountAsClaimed) {
    // The older layout has no claims and no level numbers: four completed flags, four played
    // flags, 22 counters and two bytes. The completed entries 1 and 3 become the first two bonus
    // levels.
    WriteData("ach2.dat",
              FileBytes().Int({4}).Byte({0, 1, 0, 1, 0, 1, 0, 0}).Int({17}).Zeros(21 * 4).Byte({0, 1}).bytes);
    Restart();
    EXPECT_EQ((std::array{profile.AchievementLevel(0), profile.AchievementLevel(1), profile.AchievementLevel(2)}),
              (std::array{1, 3, -1}));
    EXPECT_EQ(profile.UnclaimedAchievements() + profile.AchievementTicketCount(), 0);
    EXPECT_TRUE(profile.UnplayedAchievementLevel(3) && !profile.UnplayedAchievementLevel(1) && profile.LikedUs());
    EXPECT_EQ(profile.Counter(AchievementCounter::BankShots), 17);
    // Loading has already written the newer file at full size: 4 + 33 + 33 + 132 + 33 + 88 + 2
    // bytes.
    EXPECT_EQ(ReadData("ach3.dat").size(), 325u);
}

TEST_F(AchievementsTest, BonusLevelsAndCountsThatCannotBeAreRepairedOnLoad) {
    FileBytes file;
    // Level numbers must lie in 0 to 32, so 33 and -7 become -1 while 32 and 5 stay. A negative
    // counter becomes 0.
    file.Int({33}).Zeros(2 * 33).Int({33, -7, 32, 5});
    file.bytes.append(29 * 4, '\xff');
    file.Zeros(33).Int({-5, 17}).Zeros(20 * 4).Byte({0, 0});
    WriteData("ach3.dat", file.bytes);
    Restart();
    EXPECT_EQ((std::array{profile.AchievementLevel(0), profile.AchievementLevel(1), profile.AchievementLevel(2),
                          profile.AchievementLevel(3)}),
              (std::array{-1, -1, 32, 5}));
    EXPECT_EQ(profile.Counter(AchievementCounter{0}), 0);
    EXPECT_EQ(profile.Counter(AchievementCounter{1}), 17);
}

TEST_F(AchievementsTest, TheGameServicesAreBroughtUpToDate) {
    FakeHost host;
    profile.RevealWorldAchievements(5);
    EXPECT_EQ(host.Count(NVGC::kRevealAchievement), 5);
    profile.CompleteTutorial(TUT_WORLD_2_UNLOCKED);
    profile.RevealWorldAchievements(0);
    EXPECT_EQ(host.Count(NVGC::kRevealAchievement), 5 + 6);

    const std::string id = AchievementServiceId(WoodChopper);
    EXPECT_EQ(id.size(), 18u);
    CountAchievement(WoodChopper, 50);
    // The profile has 50 and the service 20, so the missing 30 are sent. At 60 the service is
    // ahead and nothing is sent.
    profile.SynchAchievement(id, 20, 1);
    profile.SynchAchievement(id, 60, 1);
    profile.SynchAchievement("unknown", 100, 1);
    EXPECT_THAT(host.Calls(NVGC::kIncrementAchievement), testing::ElementsAre(FakeHost::Arguments{id, 30}));
    profile.SynchAchievement(id, 100, 1);
    EXPECT_THAT(host.Calls(NVGC::kCompleteAchievement), testing::ElementsAre(FakeHost::Arguments{id}));
}

TEST_F(AchievementsTest, TheCloudMergeOnlyAddsAndPaysNothing) {
    profile.SetCounter(AchievementCounter::CloseCalls, 9);
    // The larger value wins, so the local 9 beats a12_5. The numbers 30, -1 and 150 have no place
    // among the 25 entries written back.
    profile.InterpretAchievementDataFromCloud("a12_5|a30_7|a-1_4|a21_80|a24_100|a150_3|a01_9");
    EXPECT_EQ(profile.SaveAchievementsToCloud(),
              "a00_0|a01_0|a02_0|a03_0|a04_0|a05_0|a06_0|a07_0|a08_0|a09_0|a10_0|a11_0|a12_9|a13_0|a14_0|a15_0|"
              "a16_0|a17_0|a18_0|a19_0|a20_0|a21_80|a22_0|a23_0|a24_100");
    EXPECT_TRUE(profile.AchievementClaimed(BigHero));
    EXPECT_EQ(profile.AchievementLevel(0), 9);
    EXPECT_EQ(profile.TokenCount(), 0);
}

}  // namespace
