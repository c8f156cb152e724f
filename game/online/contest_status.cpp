/*
 * Answers the screens' questions about the contest from what TournamentManager holds at that
 * moment, and keeps no state of its own.
 */
#include "game/online/contest_status.h"

#include "framework/util/strings.h"
#include "game/online/tournament_manager.h"

namespace {

std::optional<std::string> TimeText(bool (*getHMS)(int*, int*, int*), int hourDigits) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!getHMS(&hours, &minutes, &seconds)) return std::nullopt;
    // The hours are the whole time left, not cut at 24. So 23 hours are written out, 47 give "1
    // day" and 48 give "2 days".
    const int days = hours / 24;
    if (days == 0) return FormatString("%.*d:%.2d:%.2d", hourDigits, hours, minutes, seconds);
    return days == 1 ? "1 day" : FormatString("%d days", days);
}

}  // namespace

bool ContestRunning() {
    return TournamentManager::TournamentsAvailable() && TournamentManager::GetContestState() == CONTEST_RUNNING;
}

bool ContestJoined() {
    return ContestRunning() && TournamentManager::GetPlayerContest() == TournamentManager::GetContest();
}

// Unlike ContestRunning, this does not ask whether tournaments are available to the player.
bool ContestAnnouncedOrRunning() {
    const int state = TournamentManager::GetContestState();
    return state == CONTEST_ANNOUNCED || state == CONTEST_RUNNING;
}

std::optional<std::string> TimeUntilContestStart(int hourDigits) {
    return TimeText(TournamentManager::GetContestStartHMS, hourDigits);
}

std::optional<std::string> TimeUntilContestEnd(int hourDigits) {
    return TimeText(TournamentManager::GetContestEndHMS, hourDigits);
}
