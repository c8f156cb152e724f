/*
 * Keeps the rules of a contest that need no network: its levels and countdowns, the player's best
 * results and the prizes. The static methods share one global state, whose contest half comes from
 * the server's answer and whose player half goes to a file. Level lookups turn a world and level
 * into a place 0..6, and that place indexes the contest's levels and the player's bests alike.
 * Recording a score or stars changes memory only, so it lasts beyond the session only if
 * SavePlayerStats is called later.
 */
#include "game/online/tournament_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.h"
#include "framework/bridges/analytics.h"
#include "framework/util/saturating.h"
#include "framework/util/time_units.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_state.h"
#include "game/profile/player_profile.h"

TournamentState gTournament;

namespace {

using Prize = TournamentManager::Prize;

// The first entry is tier 1. Kinds that an entry doesn't name are zero, so tier 5 gives one ticket
// and one grenade but no coins.
constexpr Prize kPrizes[] = {
    {.tickets = 3, .grenades = 5, .bumpers = 5, .steelBalls = 5, .coins = 2500},
    {.tickets = 3, .grenades = 3, .bumpers = 3, .steelBalls = 3, .coins = 1500},
    {.tickets = 3, .grenades = 2, .bumpers = 2, .steelBalls = 2, .coins = 1000},
    {.tickets = 2, .bumpers = 1, .steelBalls = 1, .coins = 500},
    {.tickets = 1, .grenades = 1},
    {.tickets = 1, .coins = 250},
};

// These references stay valid through Reset, because it assigns new contents to the same object.
ContestInfo& sContest = gTournament.contest;
TournamentPlayer& sPlayer = gTournament.player;

bool IsContestIndex(int index) { return index >= 0 && index < TournamentManager::kContestLevels; }

// The result turns negative once the moment has passed. GetContestStart and GetContestEnd pass
// that on, while CountdownTo raises it to zero for display.
bool SecondsUntil(std::optional<std::int64_t> time, int* seconds) {
    if (!time) return false;
    *seconds = Saturate(*time - engine::WallClockSeconds());
    return true;
}

bool CountdownTo(std::optional<std::int64_t> time, int* hours, int* minutes, int* seconds) {
    int left = 0;
    if (!SecondsUntil(time, &left)) return false;
    HoursMinutesSeconds::Of(std::max(left, 0)).CopyTo(hours, minutes, seconds);
    return true;
}

// Tickets, shots and playing time stay. Nothing is saved here; both callers do that afterwards.
void LeaveContest() {
    sPlayer.joinedContest = 0;
    sPlayer.bestScores = {};
    sPlayer.bestStars = {};
    // A late "finished" would bring up the results of a contest that the player is no longer in.
    CancelContestStateRequest();
}

// Tickets belong to the tournament's own file and the other kinds to the profile, which is why
// GrantPrizeAndZap saves both.
void Grant(const Prize& prize) {
    Increase(sPlayer.tickets, prize.tickets);
    if (prize.grenades > 0) gPlayerProfile.IncGrenades(prize.grenades);
    if (prize.bumpers > 0) gPlayerProfile.IncBumpers(prize.bumpers);
    if (prize.steelBalls > 0) gPlayerProfile.IncSteelBalls(prize.steelBalls);
    if (prize.coins > 0) gPlayerProfile.IncTokens(prize.coins);
}

void ReportPrize(const Prize& prize, int tier) {
    int world = 0;
    int level = 0;
    gPlayerProfile.MaxWorldAndLevelReached(world, level);

    const auto report = [&](int Prize::*kind, const char* name, const char* code) {
        const int amount = prize.*kind;
        // Tier 6, for instance, reports its 250 coins and nothing else; its ticket is not among
        // the kinds passed to this lambda.
        if (amount == 0) return;
        IwAnalytics::SendResourceGained("reward", fmt::format("tm_{}_reward{}", name, tier).c_str(), name, amount);
        const std::string reason = fmt::format("TM {} REWARD {}", code, tier);
        // Coins are reported with their amount, the other kinds here only as collected.
        if (kind == &Prize::coins) {
            DDNAHelper::VirtualCurrencyReward(world, level + 1, reason.c_str(), code, amount);
        } else {
            DDNAHelper::PowerupCollected(world, level + 1, reason.c_str(), code);
        }
    };
    report(&Prize::coins, "coin", "COIN");
    report(&Prize::grenades, "grenade", "GRENADE");
    report(&Prize::bumpers, "bumper", "BUMPER");
    report(&Prize::steelBalls, "steelball", "STEELBALL");
}

}  // namespace

// The order matters: Reset would wipe anything loaded, and the random name must exist before
// loading, because a missing file is created at once from what is in memory.
void TournamentManager::Init() {
    Reset();
    SetRandomPlayerNameAndImage();
    LoadPlayerStats();
}

void TournamentManager::Reset() { gTournament = {}; }

void TournamentManager::PlayerProfileZapped() {
    LeaveContest();
    DismissResults();
    // Forgetting the last promotion lets a contest that is still running be promoted again to the
    // fresh profile.
    sPlayer.lastPromotedContest = 0;
    sPlayer.nickname.clear();
    SavePlayerStats();
}

bool TournamentManager::TournamentsAvailable() { return gPlayerProfile.LevelReached(kMysticalJungle, 1); }

int TournamentManager::GetContest() { return sContest.number; }

int TournamentManager::GetContestState() { return sContest.state; }

int TournamentManager::GetPlayerContest() { return sPlayer.joinedContest; }

int TournamentManager::GetContestWorld(int index) { return IsContestIndex(index) ? sContest.levels[index].world : -1; }

int TournamentManager::GetContestLevel(int index) { return IsContestIndex(index) ? sContest.levels[index].level : -1; }

// A wrong index arrives as -1 from both getters and fails the test on the level at the latest. The
// world is checked before it is used to ask for a level count.
bool TournamentManager::ContestLevelPlayable(int index) {
    const int world = GetContestWorld(index);
    const int level = GetContestLevel(index);
    return IsWorld(world) && level >= 0 && level < gPlayerProfile.LevelCount(world);
}

bool TournamentManager::ContestLevel(int world, int level) { return ContestLevelIndex(world, level) >= 0; }

// A level that the contest holds twice is found at its first place, so its score is stored, and
// later summed, only once.
int TournamentManager::ContestLevelIndex(int world, int level) {
    const auto found = std::ranges::find(sContest.levels, WorldLevel{world, level});
    return found == sContest.levels.end() ? -1 : static_cast<int>(found - sContest.levels.begin());
}

bool TournamentManager::GetContestStart(int* seconds) { return SecondsUntil(sContest.startTime, seconds); }

bool TournamentManager::GetContestEnd(int* seconds) { return SecondsUntil(sContest.endTime, seconds); }

bool TournamentManager::GetContestStartHMS(int* hours, int* minutes, int* seconds) {
    return CountdownTo(sContest.startTime, hours, minutes, seconds);
}

bool TournamentManager::GetContestEndHMS(int* hours, int* minutes, int* seconds) {
    return CountdownTo(sContest.endTime, hours, minutes, seconds);
}

bool TournamentManager::ShouldPromoteNewContest() {
    // The number of the last promoted contest is saved below, so a restart doesn't promote the
    // same contest again.
    if (!ContestRunning() || sPlayer.lastPromotedContest == sContest.number) return false;
    GenerateTicketLevels(/*force=*/true);
    sPlayer.lastPromotedContest = sContest.number;
    if (sPlayer.tickets < kTicketsToJoin) gPlayerProfile.ResetTutorial(TUT_TOURNAMENT_ALL_TICKETS);
    SavePlayerStats();
    return true;
}

bool TournamentManager::SetScore(int world, int level, int score) {
    const int index = ContestLevelIndex(world, level);
    // Equalling the best is not a new best: with 500 stored, another 500 returns false.
    if (index < 0 || score <= sPlayer.bestScores[index]) return false;
    sPlayer.bestScores[index] = score;
    return true;
}

int TournamentManager::GetScore(int world, int level) {
    const int index = ContestLevelIndex(world, level);
    return index < 0 ? -1 : sPlayer.bestScores[index];
}

bool TournamentManager::SetStars(int world, int level, int stars) {
    // A contest may hold a level twice; each of its places then gets the stars.
    for (int index = 0; index < kContestLevels; ++index) {
        if (sContest.levels[index] != WorldLevel{world, level}) continue;
        // The places of one level are raised together, so the first that already has as many stars
        // ends the search.
        if (sPlayer.bestStars[index] >= stars) break;
        sPlayer.bestStars[index] = stars;
    }
    return false;
}

int TournamentManager::GetStars(int world, int level) { return GetStars(ContestLevelIndex(world, level)); }

// A level outside the contest arrives as -1 and gives 0 stars, whereas GetScore answers -1 for it.
int TournamentManager::GetStars(int index) { return IsContestIndex(index) ? sPlayer.bestStars[index] : 0; }

bool TournamentManager::AllContestLevelsCompleted() {
    // The minimum over all seven places decides, so a single level without a star is enough for
    // false.
    return ContestJoined() && std::ranges::min(sPlayer.bestStars) > 0;
}

void TournamentManager::IncShots(int count) { Increase(sPlayer.shots, count); }

void TournamentManager::IncPops(int count) { Increase(sPlayer.pops, count); }

void TournamentManager::IncTimePlayed(int seconds) { Increase(sPlayer.secondsPlayed, seconds); }

bool TournamentManager::ShouldShowResults() { return gTournament.resultsDue; }

void TournamentManager::DismissResults() { gTournament.resultsDue = false; }

// Tier 1 reads entry 0 and tier 6 entry 5. Tier 0 or 7 gives an all-zero prize, with which
// GrantPrizeAndZap still leaves the contest.
Prize TournamentManager::PrizeForTier(int tier) {
    return tier >= 1 && tier <= std::ssize(kPrizes) ? kPrizes[tier - 1] : Prize{};
}

// The prize is added and the contest left before anything is saved, so the file records the new
// tickets together with the departure. The flag for due results is not touched here;
// DismissResults clears it.
void TournamentManager::GrantPrizeAndZap(int tier) {
    const Prize prize = PrizeForTier(tier);
    Grant(prize);
    LeaveContest();
    SavePlayerStats();
    gPlayerProfile.Save();
    gTournament.ticketLevels = {};
    SaveTicketLevels();
    ReportPrize(prize, tier);
}
