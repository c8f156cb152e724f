/*
 * Sets up the daily rewards, the daily missions and the achievements. Each scene starts in LoadAt,
 * which loads the game, wins levels up to a given one and adds tokens. The profile is then brought
 * to the wanted state through its own calls, and the dialog is pushed last so that it reads the
 * finished state. Whether a tutorial has been completed decides if the missions open with an
 * introduction.
 */
#include "framework/bridges/net/server_time.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/daily/daily_reward_dialog.h"
#include "game/screens/intro_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/maps.h"

namespace autoplay {
namespace {

void LoadAt(Driver& driver, LevelNumber level) {
    LoadGame(driver);
    WinUpTo(level);
    gPlayerProfile.IncTokens(12450);
}

void ShowDailyReward(Driver& driver, LevelNumber level, int day, float seconds) {
    LoadAt(driver, level);
    // Replays the days before today. Each pass dates the last reward to yesterday, and all but the
    // final one then grant a reward. Day 2 grants twice and day 0 not at all, so today's reward is
    // still open when the dialog comes.
    for (int daysAgo = day; daysAgo >= 0; --daysAgo) {
        gPlayerProfile.SetLastDailyRewardDate(DayBefore(Board::GetDate()));
        if (daysAgo > 0) RewardLadder().GrantToday();
    }
    Board::Push<DailyRewardDialog>();
    // The cast drops any part of a frame.
    driver.Step(static_cast<int>(seconds * kFramesPerSecond));
}

// Two of the three are finished, and the last is under way.
void PrepareMissions(Driver& driver) {
    LoadAt(driver, {3, 10});
    gPlayerProfile.CheckForNewDailyMission();
    gPlayerProfile.FinishDailyMissionByIndex(0);
    gPlayerProfile.FinishDailyMissionByIndex(1);
    // The share runs from 0 to 1, so this stops at the first count that reaches 40 percent. It
    // counts one at a time, to stay short of finishing.
    while (gPlayerProfile.DailyMissionPercentCompletedByIndex(2) < 0.4f) {
        gPlayerProfile.DailyMissionIncCount(gPlayerProfile.DailyMissionByIndex(2), 1);
    }
}

void ShowMissionsIntro(Driver& driver) {
    PrepareMissions(driver);
    Board::Push<DailyMissionDialog>();
    // The tutorial is still open here, so an IntroDialog comes up in front of the missions.
    WaitFor<IntroDialog>(driver);
}

void ShowClaimHint(Driver& driver) {
    PrepareMissions(driver);
    // Completed beforehand, so the missions dialog itself becomes the current screen.
    gPlayerProfile.CompleteTutorial(TUT_DAILY_MISSIONS);
    Board::Push<DailyMissionDialog>();
    WaitFor<DailyMissionDialog>(driver);
}

void ShowMissions(Driver& driver) {
    ShowClaimHint(driver);
    // Rows count from 0, so the tap goes to the second mission, which PrepareMissions has
    // finished.
    TapButton(driver, DailyMissionDialog::Button::Row1);
    driver.Step(3 * kFramesPerSecond);
}

void ShowMissionBanner(Driver& driver) {
    PrepareMissions(driver);
    // Far more than the mission still needs, so it finishes and its banner appears without a
    // dialog open.
    CountMission(gPlayerProfile.DailyMissionByIndex(2), 1000000);
    driver.Step(kFramesPerSecond);
}

void ShowAchievements(Driver& driver, AchievementId row) {
    LoadAt(driver, {3, 10});
    SkipTutorials();
    EarnSilverTickets(1);
    gPlayerProfile.AchievementReached(AchievementId::OnARoll, 15, /*toCloud=*/false);
    gPlayerProfile.SetCounter(AchievementCounter::WoodDestroyed, 60);
    // Scrolled before the first step, so the list is already at the row when the dialog is seen.
    Board::Push<AchievementDialog>().ScrollToRow(row);
    WaitFor<AchievementDialog>(driver);
}

void ShowAchievementTutorial(Driver& driver) {
    // SkipTutorials is left out here, unlike in ShowAchievements, so the dialog still has its
    // tutorial to show.
    LoadAt(driver, {3, 10});
    gPlayerProfile.AchievementReached(AchievementId::SharpShooter, 250, /*toCloud=*/false);
    Board::Push<AchievementDialog>();
    WaitFor<AchievementDialog>(driver);
}

const SceneList kScenes{
    {"reward-first-day",
     [](Driver& driver) {
         ShowDailyReward(driver, {1, 3}, 0, 1.8f);
     }},
    {"reward-poof",
     [](Driver& driver) {
         ShowDailyReward(driver, {1, 3}, 2, 3.4f);
     }},
    {"reward-week-coins",
     [](Driver& driver) {
         ShowDailyReward(driver, {1, 3}, 6, 9);
     }},
    {"reward-week-power-ups",
     [](Driver& driver) {
         // Same day and moment as the scene above; the player's progress alone turns coins into
         // power-ups.
         ShowDailyReward(driver, {3, 10}, 6, 9);
     }},
    {"missions-intro", ShowMissionsIntro},
    {"missions-hint", ShowClaimHint},
    {"missions-board", ShowMissions},
    {"missions-banner", ShowMissionBanner},
    {"achievements-top", [](Driver& driver) { ShowAchievements(driver, AchievementId::OnARoll); }},
    {"achievements-like", [](Driver& driver) { ShowAchievements(driver, AchievementId::LikeUs); }},
    {"achievements-hidden", [](Driver& driver) { ShowAchievements(driver, AchievementId::LivingInABubble); }},
    {"achievements-tutorial", ShowAchievementTutorial},
};

}  // namespace
}  // namespace autoplay
