/*
 * Opens a level with a single tutorial still to come, taps the spot its dialog points at and
 * expects points from that shot. This is repeated for several speed levels and three screen
 * heights, since both could move the ball's path away from the spot.
 */
#include <fmt/format.h>

#include "game/screens/intro_dialog.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/field.h"

namespace {

void OpenLevel(int world, int index) {
    gPlayerProfile.SetLevelPack(world);
    gPlayerProfile.SetLevel(index);
    Board::SetBoard<GameBoard>(/*tournament=*/false);
}

// The two tutorials that choose where the player taps, on screens of each height.
class GuidedShotTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    GuidedShotTest() : GameTest({.height = GetParam()}) {}

    // Taps where the tutorial points, and checks that the shot pops marbles.
    void TakeGuidedShot(int levelIndex, TutorialFlag tutorial) {
        // All tutorials are marked as done and then one is reset, so no other dialog can come
        // first.
        autoplay::SkipTutorials();
        profile.ResetTutorial(tutorial);
        OpenLevel(kRainbowForest, levelIndex);
        const GameBoard* board = WaitFor<GameBoard>();
        ASSERT_TRUE(board);
        const IntroDialog* dialog = autoplay::WaitFor<IntroDialog>(driver, 30 * autoplay::kFramesPerSecond);
        ASSERT_TRUE(dialog && dialog->HotSpotCenter());

        const auto [x, y] = *dialog->HotSpotCenter();
        // The spot must lie on the field, above the line where the game is lost.
        EXPECT_GT(y, 0);
        EXPECT_LT(y, board->GameOverY());
        driver.Tap(x, y);
        EXPECT_TRUE(driver.RunUntil([&] { return board->scoring.score > 0; }, 5 * autoplay::kFramesPerSecond));
    }

    void TakeGuidedShotHoweverDressed(int levelIndex, TutorialFlag tutorial) {
        // The level is opened anew in each round, after the speed has been set.
        for (int speedLevel : {0, 1, 2, 3, 4, 10}) {
            SCOPED_TRACE(fmt::format("speed level {}", speedLevel));
            profile.SetSpeedLevel(/*tournament=*/false, speedLevel);
            TakeGuidedShot(levelIndex, tutorial);
        }
    }
};

TEST_P(GuidedShotTest, TheFirstShotOfTheGamePops) { TakeGuidedShotHoweverDressed(0, TUT_SHOOT); }

TEST_P(GuidedShotTest, TheBankShotPops) { TakeGuidedShotHoweverDressed(6, TUT_BANK_SHOT); }

INSTANTIATE_TEST_SUITE_P(Heights, GuidedShotTest, testing::Values(960, 1136, 1386));

}  // namespace
