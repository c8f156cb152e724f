/*
 * Tests the screens after a level, won, failed or about to fail, and the ways they lead on. The
 * fixtures share helpers: PlayLevelAfter prepares a profile, SetCoins an exact balance and
 * OpenField a real play field, while Win, Lose and Offer open a screen directly. ClosingMessage
 * tells what a screen answers; where a play field lies below, the tests wait for the next board
 * instead. Videos and purchases are finished by calling their callbacks by hand.
 */
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/host_callbacks.h"
#include "game/assets/menu_assets.h"
#include "game/map/map_board.h"
#include "game/online/tournament_manager.h"
#include "game/screens/options/rate_dialog.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/super_sale_dialog.h"
#include "tests/support/online_game_test.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/prompts.h"

namespace {

using autoplay::kFramesPerSecond;

class ResultsTest : public GameTest {
protected:
    // Level numbers count from 1 and SetLevel counts from 0, so passing the last won number
    // selects the level after it: after level 3 the index is 3 and the screens show 4.
    void PlayLevelAfter(LevelNumber lastWon) {
        autoplay::SkipTutorials();
        autoplay::WinUpTo(lastWon);
        profile.SetLevel(lastWon.number);
    }

    GameBoard& OpenField() {
        GameBoard& field = autoplay::OpenField(
            autoplay::SketchLevel({"R R C C Y Y G G M M", "R C C Y 29 G G M M", "B B O O R R C C Y Y"}));
        // EXPECT and not ASSERT, since a function that returns a reference cannot leave through a
        // plain return.
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, field));
        return field;
    }

    void SetCoins(int coins) {
        // Emptied first, so the balance is exact whatever the wins before it paid.
        profile.DecTokens(profile.TokenCount());
        profile.IncTokens(coins);
    }
};

class LevelCompletedTest : public ResultsTest {
protected:
    using Button = LevelCompletedBoard::Button;

    LevelCompletedBoard& Win(int stars, int previousStars = 0, int score = 5000, bool worldCompleted = false) {
        return Open<LevelCompletedBoard>(profile.Level() + 1, stars, score, 0, worldCompleted, previousStars, false);
    }
};

TEST_F(LevelCompletedTest, EachWayOutTellsThePlayFieldWhereToGo) {
    const std::tuple<int, bool, Button, int> cases[] = {
        {kRainbowForest, false, Button::Levels, MSG_TO_MAP},
        {kRainbowForest, false, Button::Replay, MSG_REPLAY_AFTER_WIN},
        {kRainbowForest, false, Button::Continue, MSG_NEXT_LEVEL},
        {kIceyHills, true, Button::Continue, MSG_TO_WORLD_SELECTION},
        {kDeepBlueReef, true, Button::Continue, MSG_NEXT_LEVEL},
    };
    for (const auto& [world, worldCompleted, button, message] : cases) {
        PlayLevelAfter({world, 3});
        Win(1, 0, 5000, worldCompleted);
        // Back must not close the screen; if it did, the button would have nothing to answer.
        driver.Back();
        Tap(button);
        EXPECT_EQ(ClosingMessage(), message) << "world " << world;
    }
}

TEST_F(LevelCompletedTest, AWinOnThePlayFieldLeadsOnToTheMap) {
    PlayLevelAfter({kRainbowForest, 3});
    OpenField().KeyModeLevelComplete({320, 300});
    // The win plays out on the field first, so the wait may take up to thirty seconds of frames.
    const LevelCompletedBoard* completed = autoplay::WaitFor<LevelCompletedBoard>(driver, 30 * kFramesPerSecond);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->LevelShown(), 4);
    Tap(Button::Continue);
    EXPECT_TRUE(WaitFor<MapBoard>());
}

TEST_F(LevelCompletedTest, AnOldLevelOffersNoWayOn) {
    PlayLevelAfter({kRainbowForest, 5});
    profile.SetLevel(1);
    EXPECT_FALSE(Win(2).Buttons().HasButton(Button::Continue));
}

TEST_F(LevelCompletedTest, NewStarsPayOnceEvenWhenThePlayerLeavesEarly) {
    // World, stars won, stars held before, and coins due. In the jungle the third star is worth 25
    // and the first two 15 together, so three new stars pay 40; fewer stars than before pay
    // nothing, nor does the rainbow world.
    const std::tuple<int, int, int, int> cases[] = {{kRainbowForest, 3, 0, 0},
                                                    {kMysticalJungle, 3, 0, 40},
                                                    {kMysticalJungle, 3, 2, 25},
                                                    {kMysticalJungle, 1, 3, 0}};
    for (const auto& [world, stars, previousStars, coins] : cases) {
        PlayLevelAfter({world, 3});
        SetCoins(100);
        profile.Save();
        Win(stars, previousStars);
        Tap(Button::Levels);
        ClosingMessage();
        // The relaunch follows at once, so the coins must have been saved on leaving even if they
        // had not flown in yet.
        Relaunch();
        EXPECT_EQ(profile.TokenCount(), 100 + coins) << stars << " stars after " << previousStars;
    }
}

TEST_F(LevelCompletedTest, CoinsThatFlewInAreNotPaidAgain) {
    PlayLevelAfter({kMysticalJungle, 3});
    SetCoins(0);
    OpenField();
    Win(3);
    driver.Step(4 * kFramesPerSecond);
    EXPECT_EQ(profile.TokenCount(), 40);
    Tap(Button::Replay);
    ASSERT_TRUE(WaitFor<GameBoard>());
    EXPECT_EQ(profile.TokenCount(), 40);
}

TEST_F(LevelCompletedTest, StarsCountOnceForMissionsWheneverThePlayerLeaves) {
    PlayLevelAfter({kRainbowForest, 3});
    profile.SetExtraData(ExtraSlot::FirstMissionCell, static_cast<int>(MissionId::GoldDigger20));
    int expected = 0;
    // Long before the last star lands, just before it, and after it.
    for (const int frames : {0, 76, 200}) {
        // Three stars after one makes two new ones, so the count goes 2, 4, 6 over the three
        // passes, however much of the show was seen.
        LevelCompletedBoard& screen = Win(3, 1);
        driver.Step(frames);
        Tap(Button::Replay);
        // The top board is compared before the screen is used, so a screen that has gone is not
        // touched. Disabled buttons keep a second press from counting while it leaves.
        while (Board::GetTopBoard() == &screen) {
            ASSERT_FALSE(screen.Buttons().IsEnabled());
            driver.Step();
        }
        EXPECT_EQ(profile.DailyMissionGetCountByIndex(0), expected += 2) << frames;
    }
}

TEST_F(LevelCompletedTest, ThePlayerClimbsTheStripAndMayThenMoveIt) {
    PlayLevelAfter({kRainbowForest, 3});
    // Rivals hold 1000 to 10000. A score of 8000 has two above it, 10000 and 9000, so the player
    // comes third.
    for (int i = 1; i <= 10; ++i) GameBoard::AddTopScore(1000 * i, "Rival", IMAGE__PERM_FAKE_PORTRAIT_1);
    const ScoreStrip& strip = *Win(1, 0, 8000).Strip();
    Tap(Button::PreviousScores);
    EXPECT_EQ(strip.Scroll(), 2160) << "the arrows wait for the rise";

    driver.Step(6 * kFramesPerSecond);
    const ScoreStrip::Row& own = strip.rows[3];
    EXPECT_EQ(std::tuple(own.portrait, own.place, own.score), std::tuple(MapBoard::GetPlayerImage(), 3, 8000));
    EXPECT_EQ(strip.Scroll(), 720);

    // An arrow moves the strip by 480: 720 goes to 240, the next press stops at 0 and not at -240,
    // and the way back gives 480.
    const std::pair<Button, float> steps[] = {
        {Button::PreviousScores, 240}, {Button::PreviousScores, 0}, {Button::NextScores, 480}};
    for (const auto& [arrow, scroll] : steps) {
        Tap(arrow);
        driver.Step(kFramesPerSecond);
        EXPECT_EQ(strip.Scroll(), scroll);
    }
    const Point middle = strip.Window().Center();
    driver.Drag({middle.x, middle.y}, {middle.x - 200, middle.y});
    driver.Step(kFramesPerSecond);
    // From 480 a drag of 200 gives 680; more than that means the strip ran on after the finger let
    // go.
    EXPECT_GT(strip.Scroll(), 680);
}

TEST_F(LevelCompletedTest, ARatePromptUsesUpOnePress) {
    PlayLevelAfter({kRainbowForest, 3});
    autoplay::MakeRatingDue(driver);
    Win(1);
    // This press opens the prompt and is spent. After closing it the player is still on the screen
    // and has to choose again.
    Tap(Button::Continue);
    ASSERT_TRUE(WaitFor<RateDialog>());
    Tap(RateDialog::Button::Close);
    ASSERT_TRUE(WaitFor<LevelCompletedBoard>());
    Tap(Button::Levels);
    EXPECT_EQ(ClosingMessage(), MSG_TO_MAP);
}

class ContestResultsTest : public OnlineGameTest {
protected:
    using TM = TournamentManager;

    ContestResultsTest() {
        autoplay::WinUpTo({kMysticalJungle, 20});
        autoplay::SkipTutorials();
        TM::ShouldPromoteNewContest();
    }

    // Wins a level, leaves again, and answers whether the screen offered a way on.
    bool Win(int world, int level, int stars, bool contest) {
        profile.SetLevelPack(world);
        profile.SetLevel(level);
        const auto& screen = Open<LevelCompletedBoard>(level + 1, stars, 5000, 0, false, 0, contest);
        const bool leadsOn = screen.ButtonCenter(LevelCompletedBoard::Button::Continue).has_value();
        driver.Step(3 * kFramesPerSecond);
        Tap(LevelCompletedBoard::Button::Levels);
        EXPECT_EQ(ClosingMessage(), MSG_TO_MAP);
        return leadsOn;
    }
};

TEST_F(ContestResultsTest, AGoldTicketTakesThreeStarsAndIsGivenOnce) {
    int world = 0;
    int level = 0;
    // Asked for once, so the three wins below are on the same level: two stars give no ticket,
    // three give one, three again add none.
    ASSERT_TRUE(TM::GetNextTicketLevel(&world, &level));
    for (const auto& [stars, tickets] : {std::pair{2, 0}, {3, 1}, {3, 1}}) {
        Win(world, level, stars, /*contest=*/false);
        EXPECT_EQ(TM::GetTickets(), tickets) << stars;
    }
}

TEST_F(ContestResultsTest, TheWayOnFollowsThePlaceInTheContestNotTheLevelsNumber) {
    constexpr int kAlreadyWon = 3;
    TM::SetPlayerName("Zing");
    TM::JoinContest();
    Settle();
    // The place with index 3 is won beforehand. The win at place 2 then offers no way on, nor does
    // the last place, which has nothing after it.
    TM::SetStars(TM::GetContestWorld(kAlreadyWon), TM::GetContestLevel(kAlreadyWon), 1);
    for (int place = 0; place < TM::kContestLevels; ++place) {
        EXPECT_EQ(Win(TM::GetContestWorld(place), TM::GetContestLevel(place), 1, /*contest=*/true),
                  place + 1 != kAlreadyWon && place + 1 != TM::kContestLevels)
            << place;
    }
}

class LevelFailedTest : public ResultsTest {
protected:
    using Button = LevelFailedBoard::Button;

    LevelFailedBoard& Lose() { return Open<LevelFailedBoard>(profile.Level() + 1, 50, false, 0); }
};

TEST_F(LevelFailedTest, LeavesForTheMapOrAReplayOnATabletToo) {
    RelaunchAsTablet();
    for (const auto& [button, message] : {std::pair(Button::Levels, MSG_TO_MAP), {Button::Replay, MSG_REPLAY}}) {
        EXPECT_FALSE(Lose().ButtonCenter(Button::SteelBall)) << "nothing is on sale yet";
        Tap(button);
        EXPECT_EQ(ClosingMessage(), message);
    }
}

TEST_F(LevelFailedTest, SellsForExactlyThePriceAndCountsTheBadgeUpWhenTheOrbLands) {
    PlayLevelAfter({kMysticalJungle, 8});
    const PowerUpShop& shop = Lose().Shop();
    const std::tuple<Button, PowerUp, int> wares[] = {{Button::SteelBall, PowerUp::SteelBall, 400},
                                                      {Button::Bumper, PowerUp::Bumper, 600},
                                                      {Button::FlyingBomb, PowerUp::FlyingBomb, 500}};
    for (const auto& [button, powerUp, price] : wares) {
        // With exactly the price in hand the purchase leaves 0. The stock rises at once, but the
        // badge shows 0 until the orb has landed, within a second.
        SetCoins(price);
        Tap(button);
        EXPECT_EQ(std::tuple(profile.TokenCount(), PowerUpStock(powerUp), shop.ShownStock(powerUp)),
                  std::tuple(0, 1, 0));
        driver.Step(kFramesPerSecond);
        EXPECT_EQ(shop.ShownStock(powerUp), 1);
    }
    // One coin short of 400: nothing is sold or taken, and the coin store opens above the screen.
    SetCoins(399);
    Tap(Button::SteelBall);
    EXPECT_EQ(std::pair(profile.TokenCount(), profile.powerups.steelBalls), std::pair(399, 1));
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());
    driver.Back();
    EXPECT_TRUE(WaitFor<LevelFailedBoard>());
}

TEST_F(LevelFailedTest, ADueSaleComesFirstAndThenTheChosenWayOut) {
    PlayLevelAfter({kMysticalJungle, 11});
    for (const auto& [button, message] : {std::pair(Button::Levels, MSG_TO_MAP), {Button::Replay, MSG_REPLAY}}) {
        // Showing the sale ends its being due, so it is set up anew for the second button.
        autoplay::MakeSuperSaleDue();
        Lose();
        Tap(button);
        ASSERT_TRUE(WaitFor<SuperSaleDialog>());
        Tap(OfferDialog::Button::Close);
        EXPECT_EQ(ClosingMessage(), message);
        EXPECT_FALSE(profile.SuperSaleTimeForDialog());
    }
}

class ReviveTest : public ResultsTest {
protected:
    using Button = ReviveDialog::Button;

    ReviveDialog& Offer() {
        ReviveDialog& dialog = Open<ReviveDialog>();
        dialog.SetOKMessage(MSG_CONTINUE);
        dialog.SetCancelMessage(MSG_DECLINE_CONTINUE);
        dialog.SetRewardedAdMessage(MSG_CONTINUE_AFTER_VIDEO);
        return dialog;
    }

    GameBoard& ReachDangerLine() {
        GameBoard& field = OpenField();
        driver.RunUntil(
            [&] {
                // Set again on every check, so the field's own pace cannot replace it for long;
                // the field is driven on until the attempt is over.
                field.SetScrollSpeed(2);
                return !field.attempt.IsPlaying();
            },
            60 * kFramesPerSecond);
        return field;
    }

    void UseUpFreeRevives() {
        PlayLevelAfter({kMysticalJungle, 36});
        profile.SetExtraData(ExtraSlot::FreeRevivesTaken, ReviveDialog::kFreeRevives);
        // Keeps the sale away; BuyingTheSaleRevives puts this back to 0 to bring it on.
        profile.ReviveSuperSaleSetRevivesLeft(3);
    }

    ReviveDialog& StartVideo() {
        UseUpFreeRevives();
        profile.SetExtraData(ExtraSlot::LevelsFailedSinceWin, 5);
        profile.SetExtraData(ExtraSlot::PaidRevivesDeclined, 5);
        // The ad is loaded before the dialog opens, so that the video button can be offered.
        AdManager::StartLoadRewardedAd("unit");
        NVAdMob::admobRewardedAdLoaded();
        ReviveDialog& dialog = Offer();
        Tap(Button::Video);
        return dialog;
    }
};

TEST_F(ReviveTest, FreeRevivesAreCountedFromLateInTheFirstWorld) {
    // After level 14 a revive leaves the counter at 0; after level 15 it adds one. The test does
    // not reset the counter between rows, so the last row carries on from the second.
    const std::pair<LevelNumber, int> cases[] = {
        {{kRainbowForest, 14}, 0}, {{kRainbowForest, 15}, 1}, {{kMysticalJungle, 1}, ReviveDialog::kFreeRevives}};
    for (const auto& [lastWon, taken] : cases) {
        PlayLevelAfter(lastWon);
        Offer();
        Tap(Button::Revive);
        EXPECT_EQ(ClosingMessage(), MSG_CONTINUE);
        EXPECT_EQ(profile.ExtraData(ExtraSlot::FreeRevivesTaken), taken);
    }
}

TEST_F(ReviveTest, LaterOnesCostCoins) {
    UseUpFreeRevives();
    Offer();
    driver.Back();
    EXPECT_EQ(ClosingMessage(), MSG_DECLINE_CONTINUE);
    EXPECT_EQ(profile.ExtraData(ExtraSlot::PaidRevivesDeclined), 1);

    SetCoins(900);
    Offer();
    Tap(Button::Revive);
    EXPECT_EQ(ClosingMessage(), MSG_CONTINUE);
    EXPECT_EQ(std::pair(profile.TokenCount(), profile.ExtraData(ExtraSlot::PaidRevivesDeclined)), std::pair(0, 0));

    // One coin short: the coin store opens, and on return the dialog still stands with the 899
    // untouched.
    SetCoins(899);
    Offer();
    Tap(Button::Revive);
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());
    driver.Back();
    EXPECT_TRUE(WaitFor<ReviveDialog>());
    EXPECT_EQ(profile.TokenCount(), 899);
}

TEST_F(ReviveTest, BackCannotUndoAWatchedVideo) {
    StartVideo();
    NVAdMob::admobRewardedAdRewarded("coins", 1);
    NVAdMob::admobRewardedAdClosed();
    driver.Back();
    EXPECT_EQ(ClosingMessage(), MSG_CONTINUE_AFTER_VIDEO);

    // Nine minutes are too few and eleven are enough. A balance of 2501 rules the video out even
    // then.
    driver.AdvanceClock(std::chrono::minutes(9));
    EXPECT_FALSE(ReviveDialog::TimeForRewardedAd());
    driver.AdvanceClock(std::chrono::minutes(2));
    EXPECT_TRUE(ReviveDialog::TimeForRewardedAd());
    SetCoins(2501);
    EXPECT_FALSE(ReviveDialog::TimeForRewardedAd());
}

TEST_F(ReviveTest, ASkippedVideoLeavesThePaidRevive) {
    const ReviveDialog& dialog = StartVideo();
    NVAdMob::admobRewardedAdClosed();
    // Closing without a reward takes the video button away but leaves the dialog open for a paid
    // revive.
    EXPECT_FALSE(dialog.ButtonCenter(Button::Video));
    SetCoins(900);
    Tap(Button::Revive);
    EXPECT_EQ(ClosingMessage(), MSG_CONTINUE);
}

TEST_F(ReviveTest, BuyingTheSaleRevives) {
    UseUpFreeRevives();
    // With no revives and no play days left to wait for, the sale shows in the dialog.
    profile.ReviveSuperSaleSetRevivesLeft(0);
    profile.ReviveSuperSaleSetPlayDaysLeft(0);
    profile.SetExtraData(ExtraSlot::ReviveSaleNextTime, -1);
    host.Answer(NVBilling::kBuyProduct, true);
    const GameBoard& field = ReachDangerLine();
    ReviveDialog* dialog = WaitFor<ReviveDialog>();
    ASSERT_TRUE(dialog);
    Tap(Button::Sale);
    EXPECT_FALSE(dialog->TakesInput());
    // A failed purchase gives the input back, or the second tap on Sale could not be made.
    dialog->ProductPurchaseFailed(kProductSalePack, 0);
    Tap(Button::Sale);
    dialog->ProductPurchased(kProductSalePack);
    ASSERT_TRUE(WaitFor<GameBoard>());
    EXPECT_TRUE(field.attempt.revived);
}

TEST_F(ReviveTest, DecliningLeadsToTheFailedScreenAndOnToAReplay) {
    PlayLevelAfter({kRainbowForest, 3});
    ReachDangerLine();
    ASSERT_TRUE(WaitFor<ReviveDialog>());
    Tap(Button::Close);
    const LevelFailedBoard* failed = WaitFor<LevelFailedBoard>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->LevelShown(), 4);
    Tap(LevelFailedBoard::Button::Replay);
    ASSERT_TRUE(WaitFor<GameBoard>());
    // The replay's field is asked for anew; it need not be the one that reached the danger line.
    EXPECT_TRUE(autoplay::WaitUntilReady(driver, *GameBoard::Current()));
}

}  // namespace
