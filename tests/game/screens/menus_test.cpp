/*
 * Tests start-up, the main menu, the pause menu, the ad screen, achievement banners and two
 * dialogs as a player meets them. The tests open a board, press buttons or keys through the
 * driver, then check the message the board closes with or the board that comes up next. The host
 * stands in for billing and the ad callbacks are called by hand, so the tests decide when an ad is
 * loaded or closed.
 */
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/new_consent_board.h"
#include "framework/scene/app_delegate.h"
#include "game/assets/catalogue.h"
#include "game/assets/menu_assets.h"
#include "game/playfield/model/messages.h"
#include "game/profile/progress_reports.h"
#include "game/screens/achievements/achievement_notification.h"
#include "game/screens/achievements/silver_ticket_dialog.h"
#include "game/screens/fullscreen_ad_board.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/stores/reward_dialog.h"
#include "game/zingbolt_game.h"
#include "tests/support/game_test.h"

namespace {

using autoplay::kFramesPerSecond;
using MenusTest = GameTest;

TEST_F(MenusTest, StartUpPumpsBillingOnlyOnceLoadedAndEndsOnTheMainMenu) {
    host.On(NVBilling::kProcessMessages, [](const FakeHost::Arguments&) {
        EXPECT_TRUE(Resources());
        return engine::NativeValue{};
    });
    // The fixture may have pumped billing already, so the check at the end compares with this
    // count and not with zero.
    const int pumpedBefore = host.Count(NVBilling::kProcessMessages);
    driver.Close();
    driver.Launch(std::make_unique<AppDelegate>(std::make_unique<ZingboltGame>()));

    EXPECT_TRUE(WaitFor<NewConsentBoard>());
    EXPECT_TRUE(WaitFor<MainMenuBoard>());
    EXPECT_GT(host.Count(NVBilling::kProcessMessages), pumpedBefore);
}

TEST_F(MenusTest, LoaderLeavesTheBonusWorldAndSkipsOutgrownHints) {
    autoplay::WinUpTo({2, 15});
    // Saved as the current world, the bonus world must be replaced by the loader on the next
    // launch.
    profile.SetLevelPack(kAchievementWorld);
    profile.Save();
    Relaunch();

    EXPECT_EQ(profile.LevelPack(), kMysticalJungle);
    EXPECT_TRUE(profile.TutorialCompleted(TUT_FREE_GRENADE));
    EXPECT_FALSE(profile.TutorialCompleted(TUT_REWARDED_ADS_KNOWN));
}

TEST_F(MenusTest, MainMenuQuitsOnlyWhenConfirmed) {
    Open<MainMenuBoard>(false);
    driver.Back();
    Tap(IntroDialog::Button::Close);
    ASSERT_TRUE(WaitFor<MainMenuBoard>());
    EXPECT_FALSE(driver.QuitRequested());

    driver.Back();
    Tap(IntroDialog::Button::Ok);
    EXPECT_TRUE(driver.RunUntil([this] { return driver.QuitRequested(); }));
}

TEST_F(MenusTest, PauseAnswersThePlayFieldAndIgnoresBackOnTheWayOut) {
    using Button = PauseBoard::Button;
    for (const auto& [button, message] :
         {std::pair{Button::Resume, MSG_RESUME}, {Button::Replay, MSG_REPLAY}, {Button::Levels, MSG_TO_MAP}}) {
        Open<PauseBoard>();
        Tap(button);
        // Sent while the board is already leaving; the message must still be the button's.
        driver.Back();
        EXPECT_EQ(ClosingMessage(), message);
    }
}

TEST_F(MenusTest, AdScreenHoldsItsMessageForAsLongAsAnAdRuns) {
    Board::Push<FullscreenAdBoard>(MSG_REPLAY);
    // With no ad loaded the message arrives during Push. Taking it out leaves the stage empty, so
    // the later check can tell that the second one is held back.
    EXPECT_EQ(std::exchange(stage->message, std::nullopt), MSG_REPLAY);

    AdManager::Init("game");
    AdManager::StartLoadInterstitial("unit");
    NVAdMob::admobInterstitialLoaded();
    Board::Push<FullscreenAdBoard>(MSG_TO_MAP);
    driver.Step(kFramesPerSecond);
    EXPECT_FALSE(stage->message);
    NVAdMob::admobInterstitialClosed();
    EXPECT_EQ(ClosingMessage(), MSG_TO_MAP);
}

TEST_F(MenusTest, AchievementBannersTakeTurns) {
    profile.SetLikedUs();
    ASSERT_TRUE(ReportAchievement(AchievementId::LikeUs));
    Board::AddNotification(std::make_unique<AchievementNotification>(AchievementId::SuperHot));
    EXPECT_EQ(driver.TimesPlayed("achievement"), 0);
    // The second banner waits for the first: one sound within four seconds, the second one during
    // the fifth.
    driver.Step(4 * kFramesPerSecond);
    EXPECT_EQ(driver.TimesPlayed("achievement"), 1);
    driver.Step(kFramesPerSecond);
    EXPECT_EQ(driver.TimesPlayed("achievement"), 2);
}

TEST_F(MenusTest, SilverTicketWaitsOutItsDelayAndIsHitWhereATabletDrawsIt) {
    RelaunchAsTablet();
    Board::Push<SilverTicketDialog>(100);
    driver.Back();
    const auto* dialog = WaitFor<SilverTicketDialog>();
    ASSERT_TRUE(dialog);

    const Point center = dialog->Buttons().GetTouchRect(SilverTicketDialog::Button::Close)->Center();
    const Point screenCenter{Board::mWidth / 2.0f, Board::mHeight / 2.0f};
    // On a tablet the dialog is drawn at 0.8 around the screen's centre: a button 100 to the right
    // of it appears 80 to the right, and that is where it must be hit.
    const Point drawn = screenCenter + (center - screenCenter) * 0.8f;
    driver.Tap(drawn.x, drawn.y);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);

    Open<SilverTicketDialog>(0);
    Tap(SilverTicketDialog::Button::Play);
    EXPECT_EQ(ClosingMessage(), MSG_TO_BONUS_LEVELS);
}

// The panel shrinks, but its button is placed for the whole screen and taken where it is drawn, a little smaller.
TEST_F(MenusTest, TheGiftsButtonStandsOnTheShrunkenPanelOfATablet) {
    RelaunchAsTablet();
    Open<RewardDialog>(RewardDialog::Type::Coins100);
    const PCImage& ok = *IMAGE__PERM_DIALOG_OK_BUTTON;
    // The button is drawn at 0.8 of its size around its own centre, which leaves a tenth of its
    // width free on either side: at 200 wide it would span 160, starting 20 in.
    const float left = (Board::mWidth - ok.GetWidth()) / 2.0f + 4 + 0.1f * ok.GetWidth();
    const float top = StandardPanelPosition().y + 222 + 0.1f * ok.GetHeight();
    // The top right corner, which the panel's own button, shrunk with it, would leave free.
    driver.Tap(left + 0.8f * ok.GetWidth() - 3, top + 3);
    EXPECT_EQ(ClosingMessage(), MSG_DISMISSED);
    EXPECT_EQ(profile.TokenCount(), 100);
}

}  // namespace
