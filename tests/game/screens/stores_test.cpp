/*
 * Buys, cancels and delays purchases in the sandbox store, watches its reward videos, and checks
 * what the player is paid and how each screen closes. Screens are pushed onto a stage, which keeps
 * the message a closed screen leaves behind until ClosingMessage takes it. The sales in kSales all
 * run through the same three tests, while the others follow single screens and the ways between
 * them. The player starts without coins, so most totals can be compared directly with the amounts
 * on sale. Relaunching makes the store deliver again, which is how a double payment would come to
 * light.
 */
#include <gtest/gtest.h>

#include "desktop/stand_ins/stand_ins.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/scene/board_scene.h"
#include "framework/widgets/wait_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/options/credits_board.h"
#include "game/screens/options/options_board.h"
#include "game/screens/options/rate_dialog.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/power_up_store_board.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"
#include "game/screens/stores/reward_dialog.h"
#include "game/screens/stores/starter_pack_dialog.h"
#include "game/screens/stores/super_sale_dialog.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace {

using autoplay::Current;
using autoplay::kFramesPerSecond;
using desktop::DialogButton;
using desktop::DialogKind;
using CoinButton = CoinStoreBoard::Button;
using PowerUpButton = PowerupStoreBoard::Button;

// The whole game on the desktop's sandbox store and ads, with a player who has no coins.
class StoresTest : public testing::Test {
protected:
    StoresTest() { Relaunch(); }
    // The settings are shared by the whole process and several tests change them, so they are put
    // back for the next test.
    ~StoresTest() override {
        EXPECT_FALSE(log.Contains("MISSING"));
        engine::settings() = usualSettings;
    }

    // Quits, starts again from the same files, and has the store deliver whatever it still holds.
    void Relaunch() {
        // Each launch has its own stage, so the pointer is renewed here. One kept from before a
        // relaunch must not be used.
        stage = &autoplay::LoadGame(driver);
        if (autoplay::ShownDialog() == DialogKind::Terms) autoplay::AcceptTerms(driver);
        IAPManager::RestoreProducts(/*forced=*/true);
        // A few frames for the deliveries to reach the profile.
        driver.Step(5);
    }

    template <typename Screen>
    Screen* WaitFor() {
        return autoplay::WaitFor<Screen>(driver);
    }

    void Tap(IntCode button) { EXPECT_TRUE(autoplay::TapButton(driver, button)) << "no button " << int{button}; }
    // Needs a screen with buttons in front, since the current one is used without a check.
    static bool Offers(IntCode button) { return Current<ButtonScreen>()->ButtonCenter(button).has_value(); }

    void AnswerStore(DialogButton answer) {
        ASSERT_TRUE(driver.RunUntil([] { return autoplay::ShownDialog() == DialogKind::Purchase; }));
        autoplay::TapDialogButton(driver, answer);
        driver.Step(2);
    }

    // The notice lies over the scene as an overlay, so it can be up whatever screen is current.
    // Null if there is no overlay or it is of another kind.
    static PurchaseConfirmationDialog* Notice() {
        return dynamic_cast<PurchaseConfirmationDialog*>(Board::GetBoardScene()->LiveOverlay());
    }

    // Taps the notice away, and answers its headline.
    std::string DismissNotice() {
        // Without a notice that takes input within a second the answer is empty, which fails the
        // caller's comparison with a headline.
        if (!driver.RunUntil([] { return Notice() && Notice()->TakesInput(); }, kFramesPerSecond)) return "";
        // Copied before the tap, because the notice is gone by the time it is returned.
        const std::string headline = Notice()->Headline();
        const Point ok = Notice()->ButtonCenter(IntroDialog::Button::Ok).value();
        driver.Tap(ok.x, ok.y);
        EXPECT_TRUE(driver.RunUntil([] { return !Notice(); }));
        return headline;
    }

    void Buy(IntCode button) {
        Tap(button);
        AnswerStore(DialogButton::Accept);
        EXPECT_EQ(DismissNotice(), "Purchase");
    }

    // Takes the message off the stage, so that a later call can't see the one from an earlier
    // screen. Empty if the stage doesn't come back or the screen left no message.
    std::optional<int> ClosingMessage() {
        return WaitFor<autoplay::Stage>() ? std::exchange(stage->message, std::nullopt) : std::nullopt;
    }

    static desktop::Store& Sandbox() { return desktop::StandIns::Running()->GetStore(); }

    // Copied before the constructor's body runs, and so before a test can change anything.
    engine::Settings usualSettings = engine::settings();
    autoplay::Driver driver;
    autoplay::Stage* stage = nullptr;
    // Already listening during the first launch, which happens in the constructor's body.
    engine::LogCapture log;
    PlayerProfile& profile = gPlayerProfile;
};

// One way of spending money.
struct Sale {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    void (*open)();
    IntCode button;
    // What one purchase adds. It is also the expected total, as the player starts with nothing.
    int coins;
    int bumpers;
    // True for the offers, which close themselves with MSG_CLOSED. The coin store stays open for
    // more.
    bool closesWhenBought;
};

void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.name; }

void OpenCoinStore() { Board::Push<CoinStoreBoard>(PurchaseSource::LevelStart); }

// This much progress puts the starter pack among the store's rows.
void OpenCoinStoreInTheJungle() {
    autoplay::WinUpTo({kMysticalJungle, 7});
    OpenCoinStore();
}

const Sale kSales[] = {
    {"CoinPack", OpenCoinStore, CoinButton::Coins3300, 3300, 0, false},
    {"GoldPack", OpenCoinStore, CoinButton::GoldStarterPack, 5000, 0, false},
    {"StarterPackInTheStore", OpenCoinStoreInTheJungle, CoinButton::StarterPack, 2000, 2, false},
    {"StarterPack", [] { Board::Push<StarterPackDialog>(); }, OfferDialog::Button::Buy, 2000, 2, true},
    {"SuperSale", [] { Board::Push<SuperSaleDialog>(false); }, OfferDialog::Button::Buy, 5750, 0, true},
};

class SaleTest : public StoresTest, public testing::WithParamInterface<Sale> {
protected:
    // The relaunch asks the store for whatever it still holds. A purchase that was paid but not
    // finished there would raise the total or bring its notice up again.
    void ExpectPaidOnceEvenAfterQuitting() {
        EXPECT_EQ(profile.TokenCount(), GetParam().coins);
        Relaunch();
        EXPECT_EQ(profile.TokenCount(), GetParam().coins);
        EXPECT_EQ(profile.BumperCount(), GetParam().bumpers);
        EXPECT_FALSE(Notice());
    }
};

TEST_P(SaleTest, PaysNothingWhenCancelledAndOnceWhenBought) {
    GetParam().open();
    Tap(GetParam().button);
    AnswerStore(DialogButton::Cancel);
    EXPECT_FALSE(Notice());
    EXPECT_EQ(profile.TokenCount(), 0);

    // Bought on the same screen as the cancelled try, so cancelling must leave it in working
    // order.
    Buy(GetParam().button);
    if (GetParam().closesWhenBought) {
        EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    } else {
        EXPECT_TRUE(WaitFor<CoinStoreBoard>());
        driver.Step(kFramesPerSecond);
    }
    ExpectPaidOnceEvenAfterQuitting();
}

TEST_P(SaleTest, PaysAPendingPurchaseOnceItIsApprovedThoughTheScreenHasGone) {
    GetParam().open();
    // Has to come before the tap, as it applies to the next purchase.
    Sandbox().HoldNextPurchase();
    Tap(GetParam().button);
    AnswerStore(DialogButton::Accept);
    EXPECT_EQ(DismissNotice(), "Pending");
    EXPECT_EQ(profile.TokenCount(), 0);
    driver.Back();
    // Any message will do here, since the offers and the store close with different ones.
    EXPECT_TRUE(ClosingMessage());

    Sandbox().ApprovePendingPurchases();
    // The purchase is delivered with only the stage in front. The notice is left up, and the
    // relaunch that follows must not show it again.
    EXPECT_TRUE(driver.RunUntil(Notice));
    ExpectPaidOnceEvenAfterQuitting();
}

TEST_P(SaleTest, OpensAndClosesWithoutAStore) {
    // Switched off after the launch, so the screens meet a store that has gone away while the game
    // runs.
    engine::settings().store = engine::StoreMode::None;
    GetParam().open();
    Tap(GetParam().button);
    // The tap must leave the player neither at a purchase dialog nor behind a wait screen that
    // nothing would end.
    EXPECT_FALSE(autoplay::ShownDialog() || Current<WaitBoard>());
    driver.Back();
    EXPECT_EQ(ClosingMessage(), GetParam().closesWhenBought ? MSG_CLOSED : MSG_COIN_STORE_CLOSED);
    // These are static and outlive the screens, so each has to be cleared on closing.
    EXPECT_FALSE(CoinStoreBoard::IsShowing() || SuperSaleDialog::IsShowing() || RewardedVideo::dialogHasButton);
    EXPECT_EQ(profile.TokenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, SaleTest, testing::ValuesIn(kSales), testing::PrintToStringParamName());

TEST_F(StoresTest, EveryScreenOpensAndClosesWithoutANetworkAStoreOrAds) {
    engine::settings().network = false;
    engine::settings().store = engine::StoreMode::None;
    engine::settings().ads = engine::AdMode::None;
    // The game is launched again so that it also starts up without all three.
    Relaunch();
    autoplay::WinUpTo({kMysticalJungle, 7});
    autoplay::SkipTutorials();  // The power-up store would insist on its free steel ball first.
    const std::pair<const char*, void (*)()> screens[] = {
        {"options", [] { Board::Push<OptionsBoard>(); }},
        {"credits", [] { Board::Push<CreditsBoard>(); }},
        {"rating", [] { Board::Push<RateDialog>(true); }},
        {"achievements", [] { Board::Push<AchievementDialog>(); }},
        {"missions", [] { Board::Push<DailyMissionDialog>(0); }},
        {"coin store", OpenCoinStore},
        {"power-up store", [] { Board::Push<PowerupStoreBoard>(PurchaseSource::LevelStart); }},
        {"starter pack", [] { Board::Push<StarterPackDialog>(); }},
        {"super sale", [] { Board::Push<SuperSaleDialog>(false); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        open();
        driver.RunUntil(autoplay::ScreenIsReady);
        // Allows up to four presses, a second apart, for a screen that doesn't leave at the first
        // one.
        for (int presses = 0; presses < 4 && !Current<autoplay::Stage>(); ++presses) {
            driver.Back();
            driver.Step(kFramesPerSecond);
        }
        EXPECT_TRUE(Current<autoplay::Stage>());
    }
}

TEST_F(StoresTest, APendingPurchaseWithoutAProductOrTitleIsStillExplained) {
    OpenCoinStore();
    driver.RunUntil(autoplay::ScreenIsReady);
    // Calls the store's callback directly, with no product and so no title to look up. The text
    // then has two spaces where the title would stand.
    NVBilling::nvbillingProductPurchaseFailure(nullptr, IAPManager::kPurchasePending);
    ASSERT_TRUE(driver.RunUntil(Notice));
    EXPECT_EQ(Notice()->Text(), "Your purchase of  is pending.");
    EXPECT_EQ(DismissNotice(), "Pending");
}

TEST_F(StoresTest, TheRowsFollowWhatThePlayerHasBought) {
    OpenCoinStoreInTheJungle();
    EXPECT_FALSE(Offers(CoinButton::Coins25000) || Offers(CoinButton::Coins2150));
    Buy(CoinButton::StarterPack);
    EXPECT_TRUE(Offers(CoinButton::Coins25000) && !Offers(CoinButton::StarterPack));
    Tap(CoinButton::Ok);
    // Only waits for the store to be gone. The message itself doesn't matter here.
    ClosingMessage();

    OpenCoinStore();
    EXPECT_TRUE(Offers(CoinButton::Coins2150) && !Offers(CoinButton::Coins1000));
    Buy(CoinButton::Coins5750);
    // Reads the flag and clears it in one go, so the check after the second purchase shows that
    // buying at the full price doesn't set it again.
    EXPECT_TRUE(std::exchange(profile.purchases.salePackBought, false));
    Buy(CoinButton::Coins5750);
    EXPECT_FALSE(profile.purchases.salePackBought) << "the row is back at its full price";
    // The starter pack's 2000 and twice 5750 make 13500, so both purchases pay the same coins.
    EXPECT_EQ(profile.TokenCount(), 2000 + 2 * 5750);
}

TEST_F(StoresTest, AStarterPackBoughtAfterALossFillsTheBadgesAndGoes) {
    autoplay::WinUpTo({kMysticalJungle, 8});
    // The board stays alive beneath the coin store, so the reference is still good when the player
    // comes back.
    const auto& failed = Board::Push<LevelFailedBoard>(9, 50, false, 0);
    Tap(LevelFailedBoard::Button::StarterPack);
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());
    Buy(CoinButton::StarterPack);
    Tap(CoinButton::Ok);
    ASSERT_TRUE(WaitFor<LevelFailedBoard>());
    EXPECT_FALSE(Offers(LevelFailedBoard::Button::StarterPack));
    // Gives the badges time to catch up, as ShownStock is read from the board and not from the
    // profile.
    driver.Step(kFramesPerSecond);
    for (const PowerUp powerUp : kPowerUps) EXPECT_EQ(failed.Shop().ShownStock(powerUp), 2);
}

TEST_F(StoresTest, AVideoPaysItsGiftOnceThenCoolsDown) {
    OpenCoinStore();
    Tap(CoinButton::Video);
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(driver.RunUntil([] { return autoplay::ShownDialog() == DialogKind::RewardedVideo; }));
    autoplay::AcceptDialog(driver);
    ASSERT_TRUE(WaitFor<RewardDialog>());
    Tap(RewardDialog::Button::Ok);
    // Pressed while the dialog is on its way out, and must neither pay early nor close the store
    // beneath.
    driver.Back();
    EXPECT_EQ(profile.TokenCount(), 0) << "not before the dialog has gone out";
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());

    // The video is cooling down, so this tap opens no dialog and the store stays in front. The 100
    // coins after the relaunch are those of the first video alone.
    Tap(CoinButton::Video);
    driver.Step(5);
    EXPECT_TRUE(Current<CoinStoreBoard>() && !autoplay::ShownDialog());
    Relaunch();
    EXPECT_EQ(profile.TokenCount(), 100);
}

TEST_F(StoresTest, ApologizesWithoutAds) {
    engine::settings().ads = engine::AdMode::None;
    Relaunch();
    // That notice is an IntroDialog too, and would be taken for the apology below.
    profile.CompleteTutorial(TUT_REWARDED_ADS_NOTICE);
    OpenCoinStore();
    Tap(CoinButton::Video);
    ASSERT_TRUE(WaitFor<IntroDialog>());
    EXPECT_EQ(Current<IntroDialog>()->Headline(), "Sorry");
    Tap(IntroDialog::Button::Ok);
    Tap(CoinButton::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_COIN_STORE_CLOSED);
}

TEST_F(StoresTest, TheLargerGiftsPayTheirOwnAmountsAndCloseAsAsked) {
    Board::Push<RewardDialog>(RewardDialog::Type::Coins500);
    driver.Back();  // It is still invisible.
    Tap(RewardDialog::Button::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_DISMISSED);
    // Set on the dialog right after the push, well before it closes. It changes the closing
    // message from MSG_DISMISSED to MSG_CLOSED.
    Board::Push<RewardDialog>(RewardDialog::Type::Coins1000).popWithZero = true;
    Tap(RewardDialog::Button::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    EXPECT_EQ(profile.TokenCount(), 1500);
}

// The 500 coins wait a second, and slide in from the update in which the second runs out.
TEST_F(StoresTest, TheLargerGiftComesInAsItsWaitEnds) {
    RewardDialog& gift = Board::Push<RewardDialog>(RewardDialog::Type::Coins500);
    // Updated by hand, so that no other frames pass. With 100 ticks to the second, this leaves one
    // tick of the wait.
    gift.UpdateF(99);
    EXPECT_FALSE(gift.TakesInput());
    // One tick ends the wait and the other 40 must count towards coming in. If they were dropped,
    // the gift would not take input yet.
    gift.UpdateF(41);  // The last tick of the wait, and then enough to come in.
    EXPECT_TRUE(gift.TakesInput());
}

TEST_F(StoresTest, TheFirstVisitInsistsOnGivingOneSteelBall) {
    Board::Push<PowerupStoreBoard>(PurchaseSource::InGame);
    // Back is no way out until the free steel ball has been taken, just as Ok and Coins are
    // missing.
    driver.Back();
    ASSERT_TRUE(WaitFor<PowerupStoreBoard>());
    EXPECT_FALSE(Offers(PowerUpButton::Ok) || Offers(PowerUpButton::Coins));
    Tap(PowerUpButton::SteelBall);
    ASSERT_TRUE(WaitFor<IntroDialog>());
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<PowerupStoreBoard>());
    EXPECT_TRUE(Offers(PowerUpButton::Ok));
    EXPECT_FALSE(Offers(PowerUpButton::Bumper) || Offers(PowerUpButton::FlyingBomb));

    Relaunch();
    Board::Push<PowerupStoreBoard>(PurchaseSource::InGame);
    // The gift is given once. On this visit the ball has its price, and a player without coins is
    // led to the coin store with the stock still at 1.
    Tap(PowerUpButton::SteelBall);
    EXPECT_TRUE(WaitFor<CoinStoreBoard>());
    EXPECT_EQ(PowerUpStock(PowerUp::SteelBall), 1);
}

TEST_F(StoresTest, PowerUpsAreBoughtUntilTheCoinsRunOutAndTheCoinStoreLeadsBack) {
    autoplay::WinUpTo({kMysticalJungle, 6});
    autoplay::SkipTutorials();
    // Pays for the steel ball and the flying bomb, 900 together, and leaves 599, one coin short of
    // the bumper's 600.
    profile.IncTokens(400 + 500 + 599);
    Board::Push<PowerupStoreBoard>(PurchaseSource::TournamentInGame);
    for (const auto button : {PowerUpButton::SteelBall, PowerUpButton::FlyingBomb, PowerUpButton::Bumper}) Tap(button);
    ASSERT_TRUE(WaitFor<CoinStoreBoard>());
    EXPECT_EQ(profile.TokenCount(), 599);
    EXPECT_EQ(profile.BumperCount(), 0);

    Buy(CoinButton::Coins1000);
    Tap(CoinButton::Ok);
    ASSERT_TRUE(WaitFor<PowerupStoreBoard>());
    // The coin store came in between, yet the source the player started from has to be kept.
    EXPECT_EQ(profile.purchases.source, PurchaseSource::TournamentInGame);
    Tap(PowerUpButton::Bumper);
    Tap(PowerUpButton::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_POWERUP_STORE_CLOSED);

    Relaunch();
    // 599 and the 1000 just bought make 1599, less 600 for the bumper.
    EXPECT_EQ(profile.TokenCount(), 999);
    for (const PowerUp powerUp : kPowerUps) EXPECT_EQ(PowerUpStock(powerUp), 1);
}

}  // namespace
