/*
 * Tests the options screen and what it leads to: volumes, sign-in, restarting the game, credits
 * and rating. Settings and progress are checked again after Relaunch, which shows what was saved
 * and not just what the screen holds. The credits are tested twice, once as a moving list under
 * the finger and once as a file parser. The last test sends taps to dialogs before they are ready.
 */
#include "engine/settings.h"
#include "framework/files/file.h"
#include "game/board_ids.h"
#include "game/screens/common/messages.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/options/credits_board.h"
#include "game/screens/options/options_board.h"
#include "game/screens/options/rate_dialog.h"
#include "game/screens/options/restart_game_dialog.h"
#include "game/screens/stores/reward_dialog.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/maps.h"

namespace {

using Button = OptionsBoard::Button;
using OptionsTest = GameTest;

TEST_F(OptionsTest, VolumesAndTheSwitchActAtOnceAndOutliveTheGameOnATablet) {
    RelaunchAsTablet();
    const OptionsBoard& options = Open<OptionsBoard>();
    const Point music = *options.ButtonCenter(Button::MusicVolume);
    driver.Press(music.x, music.y);
    driver.Move(0, music.y);
    // Checked before the release: the volume follows the knob while it is held, and a finger far
    // to the left of it gives 0.
    EXPECT_EQ(Board::GetMusicVolume(), 0);
    driver.Release(0, music.y);
    const Point sound = *options.ButtonCenter(Button::SoundVolume);
    // A tablet draws the panel at 0.8, so a distance of 158 is 126.4 on the screen.
    driver.Drag({sound.x, sound.y}, {sound.x - 0.8f * 158, sound.y});  // Half of the knob's way.
    Tap(Button::PopUpScores);
    Tap(Button::Confirm);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);

    Relaunch();
    EXPECT_EQ(Board::GetMusicVolume(), 0);
    EXPECT_NEAR(Board::GetSoundVolume(), 0.3f, 0.02f);
    EXPECT_TRUE(profile.DontShowScores());
}

TEST_F(OptionsTest, SigningInSwapsTheGameServiceButtons) {
    const OptionsBoard& options = Open<OptionsBoard>();
    // A button that is not on offer has no centre.
    EXPECT_FALSE(options.ButtonCenter(Button::Leaderboard));
    Tap(Button::SignIn);
    EXPECT_EQ(host.Count(NVGC::kSignIn), 1);
    host.Answer(NVGC::kIsSignedIn, true);
    driver.Step();
    EXPECT_FALSE(options.ButtonCenter(Button::SignIn));
    EXPECT_TRUE(options.ButtonCenter(Button::Leaderboard));
}

TEST_F(OptionsTest, RestartWipesProgressOnlyWhenConfirmedAndKeepsWhatWasPaidFor) {
    host.Answer(NVKSink::kHasConnection, false);
    autoplay::WinUpTo({2, 5});
    autoplay::EarnSilverTickets(1);
    profile.IncTokens(700);
    profile.IncBumpers(2);
    // Read after the wins and tickets, so whatever coins those paid are part of the sum that must
    // survive.
    const int coins = profile.TokenCount();
    Open<PauseBoard>();
    Tap(PauseBoard::Button::Options);
    ASSERT_TRUE(WaitFor<OptionsBoard>());
    Tap(Button::RestartGame);
    Tap(RestartGameDialog::Button::No);
    ASSERT_TRUE(WaitFor<OptionsBoard>());
    EXPECT_TRUE(profile.HasStars({2, 5}));

    Tap(Button::RestartGame);
    Tap(RestartGameDialog::Button::Yes);
    ASSERT_TRUE(WaitFor<MainMenuBoard>());
    EXPECT_FALSE(Board::BoardExists(kOptionsBoardId));
    EXPECT_FALSE(Board::BoardExists(stage));
    // Relaunched so that the wipe and the kept purchases are read from what was saved.
    Relaunch();
    EXPECT_EQ(profile.GoldStarsTotal(), 0);
    EXPECT_EQ(profile.AchievementTicketCount(), 0);
    EXPECT_EQ(profile.TokenCount(), coins);
    EXPECT_EQ(profile.BumperCount(), 2);
}

TEST_F(OptionsTest, CreditsFollowTheFingerAndLeadBackToTheOptionsOffline) {
    host.Answer(NVKSink::kHasConnection, false);
    Open<OptionsBoard>();
    Tap(Button::Credits);
    const auto* credits = WaitFor<CreditsBoard>();
    ASSERT_TRUE(credits);
    const CreditScroller& list = credits->Scroller();
    EXPECT_EQ(list.Elements().back().text, "Thank you for playing!");

    const float start = list.Position();
    driver.Press(320, 500);
    driver.Step(30);
    driver.Move(320, 400);
    // The thirty frames under a resting finger add nothing; 500 to 400 moves the list by exactly
    // 100.
    EXPECT_FLOAT_EQ(list.Position(), start - 100);
    driver.Move(320, 1100);
    EXPECT_LT(list.Position(), -500) << "dragged below the window, it goes on from its end";
    driver.Release(320, 1100);

    Tap(CreditsBoard::Button::Back);
    ASSERT_TRUE(WaitFor<OptionsBoard>());
    driver.Menu();
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
}

TEST_F(OptionsTest, CreditsFileMarksTopicsCutsLongLinesAndDropsAnUnfinishedOne) {
    const std::string path = Board::GetDataFolder() + "names.txt";
    // An opening bracket marks a topic even inside a word and is dropped from the text, while the
    // closing one stays: "Sou[nd]" becomes "Sound]". The long line is cut at 135 and its rest does
    // not become another element. The last line has no line break and is dropped.
    s3eFileOpen(path, "wb")->Write("Sou[nd]\n" + std::string(500, 'x') + "\nunfinished");
    CreditScroller list;
    CreditsBoard::AddCreditsList(path, list);

    using Kind = CreditScroller::CSElement::Kind;
    ASSERT_EQ(list.Elements().size(), 2u);
    EXPECT_EQ(list.Elements()[0].kind, Kind::Topic);
    EXPECT_EQ(list.Elements()[0].text, "Sound]");
    EXPECT_EQ(list.Elements()[1].kind, Kind::Person);
    EXPECT_EQ(list.Elements()[1].text, std::string(135, 'x'));
}

TEST_F(OptionsTest, RatingStaysOpenForMailAndOffersNoOnceItWasPutOffTwice) {
    host.Answer(NVKSink::kHasConnection, false);
    for (int prompt = 0; prompt < 2; ++prompt) {
        EXPECT_FALSE(Open<RateDialog>(true).ButtonCenter(RateDialog::Button::No));
        Tap(RateDialog::Button::EMail);
        // Writing mail leaves the dialog open, so Back is needed to close it, and that counts as
        // putting it off.
        driver.Back();
        EXPECT_EQ(ClosingMessage(), MSG_DISMISSED);
    }
    EXPECT_EQ(host.Count(NVKSink::kEMail), 2);

    engine::settings().storePage = "https://store.test/game";
    EXPECT_TRUE(Open<RateDialog>(true).ButtonCenter(RateDialog::Button::No));
    Tap(RateDialog::Button::Rate);
    EXPECT_EQ(ClosingMessage(), MSG_DISMISSED);
    // The exchange empties the shared settings again, so the address does not reach later tests,
    // and hands over the expected value.
    EXPECT_THAT(driver.Recorded().openedAddresses,
                testing::ElementsAre(std::exchange(engine::settings().storePage, {})));
}

// A tap that lands while a dialog is still coming in must not count, or it acts on a panel the player cannot read.
TEST_F(OptionsTest, DialogsTakeNoTapUntilTheyHaveComeIn) {
    host.Answer(NVKSink::kHasConnection, false);
    const ScreenLayout options("graphics/options_menu_layout_android_eu.bin", kLayoutStretchX | kLayoutCenterY);
    // Taps the button's centre before the dialog is ready, then waits; input still being taken
    // shows that the tap did not start closing it.
    const auto tapEarly = [this](ButtonScreen& dialog, IntCode button) {
        const auto at = dialog.ButtonCenter(button);
        ASSERT_TRUE(at);
        driver.Tap(at->x, at->y);
        driver.RunUntil(autoplay::ScreenIsReady);
        EXPECT_TRUE(dialog.TakesInput());
    };
    tapEarly(Board::Push<RestartGameDialog>(options), RestartGameDialog::Button::Yes);
    Tap(RestartGameDialog::Button::No);
    EXPECT_EQ(ClosingMessage(), MSG_RESTART_DECLINED);
    tapEarly(Board::Push<RateDialog>(false), RateDialog::Button::Close);
    Tap(RateDialog::Button::Close);
    EXPECT_EQ(ClosingMessage(), MSG_DISMISSED);
    const int coins = profile.TokenCount();
    tapEarly(Board::Push<RewardDialog>(RewardDialog::Type::Coins100), RewardDialog::Button::Ok);
    EXPECT_EQ(profile.TokenCount(), coins);
}

}  // namespace
