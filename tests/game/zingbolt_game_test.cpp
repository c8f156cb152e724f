/*
 * Launches the game on an empty board, sends it to the background and back while the tests move
 * the clock by hand, and reads in the player profile what the return has done. The profile is a
 * global that the fixture loads and marks once the game runs.
 */
#include "game/zingbolt_game.h"

#include "game/profile/player_profile.h"
#include "tests/support/scene_test.h"

namespace {

using namespace std::chrono_literals;

// The real game on an empty screen, so that only the test touches the profile.
class GameWithoutScreens : public ZingboltGame {
    std::unique_ptr<Board> CreateFirstBoard() override { return std::make_unique<Board>(); }
};

class Lifecycle : public SceneTest {
protected:
    Lifecycle() {
        Launch(std::make_unique<GameWithoutScreens>());
        gPlayerProfile.Load();
        gPlayerProfile.CompleteTutorial(TUT_SHOOT);
    }

    void StayAway(std::chrono::milliseconds time) {
        driver.Background();
        driver.AdvanceClock(time);
        driver.Foreground();
    }
};

// The limit itself is still the same visit: exactly 60 seconds add no session, 61 add one.
TEST_F(Lifecycle, OnlyAnAbsenceOfOverAMinuteIsANewVisit) {
    const int before = gPlayerProfile.Log().sessions;
    StayAway(1min);
    EXPECT_EQ(gPlayerProfile.Log().sessions, before);
    StayAway(61s);
    EXPECT_EQ(gPlayerProfile.Log().sessions, before + 1);
}

TEST_F(Lifecycle, TheFirstReturnOnANewDaySlowsTheField) {
    gPlayerProfile.SetSpeedLevel(/*tournament=*/false, -5);
    const struct {
        std::chrono::hours away;
        int speedLevel;
    } kReturns[] = {{1h, -5}, {24h, -8}, {1h, -8}, {24h, -10}};
    // The rows build on one another: -5 drops by 3 to -8 on the new day, and the next drop ends at
    // -10, not -11.
    for (const auto& visit : kReturns) {
        StayAway(visit.away);
        EXPECT_EQ(gPlayerProfile.SpeedLevel(/*tournament=*/false), visit.speedLevel);
    }
}

TEST_F(Lifecycle, TheProfileDoesNotOutliveTheGame) {
    driver.Close();
    EXPECT_FALSE(gPlayerProfile.TutorialCompleted(TUT_SHOOT));
}

}  // namespace
