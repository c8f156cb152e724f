/*
 * Answers the game's NVGC calls from three ledgers, so the sign-in, the achievement steps and the
 * best score of each day outlast the run. The three calls that change an achievement meet in
 * AddSteps. Its state is not stored but worked out from the steps and from whether an entry
 * exists. signedIn_ is only reported to the game: scores and steps are kept without it.
 */
#include "desktop/stand_ins/game_services.h"

#include <fmt/core.h>

#include <algorithm>

#include "desktop/stand_ins/dialogs/list_dialog.h"
#include "engine/clock.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "game/profile/achievements.h"
#include "game/profile/player_profile.h"

namespace desktop {
namespace {

constexpr char kSignedInKey[] = "signed in";

}  // namespace

using namespace NVGC;

GameServices::GameServices(DesktopApp& app) : StandIn(app) {
    Bind(kInit, [this](Arguments) {
        // A player who signed in during an earlier run is signed in again without asking.
        if (account_.Get(kSignedInKey)) SignIn();
    });
    Bind(kSignIn, [this](Arguments) { SignIn(); });
    Bind(kIsSignedIn, [this](Arguments) { return signedIn_; });
    Bind(kSubmitScore, [this](Arguments arguments) { SubmitScore(arguments.Number(1)); });
    Bind(kShowLeaderboard, [this](Arguments) { ShowLeaderboard(); });
    // Adding zero steps still writes an entry, and having an entry is what reveals a hidden
    // achievement.
    Bind(kRevealAchievement, [this](Arguments arguments) { AddSteps(arguments.Text(0), 0); });
    Bind(kIncrementAchievement, [this](Arguments arguments) { AddSteps(arguments.Text(0), arguments.Number(1)); });
    // Asks for the full count whatever was done before; AddSteps cuts it down to what is left.
    Bind(kCompleteAchievement, [this](Arguments arguments) { AddSteps(arguments.Text(0), kServiceSteps); });
    Bind(kLoadAchievements, [this](Arguments) { engine::Post([this] { ReportAchievements(); }); });
    Bind(kShowAchievements, [this](Arguments) { engine::Post([this] { ShowAchievements(); }); });
}

void GameServices::SignIn() {
    signedIn_ = true;
    account_.Set(kSignedInKey, 1);
    // Without the underscore this is the callback to the game, not the field.
    engine::Post(signedIn);
}

void GameServices::SubmitScore(int score) {
    const engine::DateTime now = engine::LocalNow();
    // The padding gives names such as 2031-04-09, which the ledger's map sorts by date.
    const std::string today = fmt::format("{}-{:02}-{:02}", now.year, now.month, now.day);
    // A day without an entry reads as 0, so its first score must be above 0 to be kept.
    if (score > scores_.Get(today)) scores_.Set(today, score);
}

void GameServices::ShowLeaderboard() {
    std::vector<std::pair<std::string, int>> days(scores_.All().begin(), scores_.All().end());
    // Highest score first. The days arrive in the order of their names, and the stable sort keeps
    // that order among equal scores.
    std::ranges::stable_sort(days, std::greater(), [](const auto& day) { return day.second; });
    std::vector<ListDialog::Row> rows;
    rows.reserve(days.size());
    for (const auto& [date, score] : days) {
        // The size is read before the row is added, so the first row is numbered 1.
        rows.push_back({fmt::format("{}.  {}", rows.size() + 1, date), gPlayerProfile.FormatNumber(score)});
    }
    if (rows.empty()) rows.push_back({"Finish a level to post a score"});
    app_.ShowModal(std::make_unique<ListDialog>(DialogKind::Leaderboard, "Leaderboard", std::move(rows)));
}

int GameServices::Steps(AchievementId id) const {
    // The number comes from a file and may be out of range. State relies on the upper limit when
    // it tests for equality.
    return std::clamp(steps_.Get(AchievementServiceId(id)), 0, kServiceSteps);
}

int GameServices::State(AchievementId id) const {
    if (Steps(id) == kServiceSteps) return kServiceStateUnlocked;
    const bool hidden = StartsHiddenInServices(id) && !steps_.All().contains(AchievementServiceId(id));
    return hidden ? kServiceStateHidden : kServiceStateRevealed;
}

void GameServices::AddSteps(const std::string& serviceId, int steps) {
    const std::optional<AchievementId> id = FindAchievementByServiceId(serviceId);
    // An unknown id is ignored. The addition is held between zero and what is left: with 30 steps
    // to go, 50 adds 30 and -5 adds nothing.
    if (id) steps_.Set(serviceId, Steps(*id) + std::clamp(steps, 0, kServiceSteps - Steps(*id)));
}

void GameServices::ReportAchievements() {
    for (const AchievementId id : kAllAchievements) {
        achievementLoaded(AchievementServiceId(id).c_str(), Steps(id), State(id));
    }
}

void GameServices::ShowAchievements() {
    ReportAchievements();  // The game answers with the progress made since the sign-in.
    std::vector<ListDialog::Row> rows;
    for (const AchievementId id : kAllAchievements) {
        // A hidden achievement is left out of the list, so its title is not given away.
        if (State(id) == kServiceStateHidden) continue;
        rows.push_back(
            {GetAchievementInfo(id).title, fmt::format("{}%", Steps(id)), State(id) == kServiceStateUnlocked});
    }
    app_.ShowModal(std::make_unique<ListDialog>(DialogKind::Achievements, "Achievements", std::move(rows)));
}

}  // namespace desktop
