/*
 * Opens the dialogs that come before a level and works them by touch: the strip of rival scores,
 * the shop for power-ups, the free gift, the way to the contests and the variant for bonus and
 * contest levels. The outcome is read from the message that a dialog closes with, which is the
 * level's code when Play was tapped, and from the profile, which holds coins and scores. The
 * fixture's constructor prepares that profile before a dialog is opened.
 */
#include "framework/graphics/image_font.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/dialogs/dialog_board.h"
#include "game/playfield/game_board.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/stores/coin_store_board.h"
#include "tests/support/game_test.h"

namespace {

using Button = LevelStartDialog::Button;

class LevelStartTest : public GameTest {
protected:
    // Winning up to level 6 makes level 7 the next one to play, which most tests open. The
    // tutorials are marked as done so that no notice covers the dialog.
    LevelStartTest() {
        autoplay::WinUpTo({2, 6});
        autoplay::SkipTutorials();
    }

    DialogBoard& OpenLevel(int level, bool playable = true) {
        return Open<DialogBoard>(level, DialogBoard::Scores{}, atlas, playable, nullptr, &font);
    }

    void SetCoins(int coins) {
        // Takes away whatever the player holds first, so that the sum afterwards is exact.
        profile.DecTokens(profile.TokenCount());
        profile.IncTokens(coins);
    }

    Atlas atlas{"level_select_shared_atlas"};
    ImageFont font{"fonts/oingo24_trans.fnt"};
};

TEST_F(LevelStartTest, RanksThePlayerAheadOfAnEqualRivalAndHandsTheListToThePlayField) {
    // The profile counts levels from 0 and the dialog from 1, so index 6 here is level 7 below.
    const int best = std::ranges::max(profile.GetLevelInfo(6)->rivalLadder);
    profile.SetLevelScore(best, 6);
    const auto& rows = OpenLevel(7).Strip().rows;
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_TRUE(rows[0].isPlayer);
    EXPECT_EQ(rows[1].score, best);
    // Copied, because the rows belong to a dialog that the next tap closes. The name must be the
    // same when the level is opened again.
    const std::string runnerUp = rows[1].name;

    Tap(Button::Play);
    EXPECT_EQ(ClosingMessage(), 7);
    EXPECT_EQ(GameBoard::GetTopScoreCount(), 10);
    EXPECT_EQ(OpenLevel(7).Strip().rows[1].name, runnerUp);
}

TEST_F(LevelStartTest, TheArrowsAndAFingerMoveTheScoresWithinTheirEnds) {
    constexpr int kRow = ScoreStrip::kRowWidth;
    profile.SetLevelScore(0, 6);
    DialogBoard& dialog = OpenLevel(7);
    const auto rowAfter = [&](Button arrow) {
        Tap(arrow);
        // One second lets the strip come to rest before its position is read in whole rows.
        driver.Step(autoplay::kFramesPerSecond);
        return dialog.Strip().Scroll() / kRow;
    };
    // A tap moves the strip by two rows. The repeated 8, like the repeated 0 below, shows that a
    // tap at the end changes nothing.
    for (const int row : {2, 4, 6, 8, 8}) EXPECT_EQ(rowAfter(Button::NextScores), row);
    for (const int row : {6, 4, 2, 0, 0}) EXPECT_EQ(rowAfter(Button::PreviousScores), row);

    const auto [x, y] = dialog.Strip().Window().Center();
    driver.Drag({x, y - 150}, {x - 100, y - 150});
    EXPECT_EQ(dialog.Strip().Scroll(), 0) << "the finger came down above the strip";
    driver.Press(x + 100, y);
    driver.Move(x + 80, y);
    driver.Step();
    // The strip follows the finger one to one: 20 pixels to the left scroll it on by 20.
    EXPECT_EQ(dialog.Strip().Scroll(), 20);
    driver.Release(x + 80, y);
    driver.Step(autoplay::kFramesPerSecond);
    EXPECT_GT(dialog.Strip().Scroll(), 100) << "it coasts";
    // Pulls the strip back by up to 300 pixels. It must settle at 0 and not before its first row.
    driver.Drag({x - 150, y}, {x + 150, y});
    driver.Step(autoplay::kFramesPerSecond);
    EXPECT_EQ(dialog.Strip().Scroll(), 0);
}

TEST_F(LevelStartTest, SellsForExactlyThePriceButNotOnALockedLevel) {
    const int stock = PowerUpStock(PowerUp::Bumper);
    // Exactly the price of one bumper, as the purchase further down leaves 0 coins.
    SetCoins(600);
    EXPECT_FALSE(OpenLevel(11, /*playable=*/false).ButtonCenter(Button::Play));
    Tap(Button::Bumper);
    driver.Back();
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    EXPECT_EQ(profile.TokenCount(), 600);

    const DialogBoard& dialog = OpenLevel(7);
    Tap(Button::Bumper);
    EXPECT_EQ(profile.TokenCount(), 0);
    // The coins go at once, but the number shown in the shop follows later and has to be awaited.
    EXPECT_TRUE(driver.RunUntil([&] { return dialog.Shop().ShownStock(PowerUp::Bumper) == stock + 1; }));
    // With no coins left, a second tap buys nothing and opens the coin store, from which the back
    // key returns to the dialog.
    Tap(Button::Bumper);
    EXPECT_EQ(PowerUpStock(PowerUp::Bumper), stock + 1);
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());
    driver.Back();
    EXPECT_TRUE(WaitFor<DialogBoard>());
}

TEST_F(LevelStartTest, GivesTheFirstSteelBallForFree) {
    // The constructor marked this tutorial as done, so it is reset to make the gift due again.
    // Having no coins proves that nothing is charged.
    profile.ResetTutorial(TUT_FREE_STEEL_BALL);
    SetCoins(0);
    const int stock = PowerUpStock(PowerUp::SteelBall);
    OpenLevel(7);
    const IntroDialog* notice = WaitFor<IntroDialog>();
    ASSERT_TRUE(notice);
    const IntPoint spot = *notice->HotSpotCenter();
    driver.Tap(spot.x, spot.y);
    EXPECT_EQ(PowerUpStock(PowerUp::SteelBall), stock + 1);
    EXPECT_TRUE(profile.TutorialCompleted(TUT_FREE_STEEL_BALL));

    driver.Back();
    ASSERT_TRUE(WaitFor<IntroDialog>()) << "the back key must wait for the advice";
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<DialogBoard>());
    Tap(Button::Close);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
}

TEST_F(LevelStartTest, TheContestButtonReplacesEveryScreenByTheBonusMap) {
    OpenLevel(7);
    Tap(Button::ContestMap);
    ASSERT_TRUE(driver.RunUntil([] { return autoplay::Current<MapBoard>() != nullptr; }));
    EXPECT_EQ(autoplay::Current<MapBoard>()->World(), kAchievementWorld);
    // The first screen must be gone as well, not merely hidden behind the map.
    EXPECT_FALSE(Board::BoardExists(stage));
}

TEST_F(LevelStartTest, AContestLevelHasItsOwnCodeAndSourceAndNoVideo) {
    for (const bool contest : {false, true}) {
        const auto& dialog = Open<AchWorldDialogBoard>(3, contest, atlas, true, &font);
        // Both sides are booleans, so this demands a video button exactly when the level is not a
        // contest level.
        EXPECT_NE(dialog.ButtonCenter(Button::Video).has_value(), contest);
        EXPECT_EQ(profile.purchases.source == PurchaseSource::TournamentLevelStart, contest);
        Tap(Button::Play);
        // Contest level 3 closes with 100 + 3, which keeps it apart from bonus level 3.
        EXPECT_EQ(ClosingMessage(), contest ? 103 : 3);
        EXPECT_FALSE(MapBoard::DialogHasVideoButton());
    }
}

}  // namespace
