/*
 * Drives the world selection by taps, drags and the back key, and checks which screen each leads
 * to. The fixture sets the player's progress first and then opens the screen, since progress
 * decides which worlds can be entered. TapWorld and WorldEntered form the usual pair: one picks a
 * world, the other waits for a map and tells which world it shows.
 */
#include "game/board_ids.h"
#include "game/map/dialogs/dialog_board.h"
#include "game/map/worlds/select_world_board.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "tests/support/game_test.h"

namespace {

class SelectWorldTest : public GameTest {
protected:
    // Progress and tutorials are settled before the screen opens, so that no notice covers it.
    SelectWorldBoard& OpenAfterWinning(LevelNumber last) {
        autoplay::WinUpTo(last);
        autoplay::SkipTutorials();
        return Open<SelectWorldBoard>(true);
    }

    // Scrolls first and asks for the centre afterwards, because the centre moves with the list.
    void TapWorld(SelectWorldBoard& board, int world) {
        board.ScrollToWorld(world);
        const Point at = board.WorldCenter(world);
        driver.Tap(at.x, at.y);
    }

    // Gives -1 if no map turns up in time, which matches no world and so fails the caller's
    // comparison.
    int WorldEntered() {
        if (!driver.RunUntil([] { return autoplay::Current<MapBoard>() != nullptr; })) return -1;
        return autoplay::Current<MapBoard>()->World();
    }
};

TEST_F(SelectWorldTest, LeavesANewPlayerNothingButTheForest) {
    auto& board = Board::Push<SelectWorldBoard>(true);
    ASSERT_TRUE(WaitFor<IntroDialog>());
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<SelectWorldBoard>());

    EXPECT_FALSE(board.ButtonCenter(CornerButton::Back));
    // Neither the back key nor a tap on the bonus world may take a new player off this screen, and
    // it must still take input afterwards.
    driver.Back();
    TapWorld(board, kAchievementWorld);
    ASSERT_TRUE(board.TakesInput());
    TapWorld(board, kRainbowForest);
    EXPECT_EQ(WorldEntered(), kRainbowForest);
}

TEST_F(SelectWorldTest, ExplainsALockedWorldAndGoesBackToTheMenu) {
    // With wins only up to level 3 of the first world, the second is still locked. The next test
    // wins up to level 20, which opens it.
    TapWorld(OpenAfterWinning({1, 3}), kMysticalJungle);
    const IntroDialog* notice = WaitFor<IntroDialog>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Headline(), "World is Locked");
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<SelectWorldBoard>());
    Tap(CornerButton::Back);
    EXPECT_TRUE(driver.RunUntil([] { return autoplay::Current<MainMenuBoard>() != nullptr; }));
}

TEST_F(SelectWorldTest, CelebratesANewWorldOnceAndEntersIt) {
    autoplay::WinUpTo({1, 20});
    autoplay::SkipTutorials();
    // Skipping the tutorials also marks this celebration as seen, so it is made due again
    // afterwards.
    profile.ResetTutorial(TUT_WORLD_2_UNLOCKED);
    Board::Push<SelectWorldBoard>(true);
    // No tap comes before this: the celebration itself must lead into the new world.
    EXPECT_EQ(WorldEntered(), kMysticalJungle);
    EXPECT_TRUE(profile.WorldUnlocked(kMysticalJungle));

    Board::SetBoard<SelectWorldBoard>(true, kMysticalJungle);
    ASSERT_TRUE(WaitFor<SelectWorldBoard>());
    Tap(CornerButton::Contests);
    EXPECT_EQ(WorldEntered(), kAchievementWorld);
}

TEST_F(SelectWorldTest, LeadsThroughTheMapAndItsDialogToALevel) {
    TapWorld(OpenAfterWinning({1, 3}), kRainbowForest);
    MapBoard* map = WaitFor<MapBoard>();
    ASSERT_TRUE(map);
    map->ScrollToDot(2);
    driver.Tap(map->DotCenter(2)->x, map->DotCenter(2)->y);
    ASSERT_TRUE(WaitFor<DialogBoard>());
    Tap(DialogBoard::Button::Play);
    EXPECT_TRUE(driver.RunUntil([] { return Board::BoardExists(kGameBoardId); }));
    // The profile counts levels from 0, so dot 2 is level 1.
    EXPECT_EQ(profile.Level(), 1);
}

TEST_F(SelectWorldTest, ADragScrollsAndEntersNothing) {
    SelectWorldBoard& board = OpenAfterWinning({1, 3});
    // The touch starts on a world that a tap would enter, so staying on the screen shows that the
    // drag was not taken for a tap.
    const Point before = board.WorldCenter(kRainbowForest);
    const int x = before.x;
    const int y = before.y;
    board.TouchBegan(x, y, 1);
    for (const int dx : {40, 60}) board.TouchMoved(x + dx, y, 1);
    board.TouchEnded(x + 60, y, 1);
    driver.Step(60);
    ASSERT_EQ(Board::GetTopBoard(), &board);
    EXPECT_TRUE(board.TakesInput());
    // The finger moves 60 to the right, but 20 is enough, which leaves room for a drag threshold
    // and for the list settling.
    EXPECT_GT(board.WorldCenter(kRainbowForest).x, before.x + 20);
}

}  // namespace
