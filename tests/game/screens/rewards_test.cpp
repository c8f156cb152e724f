/*
 * Plays the game through a scripted driver to check that the daily reward, daily missions and
 * achievements pay the right amount exactly once. The daily tests set the device's date and the
 * server's answer together, launch the app again and compare the coins before and after. The claim
 * tests switch the connection off, finish a mission or an achievement through the profile, and
 * then tap through the dialogs as a player would. Many checks come after a relaunch, so they also
 * cover what has been saved. The date has to be set before the launch that is meant to pay.
 */
#include "framework/bridges/net/server_time.h"
#include "framework/scene/app_delegate.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/worlds/select_world_board.h"
#include "game/playfield/game_board.h"
#include "game/profile/progress_reports.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/achievements/silver_ticket_dialog.h"
#include "game/screens/common/messages.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/daily/daily_reward_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/zingbolt_game.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/maps.h"

namespace {

using autoplay::kFramesPerSecond;

class DailyRewardTest : public GameTest {
protected:
    // The player's first day, which pays nothing.
    DailyRewardTest() {
        SetDay(1);
        EXPECT_FALSE(DailyRewardDialog::ShouldShow());
        profile.Save();
    }

    // Sets the device and the server to a day of July.
    void SetDay(int day, int serverDaysAhead = 0) {
        // The server's date is plain addition, so day plus serverDaysAhead has to stay within
        // July: day 10 with -2 gives 20240708 and the answer "20240708 090000".
        driver.SetDate({.year = 2024, .month = 7, .day = day, .hour = 9});
        const int serverDate = 20240700 + day + serverDaysAhead;
        http.Answer("datetime.php", std::to_string(serverDate) + " 090000");
        // A date fetched earlier may still be held, so the fetch is repeated until the new one has
        // arrived.
        EXPECT_TRUE(driver.RunUntil([serverDate] {
            if (GetServerDate() == serverDate) return true;
            FetchServerDateAndTime();
            return false;
        }));
    }

    void QuitAndLaunch() {
        driver.Close();
        driver.Launch(std::make_unique<AppDelegate>(std::make_unique<ZingboltGame>()));
    }

    // The coins that a launch on that day pays.
    int Collect(int day) {
        // Read before the relaunch, so the difference covers everything that was paid up to the
        // main menu.
        const int before = profile.TokenCount();
        Relaunch();
        SetDay(day);
        profile.CheckForNewDailyMission();  // Their dialog would come first.
        QuitAndLaunch();
        EXPECT_TRUE(WaitFor<DailyRewardDialog>()) << "day " << day;
        Tap(DailyRewardDialog::Button::Ok);
        EXPECT_TRUE(WaitFor<MainMenuBoard>());
        return profile.TokenCount() - before;
    }
};

TEST_F(DailyRewardTest, ClimbsForAWeekThenWrapsAndASkippedDayStartsAgain) {
    std::vector<int> paid;
    // Days 2 to 8 climb the seven steps from 100 to 1000, and days 9 and 10 begin again with 100
    // and 150. Day 11 is left out, so day 12 pays 100 instead of 250.
    for (const int day : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) paid.push_back(Collect(day));
    EXPECT_THAT(paid, testing::ElementsAre(100, 150, 250, 450, 550, 650, 1000, 100, 150, 100));
}

TEST_F(DailyRewardTest, PowerUpsFollowProgressButPastDaysStayAsTheyWereGiven) {
    // Starts the ladder at its fourth step, which is why day 2 pays 450 here and not 100.
    profile.SetExtraData(ExtraSlot::RewardDay, 3);
    profile.Save();
    EXPECT_EQ(Collect(2), 450);
    autoplay::WinUpTo({2, 4});
    // Collect begins with a relaunch, so the progress has to be saved before it.
    profile.Save();
    const Powerups before = profile.powerups;
    EXPECT_EQ(Collect(3), 550);
    // The sixth step paid 650 coins without progress. Now it pays 50, and power-ups make up the
    // rest.
    EXPECT_EQ(Collect(4), 50);

    Relaunch();
    SetDay(5);
    const RewardLadder ladder;
    EXPECT_TRUE(ladder.RewardOf(3).powerUps.empty());
    EXPECT_THAT(ladder.RewardOf(5).powerUps, testing::ElementsAre(PowerUp::Bumper));
    const int coins = profile.TokenCount();
    // Ok is not tapped this time: the coins are already there once the dialog is open.
    Open<DailyRewardDialog>();
    EXPECT_EQ(profile.TokenCount(), coins + 100);
    // Counted from before day 3, so these are the power-ups of three rewards together.
    EXPECT_EQ(profile.powerups.bumpers, before.bumpers + 2);
    EXPECT_EQ(profile.powerups.steelBalls, before.steelBalls + 1);
    EXPECT_EQ(profile.powerups.grenades, before.grenades);
}

TEST_F(DailyRewardTest, IsDeafWhileInvisibleAndAQuitNeverPaysTwice) {
    SetDay(2);
    const int before = profile.TokenCount();
    const auto& dialog = Board::Push<DailyRewardDialog>();
    // The button has its place from the moment of the push, so the tap lands on it while the
    // dialog still can't be seen.
    const Point ok = *dialog.ButtonCenter(DailyRewardDialog::Button::Ok);
    driver.Tap(ok.x, ok.y);
    driver.Back();
    driver.Menu();
    // Long enough for a tap or key that was merely held back to close the dialog after all.
    driver.Step(8 * kFramesPerSecond);
    EXPECT_TRUE(autoplay::Current<DailyRewardDialog>());

    // Quits without Ok. The next launch goes straight to the main menu, and the 100 coins have
    // been paid once.
    QuitAndLaunch();
    EXPECT_TRUE(WaitFor<MainMenuBoard>());
    EXPECT_EQ(profile.TokenCount(), before + 100);
}

TEST_F(DailyRewardTest, TheServerIsAskedTheDateOnceAtStartAndAgainOnEveryReturn) {
    const auto asked = [&] { return http.Requests("datetime.php").size(); };
    // The fixture's own SetDay has already asked for the date, so requests are counted from here.
    const std::size_t before = asked();
    QuitAndLaunch();
    EXPECT_TRUE(driver.RunUntil([&] { return asked() == before + 1; }));
    // One more second, in which a second request would show up.
    driver.Step(kFramesPerSecond);
    EXPECT_EQ(asked(), before + 1);

    driver.Background();
    driver.Foreground();
    EXPECT_TRUE(driver.RunUntil([&] { return asked() == before + 2; }));
}

TEST_F(DailyRewardTest, NeedsAServerDateWithinADayOfTheDevice) {
    // Against device day 10 the server says the 8th, 9th, 12th and 11th. The expected answer flips
    // at each step, so a result left over from the step before would fail.
    for (const auto& [ahead, due] : {std::pair{-2, false}, {-1, true}, {2, false}, {1, true}}) {
        SetDay(10, ahead);
        EXPECT_EQ(DailyRewardDialog::ShouldShow(), due) << ahead;
    }
    // The last pair left the reward due, so it is the lost connection that holds it back after the
    // relaunch.
    host.Answer(NVKSink::kHasConnection, false);
    Relaunch();
    driver.Step(kFramesPerSecond);
    EXPECT_FALSE(DailyRewardDialog::ShouldShow());
}

TEST_F(DailyRewardTest, WaitsWhileTheMainMenuFadesOutToQuit) {
    Open<MainMenuBoard>(false);
    driver.Back();
    Tap(IntroDialog::Button::Ok);
    // Only now does the reward fall due, with the quit already confirmed. Done any earlier, the
    // dialog could rightly have come up over the menu.
    SetDay(2);
    EXPECT_TRUE(driver.RunUntil([this] { return driver.QuitRequested(); }));
    EXPECT_FALSE(autoplay::Current<DailyRewardDialog>());
}

// All of these run without a network.
class ClaimTest : public GameTest {
protected:
    ClaimTest() {
        host.Answer(NVKSink::kHasConnection, false);
        autoplay::WinUpTo({3, 1});
    }

    // A row that is scrolled out of view has no center. The assertion then leaves only this
    // helper, and the test carries on with its next line.
    void TapRow(const AchievementDialog& dialog, AchievementId id) {
        const std::optional<Point> center = dialog.RowCenter(id);
        ASSERT_TRUE(center);
        driver.Tap(center->x, center->y);
    }
};

TEST_F(ClaimTest, AMissionIsAnnouncedPointedOutAndPaysOnce) {
    using Button = DailyMissionDialog::Button;
    ASSERT_TRUE(profile.CheckForNewDailyMission());
    const int before = profile.TokenCount();
    // Index 1 is the second mission, the one that Row2 claims.
    const int reward = profile.DailyMissionGetRewardByIndex(1);
    Board::Push<DailyMissionDialog>();
    ASSERT_TRUE(WaitFor<IntroDialog>());
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<DailyMissionDialog>());
    // The mission isn't finished yet, so this tap must not pay.
    Tap(Button::Row2);
    Tap(Button::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_DAILY_MISSIONS_CLOSED);
    EXPECT_EQ(profile.TokenCount(), before);

    // The test doesn't look at what the mission asks for, and simply counts far more than it
    // needs.
    ASSERT_TRUE(CountMission(profile.DailyMissionByIndex(1), 10'000'000));
    driver.Step(10);
    EXPECT_TRUE(driver.Drew("daily_missions_icons"));
    const auto& dialog = Open<DailyMissionDialog>();
    // With a reward waiting there is no Ok button, and Back doesn't close the dialog either.
    // Claiming brings the button back.
    driver.Back();
    EXPECT_FALSE(dialog.ButtonCenter(Button::Ok));
    Tap(Button::Row2);
    // The second tap must not pay again, which the coin count after the relaunch shows.
    Tap(Button::Row2);
    EXPECT_TRUE(dialog.ButtonCenter(Button::Ok));

    Relaunch();
    EXPECT_EQ(profile.TokenCount(), before + reward);
    EXPECT_FALSE(DailyMissionDialog::Claimable());
}

TEST_F(ClaimTest, TheFirstAchievementMustBeClaimedAndItsTicketOpensABonusLevel) {
    const AchievementId id = AchievementId::SharpShooter;
    ASSERT_TRUE(ReportAchievement(id, 250));
    // Read after the achievement is reported, so the difference is what the claim alone pays.
    const int before = profile.TokenCount();
    const auto& dialog = Open<AchievementDialog>();
    // Neither Back nor a drag gets the player away from the row that has to be claimed.
    driver.Back();
    driver.Drag({320, 700}, {320, 400});
    ASSERT_EQ(dialog.Highlighted(), id);
    TapRow(dialog, id);
    ASSERT_TRUE(WaitFor<SilverTicketDialog>());
    Tap(SilverTicketDialog::Button::Play);
    EXPECT_EQ(ClosingMessage(), MSG_TO_BONUS_LEVELS);

    Relaunch();
    auto& again = Open<AchievementDialog>();
    // Nothing is pointed out on this visit, so the row has to be brought into view before TapRow
    // can find it. Tapping it again adds neither coins nor a ticket.
    again.ScrollToRow(id);
    TapRow(again, id);
    EXPECT_EQ(profile.TokenCount(), before + profile.AchievementReward(id));
    EXPECT_EQ(profile.AchievementTicketCount(), 1);
    Tap(AchievementDialog::Button::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);

    autoplay::SkipTutorials();
    profile.CheckForNewDailyMission();
    Board::SetBoard<MapBoard>(MapBoard::kBonusMap, false);
    ASSERT_TRUE(autoplay::TapDot(driver, 1));
    // Tapping the first dot spends the one ticket and unlocks one bonus level.
    EXPECT_TRUE(driver.RunUntil([this] { return profile.AchievementLevelsUnlocked() == 1; }));
    EXPECT_EQ(profile.AchievementTicketCount(), 0);
}

// From a world's map, or else from the world selection.
class SilverTicketTest : public ClaimTest, public testing::WithParamInterface<bool> {};

TEST_P(SilverTicketTest, LeadsFromTheClaimAllTheWayIntoABonusLevel) {
    autoplay::SkipTutorials();
    // Has to follow SkipTutorials, which would otherwise skip this hint as well.
    profile.ResetTutorial(TUT_ACHIEVEMENT_CLAIM);
    profile.SetExtraData(ExtraSlot::StarterPackBought, 1);  // Or it would be offered on the way.
    profile.CheckForNewDailyMission();
    ASSERT_TRUE(ReportAchievement(AchievementId::SharpShooter, 250));
    if (GetParam()) {
        const auto& map = Board::SetBoard<MapBoard>(kIceyHills + 1, false);
        ASSERT_TRUE(WaitFor<IntroDialog>()) << "a hint points at the button";
        // The hint is in front at this point, so the map itself is asked where its button is.
        const Point button = map.ButtonCenter(CornerButton::Achievements).value();
        driver.Tap(button.x, button.y);
    } else {
        Board::SetBoard<SelectWorldBoard>(/*fromMenu=*/true);
        Tap(CornerButton::Achievements);
    }
    const auto* list = WaitFor<AchievementDialog>();
    ASSERT_TRUE(list && list->Highlighted());
    TapRow(*list, *list->Highlighted());
    ASSERT_TRUE(WaitFor<SilverTicketDialog>());
    Tap(SilverTicketDialog::Button::Play);
    // The world is checked too, because one of the two routes starts on a MapBoard and the type
    // alone would match at once.
    ASSERT_TRUE(driver.RunUntil(
        [] { return autoplay::Current<MapBoard>() && autoplay::Current<MapBoard>()->World() == kAchievementWorld; },
        20 * kFramesPerSecond));

    ASSERT_TRUE(autoplay::TapDot(driver, 1));
    EXPECT_EQ(profile.AchievementTicketCount(), 0);
    ASSERT_TRUE(WaitFor<AchWorldDialogBoard>());
    Tap(LevelStartDialog::Button::Play);
    ASSERT_TRUE(WaitFor<GameBoard>());
    // Dot 1 on the map stands for index 0 in the profile's list of bonus levels.
    EXPECT_EQ(std::pair(profile.LevelPack(), profile.Level()),
              std::pair(int{kAchievementWorld}, profile.AchievementLevel(0)));
}

INSTANTIATE_TEST_SUITE_P(Claims, SilverTicketTest, testing::Bool());

TEST_F(ClaimTest, ADragScrollsTheListWithoutClaiming) {
    // Otherwise the list would hold the player to the claim and not scroll.
    profile.CompleteTutorial(TUT_ACHIEVEMENT_CLAIM);
    ASSERT_TRUE(ReportAchievement(AchievementId::OnARoll, 15));
    const auto& dialog = Open<AchievementDialog>();
    const Point row = *dialog.RowCenter(AchievementId::OnARoll);
    driver.Drag({row.x, row.y}, {row.x, row.y - 200});
    driver.Step(2 * kFramesPerSecond);
    // The row has no center any more, so the list did move, and the press that began on the row
    // did not count as a tap.
    EXPECT_FALSE(dialog.RowCenter(AchievementId::OnARoll));
    EXPECT_FALSE(profile.AchievementClaimed(AchievementId::OnARoll));
}

TEST_F(ClaimTest, ComingBackFromTheSocialPageBringsItsRowIntoView) {
    auto& dialog = Open<AchievementDialog>();
    dialog.ScrollToRow(AchievementId::LikeUs);
    const Point row = *dialog.RowCenter(AchievementId::LikeUs);
    driver.Press(row.x, row.y);
    driver.Release(row.x, row.y);
    // Scrolls away first, so that only the return to the app can bring the row back.
    dialog.ScrollToRow(AchievementId::BossBeater);
    driver.Background();
    driver.Foreground();
    driver.Step();
    EXPECT_EQ(dialog.Highlighted(), AchievementId::LikeUs);
    TapRow(dialog, AchievementId::LikeUs);
    EXPECT_TRUE(profile.AchievementClaimed(AchievementId::LikeUs));
}

}  // namespace
