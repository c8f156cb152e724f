/*
 * Covers the three daily mission slots: their texts, progress, rewards, and the draw that fills
 * them once a day. Some tests put chosen missions into the slots with SetMission and then count
 * towards them, while others let CheckForNewDailyMission draw from what the player has reached.
 * The draw depends on the fake clock, on the stars given by WinUpTo and on the level files, so
 * these have to be in place before it is called. Restart in the middle of a test shows that
 * progress has reached the disk.
 */
#include <map>
#include <set>

#include "game/actors/boss_id.h"
#include "game/profile/progress_reports.h"
#include "tests/game/profile/profile_fixture.h"

namespace {

using enum MissionId;

class DailyMissionsTest : public ProfileTest {
protected:
    DailyMissionsTest() { Restart(); }
};

TEST_F(DailyMissionsTest, VariantsHaveTheirOwnTextsCodesAndIcons) {
    const struct {
        MissionId id;
        int extra;
        const char* shown;
    } cases[] = {
        {None, 0, "None|Nothing|error|0"},
        {BigShot, 0, "Big Shot|Score 25,000 points with one shot|big_shot|57"},
        {DefeatBoss, 26, "Defeat Huey|Defeat the boss in world Icey Hills level 45|defeat_huey|21"},
        {DefeatBoss, 33, "Defeat Spikey|Error|error|0"},
        {TopScorer, 4, "Top Scorer|Get a Top 3 Score in 3 levels in world Shifting Sands|top_scorer_4|59"},
        {TopScorer, 9, "Top Scorer|Error|error|59"},
        {NailIt, 3, "Nail It|Defeat miniboss Spikey 3 times|nail_it|55"},
        {WorldTraveller, 2,
         "World Traveller|Complete 5 levels in world Mystical Jungle (replays count)|world_traveler|10"},
        {SuperScorer, 1000000, "Super Scorer|Score a total of 1,000,000 points|super_scorer_1000000|50"},
        {LightningStrike, 7, "Lightning Strike|Score 7 using a Lightning Orb|error|40"},
    };
    // Set before the texts are built, as the expected ones contain 25,000 and 1,000,000.
    profile.thousandsSeparator = ',';
    profile.CreateDailyMissionStrings();
    for (const auto& [id, extra, shown] : cases) {
        SetMission(2, id, extra);
        EXPECT_EQ(fmt::format("{}|{}|{}|{}", profile.DailyMissionNameByIndex(2), profile.DailyMissionDscrByIndex(2),
                              profile.DailyMissionCodeByIndex(2), profile.DailyMissionGetImageCelByIndex(2)),
                  shown);
    }
    // Undertaker is in none of the slots, and a mission that is not held has no name.
    EXPECT_EQ(profile.DailyMissionName(Undertaker), "");
}

TEST_F(DailyMissionsTest, AMissionFinishesOnceIsSavedAndPaysOnce) {
    SetMission(0, BubblePopper, 0, 50);
    SetMission(1, ColorCracker, 15000);
    SetMission(2, TripleTrouble);
    // A mission that is not held never finishes, whatever is counted. BubblePopper finishes at 49
    // + 1 and reports it that one time.
    EXPECT_FALSE(CountMission(Undertaker, 99));
    EXPECT_FALSE(CountMission(BubblePopper, 49));
    EXPECT_TRUE(CountMission(BubblePopper));
    EXPECT_FALSE(CountMission(BubblePopper));
    // Nothing was saved by hand, so the finished mission must have been written when it was
    // counted.
    Restart();
    ASSERT_TRUE(profile.DailyMissionCompletedByIndex(0));
    profile.DailyMissionClaimRewardByIndex(0);
    profile.DailyMissionClaimRewardByIndex(0);
    EXPECT_EQ(profile.TokenCount(), 50);

    // Raising keeps the best single value and does not add up: 12000 of 15000 is 0.8, and the
    // later 6000 changes nothing.
    EXPECT_FALSE(RaiseMission(ColorCracker, 12000) || RaiseMission(ColorCracker, 6000));
    EXPECT_FLOAT_EQ(profile.DailyMissionPercentCompletedByIndex(1), 0.8f);
    // Repeats of a level do not count. 108 and 119 make two, and 210 is the third that finishes
    // the mission.
    for (const int level : {108, 108, 119, 108}) EXPECT_FALSE(CountMissionOnce(TripleTrouble, level));
    EXPECT_TRUE(CountMissionOnce(TripleTrouble, 210));
}

TEST_F(DailyMissionsTest, DrawsOnceADayFromLevel9On) {
    WinUpTo({1, 8});
    EXPECT_FALSE(profile.CheckForNewDailyMission());
    WinUpTo({1, 9});
    EXPECT_TRUE(profile.CheckForNewDailyMission());
    Restart();
    EXPECT_TRUE(profile.HasDailyMissions());
    EXPECT_FALSE(profile.CheckForNewDailyMission());

    driver.SetDate({.year = 2024, .month = 6, .day = 12, .hour = 10, .minute = 20});
    std::array<int, 3> left{};
    profile.DailyMissionTimeLeft(&left[0], &left[1], &left[2]);
    // From 10:20 to midnight there are 13 hours and 40 minutes.
    EXPECT_THAT(left, testing::ElementsAre(13, 40, 0));
}

TEST_F(DailyMissionsTest, APoolThatRunsDryLeavesTheDayWithoutMissions) {
    for (int world = 0; world < kWorldCount; ++world) {
        // World 1 gets ten levels and the other worlds a lone comment line, which leaves few
        // missions to draw from.
        AddFile(fmt::format("levels/levels{}.txt", world), world == 1 ? "LEVEL 10" : "#");
    }
    Restart();
    WinUpTo({1, 9}, 3);
    SetMission(0, NonStopPopping);
    SetMission(1, BubblePopper);
    SetMission(2, PopYellow);
    // The draw reports true even though it found nothing, and it still clears the three missions
    // held before.
    EXPECT_TRUE(profile.CheckForNewDailyMission());
    for (int slot = 0; slot < kDailyMissionCount; ++slot) EXPECT_EQ(profile.DailyMissionByIndex(slot), None);
}

TEST_F(DailyMissionsTest, AVeteranMeetsEveryKindAndEveryBossReached) {
    FileBytes ladders;
    ladders.Int({3});
    // Gives world 5 score ladders for three levels, loaded by the Restart below.
    for (int level = 0; level < 3; ++level) ladders.Int({0, 4000, 3000, 2000, 1000});
    AddFile("levels/w5hs.dat", ladders.bytes);
    Restart();
    WinUpTo({5, 40});

    std::map<MissionId, std::set<int>> extras;
    // Many days are needed because each draws just three missions, and the sets checked after the
    // loop must be complete.
    for (int day = 0; day < 1500; ++day, NextDay()) {
        WriteData("tdm5_56.bin", "opened");
        ASSERT_TRUE(profile.CheckForNewDailyMission());
        // The file is refilled each day, and must be emptied on exactly those days that bring
        // TreasureHunter.
        ASSERT_EQ(ReadData("tdm5_56.bin").empty(), profile.HasActiveDailyMission(TreasureHunter));
        ASSERT_LE(
            std::ranges::count_if(kGoldDiggerMissions, [&](auto id) { return profile.HasActiveDailyMission(id); }), 1);
        for (int slot = 0; slot < kDailyMissionCount; ++slot) {
            const MissionId id = profile.DailyMissionByIndex(slot);
            extras[id].insert(profile.DailyMissionGetExtraValue(id));
            ASSERT_THAT(profile.DailyMissionGetRewardByIndex(slot), testing::AnyOf(50, 75, 100));
            // None has the code error too, so this also proves that the slot was filled.
            ASSERT_NE(profile.DailyMissionCodeByIndex(slot), "error");
            ASSERT_FALSE(profile.DailyMissionCompleted(id));
        }
    }
    EXPECT_EQ(extras.size(), 49u);
    EXPECT_EQ(extras[DefeatBoss].size(), 13u);
    EXPECT_FALSE(extras[DefeatBoss].contains(static_cast<int>(BossId::Yeti)));
    EXPECT_THAT(extras[ThreeStars], testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(extras[NailIt], testing::ElementsAre(1, 3));
    EXPECT_THAT(extras[LightningStrike], testing::ElementsAre(75000));
}

}  // namespace
