/*
 * Tests the automatic player and the tools that tune levels with it. The player's forecast is held
 * against what real shots do, and whole games against their seed and their ending. The tuning
 * tests need no game: they feed the speed search with simulated wins and losses and send a tuning
 * through its text form and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/autoplay/field.h"
#include "tools/autoplay/levels/level_trial.h"
#include "tools/autoplay/player/impact_forecast.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/tuning/speed_search.h"
#include "tools/autoplay/tuning/tuning_table.h"

namespace autoplay {
namespace {

TEST(AutomaticPlayerTest, ForecastsWhereBallsLandAlsoOffTheWalls) {
    Driver driver;
    LoadGame(driver);
    SkipTutorials();
    const GameBoard& board =
        OpenField(SketchLevel({"30 30 30 30 30 30 30 30 30 30", "30 . . 30 . . . 30 30", "30 . . 30 . . . . 30"}));
    // All aims lie 160 above the launcher, so the outer ones are flat: 175 sideways is about 42
    // degrees above the horizontal. The field is not reset, so each shot meets what the earlier
    // ones left.
    for (const float dx : {-170.0f, -90.0f, -20.0f, 35.0f, 120.0f, 175.0f}) {
        ASSERT_TRUE(WaitUntilReady(driver, board));
        const Point aim = board.layout.LauncherCenter() + Point{dx, -160};
        // The forecast has to be made before the touch, because the shot changes both the cells
        // and the loaded ball.
        const FieldView view(board);
        const Weaknesses weaknesses(view);
        const Flight flight = ForecastFlight(view, weaknesses, board.launcher.loaded.kind, aim);
        const Impact impact = ForecastImpact(view, weaknesses, flight);

        driver.Press(aim.x, aim.y);
        driver.Release(aim.x, aim.y);
        ASSERT_TRUE(WaitUntilReady(driver, board));
        EXPECT_EQ(flight.landing, board.shot.cell) << dx;
        // A ball that pops leaves its landing cell empty again, so only a ball forecast to stick
        // may be found there.
        EXPECT_EQ(impact.stuck.has_value(), board.cells[board.shot.cell].IsOccupied()) << dx;
    }
}

TEST(AutomaticPlayerTest, GetsThroughTheTutorialsAndReplaysAGameFromItsSeed) {
    // Each call builds a trial of its own, so the second game shares only level, player and seed
    // with the first.
    const auto play = [] { return LevelTrial({1, 1}, {.record = false}).Play(kExpert, /*speedLevel=*/0, /*seed=*/3); };
    const PlayResult first = play();
    EXPECT_TRUE(first.Won());
    EXPECT_EQ(play().score, first.score);
}

TEST(AutomaticPlayerTest, ReportsALoss) {
    LevelTrial trial({1, 8}, {.record = false});
    trial.info.speed = 8;
    EXPECT_EQ(trial.Play(kCasual, /*speedLevel=*/0, /*seed=*/1).ending, Ending::CrossedLine);
}

TEST(TuningTest, FindsTheSpeedOfAWinChance) {
    // The chance is one half at speed 0.15 and falls as the speed rises. It reaches 0.7 at about
    // 0.121, which is the speed to be found.
    const auto chanceAt = [](double speed) { return 1 / (1 + std::pow(speed / 0.15, 4)); };
    // Without a seed of its own the generator starts from a fixed default, so each run sees the
    // same wins and losses.
    std::mt19937 random;
    SpeedSearch search(0.5);
    for (int i = 0; i < 300; ++i) {
        const double speed = search.SpeedFor(0.7);
        search.Record(speed, std::bernoulli_distribution(chanceAt(speed))(random));
    }
    EXPECT_NEAR(chanceAt(search.SpeedFor(0.7)), 0.7, 0.08);
}

TEST(TuningTest, ScoresAreInOrderAndSurviveTheTable) {
    LevelTuning tuning{.speed = 0.25, .casualWins = 3, .casualTries = 16};
    SetScores(tuning, /*casual=*/{90000, 120000, 300000}, /*expert=*/{60000, 80000, 81000});
    EXPECT_LT(tuning.stars[0], tuning.stars[1]);
    EXPECT_LT(tuning.stars[1], tuning.stars[2]);
    EXPECT_LT(tuning.stars[2], 80000);
    // With greater_equal, two equal neighbours count as out of order, so the rivals' scores must
    // fall strictly.
    EXPECT_TRUE(std::ranges::is_sorted(tuning.rivals, std::greater_equal()));

    const std::string text = TuningText({{{2, 10}, tuning}});
    // Comparing texts instead of numbers ignores digits that the first writing may have rounded
    // off.
    EXPECT_EQ(TuningText(ReadTuningTable(text)), text);
}

}  // namespace
}  // namespace autoplay
