// Two achievements and a mission ask for many pops in little time.

#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

// Keeps the sum equal to the pops of all stamps in the window, so that PopsWithin need not add
// them up again.
void Stamp(PopWindow& window, int pops) {
    window.stamps.push_back({pops, gPlayerProfile.TimePlayed()});
    window.sum += pops;
}

// Drops old stamps for good, so each window must be asked with one fixed length. The oldest stand
// in front. At time 100 with 32 seconds, a stamp of 67 goes and one of 68 stays.
int PopsWithin(PopWindow& window, int seconds) {
    while (!window.stamps.empty() && window.stamps.front().time < gPlayerProfile.TimePlayed() - seconds) {
        window.sum -= window.stamps.front().pops;
        window.stamps.pop_front();
    }
    return window.sum;
}

}  // namespace

void GameBoard::CountPops(int pops) {
    gPlayerProfile.IncTotalPops(pops);
    if (tournament) TournamentManager::IncPops(pops);
}

void GameBoard::StampPops(int pops) {
    Stamp(scoring.last32Seconds, pops);
    Stamp(scoring.last92Seconds, pops);
    if (gPlayerProfile.HasActiveDailyMission(MissionId::QuickShot)) Stamp(scoring.missionPops, pops);
}

void GameBoard::CheckStamps() {
    // Starting empty again keeps the same pops from counting twice.
    if (RaiseMission(MissionId::QuickShot, PopsWithin(scoring.missionPops, 20))) scoring.missionPops = {};

    const auto report = [this](AchievementId id, int pops) {
        // Either achievement empties both windows, so one burst of pops cannot earn the two.
        if (ReportAchievement(id, pops)) scoring.last32Seconds = scoring.last92Seconds = {};
    };
    report(AchievementId::SharpShooter, PopsWithin(scoring.last32Seconds, 32));
    // Asked even while the second world is locked, which keeps old stamps from piling up. If the
    // report above has just succeeded, the window is empty and this is 0.
    const int longRun = PopsWithin(scoring.last92Seconds, 92);
    if (gPlayerProfile.TutorialCompleted(TUT_WORLD_2_UNLOCKED)) report(AchievementId::UltraSharpShooter, longRun);
}
