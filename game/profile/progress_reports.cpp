/*
 * Passes events of the game to gPlayerProfile and queues a banner when one of them finishes a
 * mission or completes an achievement. The mission calls check that the mission is active, change
 * its figure and end in FinishIfCompleted(), which closes the mission in the profile before
 * showing it. The achievement calls meet in ReportAchievement(). While Resources() yields nothing
 * the banner is left out, but the progress still counts.
 */
#include "game/profile/progress_reports.h"

#include "game/assets/catalogue.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_notification.h"
#include "game/screens/daily/daily_mission_notification.h"

namespace {

bool FinishIfCompleted(MissionId id) {
    if (!gPlayerProfile.DailyMissionCompleted(id)) return false;
    gPlayerProfile.FinishDailyMission(id);
    if (Resources()) Board::AddNotification(std::make_unique<DailyMissionNotification>(id));
    return true;
}

}  // namespace

bool CountMission(MissionId id, int count) {
    if (!gPlayerProfile.HasActiveDailyMission(id)) return false;
    gPlayerProfile.DailyMissionIncCount(id, count);
    return FinishIfCompleted(id);
}

bool RaiseMission(MissionId id, int value) {
    if (!gPlayerProfile.HasActiveDailyMission(id)) return false;
    gPlayerProfile.DailyMissionSetMaxCount(id, value);
    return FinishIfCompleted(id);
}

bool CountMissionOnce(MissionId id, int key) {
    if (!gPlayerProfile.HasActiveDailyMission(id) || gPlayerProfile.DailyMissionHasUniqueLevel(id, key)) return false;
    // The key is stored along with the count, so a second call with it stops at the test above.
    gPlayerProfile.DailyMissionAddUniqueLevel(id, key);
    return CountMission(id);
}

bool ReportAchievement(AchievementId id, int value) {
    if (!gPlayerProfile.AchievementReached(id, value, /*toCloud=*/true)) return false;
    // The banner needs the menu pictures, which the loader may not have reached yet.
    if (Resources()) Board::AddNotification(std::make_unique<AchievementNotification>(id));
    return true;
}

bool CountAchievement(AchievementId id, int count) {
    if (!gPlayerProfile.AchievementAvailable(id)) return false;
    gPlayerProfile.IncCounter(GetAchievementInfo(id).counter, count);
    return ReportAchievement(id);
}

// Both time figures grow whatever the argument says; it only decides whether the play-time
// achievements are tested as well.
void CountSecondPlayed(bool testAchievements) {
    gPlayerProfile.IncCounter(AchievementCounter::SecondsPlayed);
    gPlayerProfile.IncTimePlayed();
    if (!testAchievements) return;
    for (const AchievementId id : kPlayTimeAchievements) ReportAchievement(id);
}
