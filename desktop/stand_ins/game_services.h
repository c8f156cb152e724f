#pragma once

#include "desktop/stand_ins/ledger.h"
#include "desktop/stand_ins/stand_in.h"

enum class AchievementId;

namespace desktop {

// Stands in for the game services with an account that lives on this computer.
class GameServices : public StandIn {
public:
    explicit GameServices(DesktopApp& app);

private:
    void SignIn();
    void SubmitScore(int score);
    void ShowLeaderboard();

    int Steps(AchievementId id) const;
    int State(AchievementId id) const;
    void AddSteps(const std::string& serviceId, int steps);
    void ReportAchievements();
    void ShowAchievements();

    Ledger account_{"local_account.txt"};
    Ledger steps_{"local_achievements.txt"};  // By service id. An achievement with an entry has been revealed.
    Ledger scores_{"local_leaderboard.txt"};  // By date: the best of that day.
    bool signedIn_ = false;
};

}  // namespace desktop
