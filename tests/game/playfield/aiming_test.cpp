/*
 * Checks shooting from the touch to the landing. The drawn aim path is compared with the real
 * flight over a sweep of finger positions, drags that must not fire are told from one that must,
 * and a level played twice with the same seed and taps has to end with the same score. The first
 * two work on sketched fields, the last on a real level.
 */
#include "tests/support/field_test.h"

namespace {

class AimingTest : public FieldTest {
protected:
    // Lets go, and answers how often the ball turned before it stopped.
    int ReleaseAndCountBounces(Point finger) {
        driver.Release(finger.x, finger.y);
        int bounces = 0;
        while (board->shot.IsFlying()) {
            // A wall reverses the horizontal speed, so a frame in which it changes counts as one
            // bounce.
            const float dx = board->shot.velocity.x;
            driver.Step();
            bounces += dx != board->shot.velocity.x;
        }
        return bounces;
    }
};

TEST_F(AimingTest, ThePathEndsWithinAStepOfWhereTheBallStops) {
    constexpr float kStep = Shot::kSubSteps * 100.0f / autoplay::kFramesPerSecond + 1;
    LevelInfo info = autoplay::QuietLevelInfo();
    // The field keeps moving down during the flight, so the path has to allow for that.
    info.speed = 0.15f;
    // No orange, so that every shot stays where it lands.
    Play(UnderRoof({"R C Y G M B R C Y G", "G M . . Y . . B R", "C Y . . . . . . G M", "B . . . . . . 30 C", "M"}),
         info);
    driver.Step(2 * autoplay::kFramesPerSecond);
    // Cells and descent are copied once and put back before each shot. Otherwise earlier balls
    // would stay on the field and change where later ones stop.
    const Grid cells = board->cells;
    const Descent descent = board->descent;
    ASSERT_GT(descent.speed, 0.1f);

    std::array<int, 2> shotsByBounces{};
    for (const float y : {300.0f, 560.0f, 800.0f}) {
        for (float x = 20; x < autoplay::kVirtualWidth; x += 19) {
            ASSERT_TRUE(autoplay::WaitUntilReady(driver, *board));
            board->cells = cells;
            board->descent = descent;
            board->launcher.loaded.kind = ShotKind::Orange;
            driver.Press(x, y);
            driver.Step(20);  // The spring comes to rest.
            const AimPath path = board->launcher.path;
            ASSERT_GT(path.count, 0);

            const int bounces = ReleaseAndCountBounces({x, y});
            // The comparison covers direct shots and those with one bounce. The array has just
            // these two slots, so this line also keeps the index in range.
            if (bounces > 1) continue;
            ++shotsByBounces[bounces];
            EXPECT_LE((path.points[path.count - 1] - board->shot.position).Length(), kStep) << x << ", " << y;
        }
    }
    // At least 15 shots of each sort must have been compared, or the loop could pass having
    // skipped nearly all of them.
    EXPECT_THAT(shotsByBounces, testing::Each(testing::Ge(15)));
}

TEST_F(AimingTest, OnlyAReleaseAboveTheLauncherOfATouchOnTheFieldFires) {
    PlayUnderRoof({". . . . C Y"});
    const auto bottom = static_cast<float>(board->layout.playHeight);
    // One drag ends too low and the other begins too low, so neither may fire. The picture is
    // unchanged until the proper drag adds its ball.
    driver.Drag({320, 500}, {320, bottom - 20});
    driver.Drag({280, bottom - 80}, {320, 500});  // From the swap button.
    Settle();
    EXPECT_EQ(Picture(), ". . . . C Y");

    driver.Drag({100, 500}, {320, 500});
    Settle();
    EXPECT_EQ(Picture(), ". . . . C Y / . . . . C");
}

// Plays the opening of a real level in a game of its own, with taps that take no notice of the field.
int ScoreOfBlindPlay() {
    // Host, web server and driver are made anew on each call, so the second game inherits none of
    // them from the first.
    FakeHost host;
    FakeHttp http;
    autoplay::Driver driver({.seed = 7});
    autoplay::LoadGame(driver);
    autoplay::SkipTutorials();
    gPlayerProfile.SetLevelPack(kRainbowForest);
    gPlayerProfile.SetLevel(12);
    const GameBoard& board = Board::SetBoard<GameBoard>(/*tournament=*/false);
    autoplay::WaitUntilReady(driver, board);
    for (int shot = 0; shot < 25 && board.attempt.IsPlaying(); ++shot) {
        // The taps sweep across the field in a fixed pattern: x is 60, 197, 334, 471, then 88, and
        // stays from 60 to 579.
        driver.Tap(static_cast<float>(60 + shot * 137 % 520), 450);
        driver.Step(50);
    }
    return board.scoring.score;
}

TEST(ReplayTest, ASeedAndAListOfTouchesGiveTheSameScoreTwice) {
    const int score = ScoreOfBlindPlay();
    // Without this, two games that scored nothing would count as equal.
    EXPECT_GT(score, 1000);
    EXPECT_EQ(ScoreOfBlindPlay(), score);
}

}  // namespace
