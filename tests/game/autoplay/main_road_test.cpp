/*
 * Takes the game through its main screens by touches and the back key: menu, maps, a level, pause,
 * revival, defeat and a restart. Each step waits for the screen it needs before touching it, and
 * the ASSERT around it ends the test where the road is blocked. The Playthrough owns the driver,
 * which the navigator and the helpers share, while the profile is global and is read directly to
 * judge the outcome.
 */
#include <gtest/gtest.h>

#include "game/map/dialogs/dialog_board.h"
#include "game/map/scene/map_scene.h"
#include "game/map/worlds/select_world_board.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/maps.h"
#include "tools/autoplay/player/player.h"
#include "tools/autoplay/stand_in_dialogs.h"
#include "tools/autoplay/tours/navigator.h"
#include "tools/autoplay/tours/playthrough.h"

namespace autoplay {
namespace {

// The installed game, worked by touches and keys.
class MainRoadTest : public testing::Test {
protected:
    // A resource found missing at some point of the play fails the test here, even if each screen
    // came up.
    ~MainRoadTest() override { EXPECT_EQ(game.TakeMissingResource(), std::nullopt); }

    // Gives the screen 30 seconds of game time. If it does not come, nothing is tapped and the
    // answer is false, so a touch cannot land on the wrong screen.
    template <typename Screen>
    bool TapOn(IntCode button) {
        return WaitFor<Screen>(driver, 30 * kFramesPerSecond) && TapButton(driver, button);
    }

    // The order matters: the profile is loaded before wins are added to it, and saved before
    // Start(), which begins the game anew.
    void StartAfter(LevelNumber won) {
        LoadGame(driver);
        WinUpTo(won);
        SkipTutorials();
        gPlayerProfile.Save();
        game.Start();
    }

    // Spares the wait for the marbles to come down by themselves.
    bool LetMarblesCrossLine(GameBoard& field) {
        return driver.RunUntil(
            [&] {
                // Set again at each check, so that the speed holds whatever the field does to it
                // in between, and only while the attempt is being played.
                if (field.attempt.IsPlaying()) field.SetScrollSpeed(5);
                return Current<ReviveDialog>() != nullptr;
            },
            60 * kFramesPerSecond);
    }

    // Must stay ahead of the two members below, which are initialised from it in the order of
    // declaration.
    Playthrough game{{.record = false}};
    Driver& driver = game.driver;
    Navigator navigator{driver};
};

TEST_F(MainRoadTest, NewPlayerWinsTheFirstLevelAndFindsItsStarsAfterARestart) {
    game.Start();
    ASSERT_TRUE(AcceptTerms(driver));
    ASSERT_TRUE(TapOn<MainMenuBoard>(MainMenuBoard::Button::Play));
    ASSERT_TRUE(driver.RunUntil(Current<SelectWorldBoard>));
    ASSERT_TRUE(navigator.OpenMap(kRainbowForest));
    ASSERT_TRUE(TapDot(driver, 1));
    ASSERT_TRUE(TapOn<DialogBoard>(DialogBoard::Button::Play));
    const GameBoard* field = WaitFor<GameBoard>(driver);
    ASSERT_TRUE(field);
    // The tutorial is only awaited here, not closed. The automatic player has to get through it by
    // itself.
    EXPECT_TRUE(WaitFor<IntroDialog>(driver)) << "no tutorial";

    const PlayResult result = Player(driver, kExpert, /*seed=*/1).Play(*field);
    ASSERT_TRUE(result.Won());
    ASSERT_TRUE(TapOn<LevelCompletedBoard>(LevelCompletedBoard::Button::Continue));
    ASSERT_TRUE(navigator.OpenMap(kRainbowForest));

    // The second start must lead straight to the main menu, for the terms were accepted the first
    // time.
    game.Start();
    ASSERT_TRUE(TapOn<MainMenuBoard>(MainMenuBoard::Button::Play)) << "held up by " << FrontScreenName();
    ASSERT_TRUE(navigator.OpenMap(kRainbowForest));
    const LevelDots& dots = Current<MapBoard>()->Scene().dots;
    EXPECT_EQ(dots.Find(1)->stars, result.stars);
    EXPECT_EQ(dots.NextLevel(), 2);
}

TEST_F(MainRoadTest, PlayerPausesRevivesFailsTriesAgainAndGivesUp) {
    constexpr LevelNumber kLevel{kRainbowForest, 4};
    // Wins levels 1 to 3, so that level 4 can be opened but has no stars yet, on which the last
    // check relies.
    StartAfter({kLevel.world, kLevel.number - 1});
    ASSERT_TRUE(navigator.OpenLevel(kLevel));
    // The reference is used to the end of the test, since reviving and replaying go on with the
    // same board.
    GameBoard& field = *Current<GameBoard>();
    ASSERT_TRUE(WaitUntilReady(driver, field));

    driver.Back();
    ASSERT_TRUE(TapOn<PauseBoard>(PauseBoard::Button::Resume));
    ASSERT_TRUE(WaitUntilReady(driver, field));

    ASSERT_TRUE(LetMarblesCrossLine(field));
    ASSERT_TRUE(TapOn<ReviveDialog>(ReviveDialog::Button::Revive));
    ASSERT_TRUE(WaitUntilReady(driver, field));

    // The offer to revive comes again after it was taken once. Closing it is what leads to the
    // screen of defeat.
    ASSERT_TRUE(LetMarblesCrossLine(field));
    ASSERT_TRUE(TapOn<ReviveDialog>(ReviveDialog::Button::Close));
    ASSERT_TRUE(TapOn<LevelFailedBoard>(LevelFailedBoard::Button::Replay));
    ASSERT_TRUE(WaitUntilReady(driver, field));

    driver.Back();
    ASSERT_TRUE(TapOn<PauseBoard>(PauseBoard::Button::Levels));
    ASSERT_TRUE(WaitFor<MapBoard>(driver)) << "held up by " << FrontScreenName();
    EXPECT_FALSE(gPlayerProfile.HasStars(kLevel));
}

TEST_F(MainRoadTest, NavigatorReportsAScreenThatNothingLeaves) {
    // The game is loaded but not started, so the navigator finds no screen that it can leave and
    // must give up rather than wait for ever.
    LoadGame(driver);
    EXPECT_FALSE(navigator.OpenMap(kRainbowForest));
    EXPECT_EQ(FrontScreenName(), "Stage");
}

}  // namespace
}  // namespace autoplay
