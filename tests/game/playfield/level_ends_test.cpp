/*
 * Plays small sketched levels to each way they can end and checks the reason, the stars and the
 * screen that follows. A test sets up a field, shoots or simply waits, and then hands over to a
 * helper that waits for the won or the lost screen. The star scores decide whether a goal reached
 * counts as a win, and the speed decides whether the field reaches the line first. Some tests go
 * on to replay or continue the level.
 */
#include <cmath>

#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "tests/support/field_test.h"

namespace {

using autoplay::SketchLevel;

// Two minutes of game time, as some tests wait for the clock or the field to run its course.
constexpr int kPatience = 120 * autoplay::kFramesPerSecond;
constexpr std::string_view kReds = "R R R R R R R R R R";

// In all three, the goal hangs from red marbles and the launcher deals only red.
LevelFile KeyLevel() { return SketchLevel({kReds, kReds, ". . . . 29"}); }
LevelFile SmallKeysLevel() { return SketchLevel({kReds, "28 . . . . . . . 28"}); }
LevelFile TimeLevel() { return SketchLevel({kReds, "20"}); }

// The field creeps, as no goal is checked and no clock runs while it stands still.
LevelInfo NeedingScore(int score) {
    // NeedingScore(100) asks for 100, 200 and 300 points. With a million, a single shot earns no
    // star.
    return {.oneStarScore = score, .twoStarScore = 2 * score, .threeStarScore = 3 * score, .speed = 0.01f};
}

class LevelEndTest : public FieldTest {
protected:
    void ShootUp() { autoplay::ShootAt(driver, *board, {4, 1}); }

    void ExpectWon() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(autoplay::WaitFor<LevelCompletedBoard>(driver, kPatience));
        EXPECT_EQ(board->attempt.endReason, LevelEndReason::Completed);
        EXPECT_GT(profile.Stars(kCurrentLevel), 0);
        // The profile must hold the very score the board ended with.
        EXPECT_EQ(profile.LevelScore(kCurrentLevel), board->scoring.score);
    }

    void ExpectLost(LevelEndReason reason) {
        ASSERT_TRUE(autoplay::WaitFor<LevelFailedBoard>(driver, kPatience));
        EXPECT_EQ(board->attempt.endReason, reason);
        EXPECT_EQ(profile.Stars(kCurrentLevel), 0);
    }

    void PlayUntilTheLineIsCrossed(const LevelFile& level) {
        LevelInfo info = NeedingScore(100);
        // Replaces the creeping speed, so that the field comes down to the line without a shot.
        info.speed = 1;
        Play(level, info);
        ASSERT_TRUE(autoplay::WaitFor<ReviveDialog>(driver, kPatience));
    }

    void Replay() {
        Tap(LevelFailedBoard::Button::Replay);
        ASSERT_TRUE(WaitFor<GameBoard>());
    }
};

TEST_F(LevelEndTest, AKeyLevelIsWonByDroppingTheKey) {
    Play(KeyLevel(), NeedingScore(100));
    ShootUp();
    ExpectWon();
}

TEST_F(LevelEndTest, ASmallKeysLevelIsWonWithTheLastKey) {
    // The two small keys hang at opposite ends, so one shot cannot bring both down.
    Play(SketchLevel({"C C C C R R C C C C", "28 . . . . . . . 28"}), NeedingScore(100));
    ShootUp();
    Shoot(ShotKind::Red, {0, 1});
    // With one of the two keys left the attempt has to go on. Only the second key completes the
    // level.
    EXPECT_TRUE(driver.RunUntil([&] { return board->SmallKeysLeft() == 1; }));
    Settle();
    EXPECT_TRUE(board->attempt.IsPlaying());
    Shoot(ShotKind::Red, {8, 1});
    ExpectWon();
}

TEST_F(LevelEndTest, ATimeLevelIsWonEarlyByDroppingTheChest) {
    Play(TimeLevel(), NeedingScore(100));
    ShootUp();
    ExpectWon();
    // Time left on the clock shows that the chest ended the level, not the timeout.
    EXPECT_GT(board->attempt.clock.left, 0);
}

TEST_F(LevelEndTest, ATimeLevelIsWonOnPointsAndAnHourglassProlongsIt) {
    // One 20 hangs below the reds and falls with them, which puts more on the clock than it
    // started with. The other stays at the top, so the level runs until the clock is at 0 and is
    // won on points.
    Play(SketchLevel({"20 . . . R R", ". . . . 20"}), NeedingScore(100));
    ShootUp();
    EXPECT_TRUE(driver.RunUntil([&] { return board->attempt.clock.left > LevelClock::kStart; }));
    ExpectWon();
    EXPECT_EQ(board->attempt.clock.left, 0);
}

TEST_F(LevelEndTest, ATimeLevelIsLostWithoutAStar) {
    // No shot is fired, so there are no points when the time is up.
    Play(TimeLevel(), NeedingScore(100));
    ExpectLost(LevelEndReason::OutOfTime);
}

TEST_F(LevelEndTest, ANeglectedSmallKeyLosesTheLevel) {
    Play(SmallKeysLevel(), NeedingScore(100));
    ExpectLost(LevelEndReason::SmallKeyLost);
}

TEST_F(LevelEndTest, AGoalReachedWithoutAStarIsALoss) {
    for (const LevelFile& level : {KeyLevel(), SmallKeysLevel()}) {
        Play(level, NeedingScore(1'000'000));
        ShootUp();
        ExpectLost(LevelEndReason::LowScore);
        // Leaves the lost screen, so that the next level in the loop starts from a running game.
        Replay();
    }
}

TEST_F(LevelEndTest, EveryModeIsLostAtTheLine) {
    for (const LevelFile& level : {KeyLevel(), SmallKeysLevel(), TimeLevel()}) {
        PlayUntilTheLineIsCrossed(level);
        Tap(ReviveDialog::Button::Close);
        ExpectLost(LevelEndReason::CrossedLine);
        Replay();
    }
}

TEST_F(LevelEndTest, ALevelWithoutStarScoresIsPlayedToItsEnd) {
    Play(KeyLevel(), {.oneStarScore = 0, .twoStarScore = 0, .threeStarScore = 0, .speed = 1});
    ASSERT_TRUE(autoplay::WaitFor<ReviveDialog>(driver, kPatience));
    Tap(ReviveDialog::Button::Close);
    ExpectLost(LevelEndReason::CrossedLine);
    // A share of a star score of 0 would be infinite or not a number, so the fill is checked to be
    // finite.
    EXPECT_TRUE(std::isfinite(board->attempt.drain.fill));
}

TEST_F(LevelEndTest, AReplayStartsAfreshOnTheSameBoardAndButtons) {
    PlayUntilTheLineIsCrossed(KeyLevel());
    // These pointers are kept to show that a replay reuses the board and its buttons and does not
    // build new ones.
    const GameBoard* first = board;
    const AlphaButton* pause = board->buttons.GetButton(HudButton::Pause);
    // Leaves traces of the old attempt on purpose. As the board is reused, the replay itself has
    // to clear each of them.
    board->descent.fastForwardUsed = true;
    board->descent.bumpTimer = 10;
    board->launcher.aim.touchDown = board->launcher.aim.aiming = true;
    Tap(ReviveDialog::Button::Close);
    ExpectLost(LevelEndReason::CrossedLine);
    Replay();
    ASSERT_EQ(autoplay::Current<GameBoard>(), first);
    EXPECT_EQ(board->buttons.GetButton(HudButton::Pause), pause);
    EXPECT_FALSE(board->descent.fastForwardUsed || board->descent.IsBumping());
    EXPECT_FALSE(board->launcher.aim.touchDown || board->launcher.aim.aiming);
    EXPECT_EQ(board->attempt.continueCountdown, -1);
}

TEST_F(LevelEndTest, ALevelCanStillBeWonAfterAContinue) {
    PlayUntilTheLineIsCrossed(KeyLevel());
    Tap(ReviveDialog::Button::Revive);
    // After the revival the board needs time before it takes a shot, so ShootUp has to wait for
    // it.
    ASSERT_TRUE(autoplay::WaitUntilReady(driver, *board));
    ShootUp();
    ExpectWon();
}

}  // namespace
