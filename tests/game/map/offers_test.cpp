// The videos, sales and tickets that the world selection, the maps and the level-start dialogs offer.

#include "framework/bridges/ad_manager.h"
#include "framework/scene/board_scene.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/dialogs/dialog_board.h"
#include "game/map/scene/map_scene.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/tournament_manager.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"
#include "game/screens/stores/reward_dialog.h"
#include "game/screens/stores/starter_pack_dialog.h"
#include "tests/support/online_game_test.h"
#include "tools/autoplay/maps.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace {

using autoplay::Current;
using autoplay::Driver;
using autoplay::kFramesPerSecond;
using desktop::DialogKind;
using StartButton = LevelStartDialog::Button;

// On the desktop's sandbox store and ads.
class OffersTest : public testing::Test {
protected:
    OffersTest() {
        autoplay::LoadGame(driver);
        autoplay::AcceptTerms(driver);
        driver.Step(kFramesPerSecond);
    }
    // Runs before the members are destroyed, so the log still holds what the whole test wrote.
    ~OffersTest() override { EXPECT_FALSE(log.Contains("MISSING")); }

    // Records a missing button as a failure but lets the test go on, so what follows may fail as
    // well.
    void Tap(IntCode button) { EXPECT_TRUE(autoplay::TapButton(driver, button)) << "no button " << int{button}; }

    // Whether the screen is on top and takes input again, and still does a second later.
    bool ComesBackTo(const Board* screen) {
        const auto isBack = [screen] { return Board::GetTopBoard() == screen && autoplay::ScreenIsReady(); };
        if (!driver.RunUntil(isBack)) return false;
        // A dialog that opens a little late would pass the first check, so the second one is made
        // after a second has gone by.
        driver.Step(kFramesPerSecond);
        return isBack();
    }

    // Waits for the right kind before accepting, so that another dialog is not accepted by
    // mistake.
    bool Accept(DialogKind kind) {
        return driver.RunUntil([kind] { return autoplay::ShownDialog() == kind; }) && autoplay::AcceptDialog(driver);
    }

    Driver driver;
    engine::LogCapture log;
    // Refers to the global profile that the screens use too, so a change here reaches them at
    // once.
    PlayerProfile& profile = gPlayerProfile;
};

void OpenWorlds(Driver& driver) {
    Board::SetBoard<SelectWorldBoard>(/*fromMenu=*/true);
    autoplay::WaitFor<SelectWorldBoard>(driver);
}

void OpenMap(Driver& driver) {
    // The map board takes its world counted one higher than the profile stores it.
    Board::SetBoard<MapBoard>(gPlayerProfile.LevelPack() + 1, /*centreOnNextLevel=*/false);
    autoplay::WaitFor<MapBoard>(driver);
}

void OpenLevelStart(Driver& driver) {
    OpenMap(driver);
    driver.Step(2 * kFramesPerSecond);  // The dialog offers a video only if the map has one loaded.
    autoplay::TapDot(driver, 1);
    autoplay::WaitFor<DialogBoard>(driver);
}

// The level pack has to be set before OpenMap, which reads it to choose the world.
void OpenBonusLevelStart(Driver& driver) {
    autoplay::EarnSilverTickets(1);
    gPlayerProfile.SetLevelPack(kAchievementWorld);
    OpenMap(driver);
    autoplay::TapDot(driver, 1);
    autoplay::WaitFor<AchWorldDialogBoard>(driver);
}

// One screen that offers a video: how to reach it and which button to tap. The name becomes the
// end of the test's name, so it must be unique and hold only characters that GoogleTest accepts
// there.
struct VideoPlace {
    const char* name;
    void (*open)(Driver&);
    IntCode button;
};

class VideoTest : public OffersTest, public testing::WithParamInterface<VideoPlace> {};

// Goes through the offer three times: once turned down at the notice, once straight to the video,
// and once through the notice to the video. Only the last two pay, 100 coins each, which gives the
// 200 at the end.
TEST_P(VideoTest, PaysOnceAndThenCoolsDown) {
    autoplay::ReachQuietly({kRainbowForest, 19});
    OpenMap(driver);  // Which loads the video.
    GetParam().open(driver);
    const Board* screen = Board::GetTopBoard();
    const int coins = profile.TokenCount();

    // Makes the notice due again. Closing it must lead back without a video, and the coin count at
    // the end would show a reward paid here.
    profile.ResetTutorial(TUT_REWARDED_ADS_NOTICE);
    Tap(GetParam().button);
    ASSERT_TRUE(autoplay::WaitFor<IntroDialog>(driver));
    Tap(IntroDialog::Button::Close);
    ASSERT_TRUE(ComesBackTo(screen));

    // In the first pass the notice has just been seen, so the button goes straight to the video.
    // The second pass resets it, and its Ok button must lead to the same video.
    for (const bool explained : {true, false}) {
        if (!explained) profile.ResetTutorial(TUT_REWARDED_ADS_NOTICE);
        Tap(GetParam().button);
        if (!explained) Tap(IntroDialog::Button::Ok);
        ASSERT_TRUE(Accept(DialogKind::RewardedVideo)) << "explained " << explained;
        ASSERT_TRUE(autoplay::WaitFor<RewardDialog>(driver));
        Tap(RewardDialog::Button::Ok);
        ASSERT_TRUE(ComesBackTo(screen));

        // Straight after a reward the button can still be tapped, but it must bring up no dialog.
        Tap(GetParam().button);
        EXPECT_TRUE(ComesBackTo(screen) && !autoplay::ShownDialog());
        // The clock moves before the next video is requested, so that the second pass finds the
        // wait over and a video loaded.
        driver.AdvanceClock(std::chrono::minutes(10));
        AdManager::StartLoadRewardedAd("");  // As the next map or coin store would.
        driver.Step(2 * kFramesPerSecond);
    }
    EXPECT_EQ(profile.TokenCount(), coins + 200);
}

// The empty first argument leaves the test names without a prefix, as in
// VideoTest.PaysOnceAndThenCoolsDown/Worlds.
INSTANTIATE_TEST_SUITE_P(, VideoTest,
                         testing::Values(VideoPlace{"Worlds", OpenWorlds, CornerButton::Video},
                                         VideoPlace{"Map", OpenMap, CornerButton::Video},
                                         VideoPlace{"LevelStart", OpenLevelStart, StartButton::Video},
                                         VideoPlace{"BonusLevelStart", OpenBonusLevelStart, StartButton::Video}),
                         [](const auto& test) { return test.param.name; });

// Some closing messages send the player away from a map, and others would start a level.
TEST_F(OffersTest, EveryCornerDialogLeadsBackAndTheSaleButtonGoesWithTheSale) {
    // Each pass sets up its progress and sale anew, because the pass before ended by letting the
    // sale run out.
    for (const auto open : {OpenWorlds, OpenMap}) {
        autoplay::ReachQuietly({kMysticalJungle, 8});  // The first sale ends on another day.
        autoplay::StartSuperSale();
        open(driver);
        auto* screen = Current<ButtonScreen>();
        for (const CornerButton button :
             {CornerButton::Sale, CornerButton::Options, CornerButton::Missions, CornerButton::Achievements}) {
            SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(button));
            Tap(button);
            // The screen must really have changed before going back, or the back press would act
            // on the screen under test itself.
            ASSERT_TRUE(driver.RunUntil([&] { return Board::GetTopBoard() != screen && autoplay::ScreenIsReady(); }));
            driver.Back();
            ASSERT_TRUE(ComesBackTo(screen));
        }
        // Moves the clock by exactly the time left, so a single frame later the sale button must
        // be gone.
        driver.AdvanceClock(std::chrono::milliseconds(profile.SuperSaleOfferTimeLeft()));
        driver.Step();
        EXPECT_FALSE(screen->ButtonCenter(CornerButton::Sale));
    }
}

TEST_F(OffersTest, TheStarterPackIsOfferedOnceAndItsPowerUpsFlyToThePlayButton) {
    autoplay::ReachQuietly({kMysticalJungle, 8});
    OpenMap(driver);
    // Declining comes first, since it must leave the stock and the button as they were. Buying
    // then adds two bumpers and removes the button.
    for (const bool buy : {false, true}) {
        // Clears the mark of an earlier offer, without which the second pass would not see the
        // pack offered by itself.
        profile.SetExtraData(ExtraSlot::StarterPackOffered, 0);
        autoplay::TapDot(driver, 9);
        // Taken before the pack opens on top, so that the later checks look at the dialog
        // underneath.
        auto* dialog = Current<DialogBoard>();
        ASSERT_TRUE(dialog && autoplay::WaitFor<StarterPackDialog>(driver));
        const int bumpers = profile.BumperCount();
        Tap(buy ? OfferDialog::Button::Buy : OfferDialog::Button::Close);
        if (buy) {
            ASSERT_TRUE(Accept(DialogKind::Purchase));
            driver.Step(kFramesPerSecond);
            // The thanks lie in the scene's overlay and are not the top board, so the button is
            // found through the overlay and tapped by position.
            auto& thanks = dynamic_cast<PurchaseConfirmationDialog&>(*Board::GetBoardScene()->LiveOverlay());
            const Point ok = thanks.ButtonCenter(IntroDialog::Button::Ok).value();
            driver.Tap(ok.x, ok.y);
        }
        ASSERT_TRUE(ComesBackTo(dialog));
        // Reads the number that the shop displays, not the profile's, so it also covers the update
        // after the bumpers arrive.
        EXPECT_EQ(dialog->Shop().ShownStock(PowerUp::Bumper), bumpers + (buy ? 2 : 0));
        EXPECT_EQ(dialog->ButtonCenter(StartButton::StarterPack).has_value(), !buy);
        Tap(StartButton::Close);
    }
}

using GoldTicketTest = OnlineGameTest;

TEST_F(GoldTicketTest, TheShortcutLeadsFromTheBonusMapToAMarkedLevel) {
    autoplay::ReachQuietly({kIceyHills, 20});
    // Called for its side effect, so the result is dropped. GetNextTicketLevel needs the drawn
    // levels.
    TournamentManager::ShouldPromoteNewContest();  // Draws the ticket levels.
    int world = 0;
    int index = 0;
    ASSERT_TRUE(TournamentManager::GetNextTicketLevel(&world, &index));
    profile.SetLevelPack(kAchievementWorld);
    OpenMap(driver);

    // Hands the map the message that a closing dialog would send, without opening one.
    Current<MapBoard>()->Popped(MSG_TO_TICKET_LEVEL);
    // The way leads through the world selection, so waiting for it first makes sure that the map
    // found next is a new one and not the bonus map.
    ASSERT_TRUE(driver.RunUntil(Current<SelectWorldBoard>));
    const MapBoard* map = WaitFor<MapBoard>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->World(), world);
    // The level index counts from 0 and the dots from 1, so index 4 is dot 5.
    EXPECT_TRUE(map->Scene().camera.View().Contains(ToPoint(map->Scene().dots.Find(index + 1)->foot)));
    EXPECT_TRUE(map->Scene().dots.Find(index + 1)->ticket);
    // The marked dots on this one map must make up the full number needed to join.
    EXPECT_EQ(std::ranges::count_if(map->Scene().dots.All(), &LevelDot::ticket), TournamentManager::kTicketsToJoin);
}

}  // namespace
