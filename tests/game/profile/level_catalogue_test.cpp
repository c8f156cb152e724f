/*
 * Checks how the level texts and score tables become the catalogue of LevelInfo entries. Each test
 * replaces some of the bare level files made by the fixture, calls LoadLevels, and looks at single
 * levels through Info. Files have to be added, and the screen size set, before the load, since
 * that is when the values are worked out.
 */
#include "framework/scene/board.h"
#include "tests/game/profile/profile_fixture.h"

namespace {

class LevelCatalogueTest : public ProfileTest {
protected:
    // Takes a level number counted from 1, and leaves `world` as the current pack, on which later
    // calls of GetLevelInfo depend. The level must exist, as the pointer is not checked.
    const LevelInfo& Info(int world, int number) {
        profile.SetLevelPack(world);
        return *profile.GetLevelInfo(number - 1);
    }
};

TEST_F(LevelCatalogueTest, ValuesCarryOverToLaterLevelsButSeedsDoNot) {
    AddFile("levels/levels1.txt",
            "SEED 5\nWOODEN 2\n# BRICK 9\nLEVEL 2\r\nSEED 77\nMINEFIELD 3\nNOISE 1\nSKULL\n"
            "LEVEL 0\nSKULL 8\nLEVEL 101\nLEVEL 3\nWOODEN 4");
    profile.LoadLevels();
    EXPECT_EQ(profile.LevelCount(1), 3);
    EXPECT_EQ(profile.WorldSeed(1), 5);
    EXPECT_EQ(Info(1, 1).ballTypes, 0) << "a level that is never opened keeps the defaults";
    const LevelInfo& second = Info(1, 2);
    EXPECT_EQ((std::array{second.seed, second.ballTypes, second.woodenBlocks, second.brickBlocks, second.skulls}),
              (std::array{77, 3, 2, 0, 0}));
    const LevelInfo& third = Info(1, 3);
    EXPECT_EQ((std::array{third.seed, third.woodenBlocks, third.marbleMines}), (std::array{0, 4, 3}));
    EXPECT_EQ(profile.GetLevelInfo(3), nullptr);
}

TEST_F(LevelCatalogueTest, SpecialBallsGetRarerFromLevel20OfWorld2) {
    AddFile("levels/levels2.txt", "LEVEL 19\nRAINBOWCHANCE 10\nLEVEL 20\nRAINBOWCHANCE 10\nGHOSTCHANCE 10\nLEVEL 21\n");
    AddFile("levels/levels3.txt", "STEELCHANCE 10\nLEVEL 1\n");
    profile.LoadLevels();
    EXPECT_EQ(Info(2, 19).rainbowChance, 10);
    // Level 21 has no line of its own, so 13 shows that an inherited 10 is raised once and not
    // again at each level.
    EXPECT_EQ(Info(2, 21).rainbowChance, 13);
    EXPECT_EQ(Info(2, 21).ghostChance, 10);
    EXPECT_EQ(Info(3, 1).steelBallChance, 17);
}

TEST_F(LevelCatalogueTest, TablesGiveStarScoresAndLaddersAsFarAsTheyGo) {
    // The table promises 500 entries but holds one and a half. Level 1 gets its scores, and level
    // 2, whose entry is cut off, keeps the default of 5000.
    AddFile("levels/w1s.dat", FileBytes().Int({500, 0, 100, 200, 300, 0, 400}).bytes);
    AddFile("levels/w1hs.dat", FileBytes().Int({1, 0, 1000, 2000, 3000, 4000}).bytes);
    FileBytes tooLong;
    tooLong.Int({kMaxLevelsPerWorld + 1});
    for (int level = 1; level <= kMaxLevelsPerWorld + 1; ++level) tooLong.Int({0, 100, 200, 300 + level});
    AddFile("levels/w2s.dat", tooLong.bytes);
    profile.LoadLevels();
    EXPECT_EQ(Info(1, 1).threeStarScore, 300);
    EXPECT_EQ(Info(2, kLevelCounts[2]).threeStarScore, 300 + kLevelCounts[2]);
    EXPECT_EQ(Info(1, 2).oneStarScore, 5000);
    // The four scores of the file become ten rungs, with two put into each gap at 20% and 70%:
    // 1000, 1200, 1700, 2000.
    EXPECT_THAT(Info(1, 1).rivalLadder,
                testing::ElementsAre(1000, 1200, 1700, 2000, 2200, 2700, 3000, 3200, 3700, 4000));
}

TEST_F(LevelCatalogueTest, SpeedFollowsTheScreensAspect) {
    AddFile("levels/levels1.txt", "LEVEL 1\nSPEED 0.3\n");
    for (const auto& [height, factor] :
         {std::pair{896, 0.9025f}, {928, 0.95f}, {1024, 0.95f}, {1088, 1.045f}, {1120, 1.0925f}}) {
        Board::SetSize(640, height);
        profile.LoadLevels();
        EXPECT_FLOAT_EQ(Info(1, 1).speed, 0.15f * factor) << height;
    }
}

TEST_F(LevelCatalogueTest, EveryWorldEndsWithABoss) {
    profile.LoadLevels();
    for (int world = kFirstWorld; world <= kLastWorld; ++world) {
        EXPECT_EQ(profile.LevelType(world, kLevelCounts[world] - 1), LevelMode::Boss) << world;
    }
    // World 6 and level -1 do not exist, and such questions are answered with Key.
    EXPECT_EQ(profile.LevelType(6, 0), LevelMode::Key);
    EXPECT_EQ(profile.LevelType(1, -1), LevelMode::Key);
}

TEST_F(LevelCatalogueTest, AMissingLevelTextEndsTheProgramWithAFailure) {
    engine::RemoveFile("levels/levels4.txt");
    // The check runs in a child process, so the exit does not end the test program itself.
    EXPECT_EXIT(profile.LoadLevels(), testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
