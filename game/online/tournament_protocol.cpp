// The tournament's requests to the score server, and what their answers mean.

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/clock.h"
#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/tokenizer.h"
#include "framework/bridges/version.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"
#include "framework/util/time_units.h"
#include "game/online/tournament_state.h"
#include "game/profile/player_profile.h"
#include "game/profile/profile_keys.h"

namespace {

constexpr std::size_t kMaxPrefixLength = 127;
constexpr std::size_t kDateFieldCapacity = 16;
constexpr int kPollSeconds = 60;
constexpr int kGraceSeconds = 5;  // After a contest starts or ends, so that the server has surely noticed.
constexpr int kContestFinished = 3;
constexpr int kLevelCodesPerWorld = 100;

TournamentPlayer& sPlayer = gTournament.player;

// False when it has no address, one of its requests is under way, or the device is offline.
bool Request(ContestEndpoint& endpoint, const std::string& query, DownloadCallback callback) {
    if (endpoint.inFlight || endpoint.url.empty()) return false;
    // The flag takes the result of starting the download, so a request that couldn't start doesn't
    // block the next one. Once started, it is up to the callback to clear it.
    endpoint.inFlight = Download(endpoint.url + query, callback, 0);
    return endpoint.inFlight;
}

// Points the tokenizer at the answer; false when the request failed.
bool Receive(ContestEndpoint& endpoint, const char* body, int length) {
    // Cleared before the failure check; otherwise one failed request would block its endpoint for
    // good.
    endpoint.inFlight = false;
    if (IsFailureAnswer(body, length)) return false;
    CP_InitWithChars(body, length);
    return true;
}

// Compares the raw text and leaves the tokenizer alone. The word must match in case and stand at
// the very start.
bool AnswerBegins(const char* body, int length, std::string_view word) {
    return !IsFailureAnswer(body, length) && std::string_view(body, length).starts_with(word);
}

std::string EncodedPlayerID() { return URLEncodedString(Board::GetUniqueID()); }

void PollAgainLater() { gTournament.nextFetchTime = engine::WallClockSeconds() + kPollSeconds; }

// Only the digits of the field count, so "2024-06-12" reads as 20240612.
bool ReadDigits(int* value) {
    std::string field;
    if (!CP2_ParseString(&field, kDateFieldCapacity, false)) return false;
    // Sixty-four bits leave room for a long run of digits before the result is squeezed into an
    // int. A field without digits reads as 0 and still succeeds.
    std::int64_t number = 0;
    for (const char c : field) {
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    }
    *value = Saturate(number);
    return true;
}

// A date and a time of the server, in seconds. Only differences between two of them mean anything.
bool ReadMoment(std::int64_t* seconds) {
    int date = 0;
    int time = 0;
    if (!ReadDigits(&date) || !ReadDigits(&time)) return false;
    // Division and remainder take the digits apart in pairs: 20240612 gives 2024, 6 and 12, and a
    // time of 183005 gives 18, 30 and 5.
    const engine::DateTime moment{date / 10000, date / 100 % 100, date % 100,
                                  time / 10000, time / 100 % 100, time % 100};
    *seconds = engine::ToWallClockMs(moment) / kMsPerSecond;
    return true;
}

// Everything goes into a local copy, so an answer that breaks off halfway leaves the known contest
// as it was.
std::optional<ContestInfo> ReadContestInfo() {
    ContestInfo info;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t serverNow = 0;
    if (!CP2_ParseInt(&info.number) || !CP2_ParseInt(&info.state)) return std::nullopt;
    if (!ReadMoment(&start) || !ReadMoment(&end) || !ReadMoment(&serverNow)) return std::nullopt;
    for (WorldLevel& level : info.levels) {
        int code = 0;
        if (!CP2_ParseInt(&code)) return std::nullopt;
        // Codes count worlds from 0 but levels from 1: 312 is world 3, level 11. A code of 300
        // gives level -1, which ContestLevelPlayable refuses.
        level = {code / kLevelCodesPerWorld, code % kLevelCodesPerWorld - 1};
    }
    // Moves the server's times onto the device's clock. If the device says 1000 when the server
    // says 400, the offset is 600, and a start at 460 becomes 1060, still 60 seconds ahead. A
    // device clock that is set wrong thus doesn't distort the countdown.
    const std::int64_t clockOffset = engine::WallClockSeconds() - serverNow;
    info.startTime = start + clockOffset;
    info.endTime = end + clockOffset;
    return info;
}

// A moment already past counts as now: for a start at 1000 the next poll is at 1005 when it is
// 900, but at 1205 when it is 1200.
void PollAfter(std::int64_t time) {
    gTournament.nextFetchTime = std::max(time, engine::WallClockSeconds()) + kGraceSeconds;
}

// Leaves the joined contest and the tickets alone and saves nothing.
void ClearContestResults() {
    sPlayer.bestScores = {};
    sPlayer.bestStars = {};
    sPlayer.secondsPlayed = 0;
    sPlayer.shots = 0;
    sPlayer.pops = 0;
    gPlayerProfile.ResetTutorial(TUT_TOURNAMENT_REPLAY);
}

std::string RegistrationQuery(int score) {
    // Whole minutes, so 119 seconds count as 1. The same figure goes into the hash and into the
    // query.
    const int minutes = sPlayer.secondsPlayed / 60;
    // The hash takes the player's ID as it is, while the query carries it URL-encoded. The score,
    // shots, pops and minutes must be the same values in both.
    const std::string signature =
        GetMD5Hash(fmt::format("{}{}{}{}{}{}", sPlayer.shots, minutes, engine::settings().contestSecret,
                               Board::GetUniqueID(), score, sPlayer.pops));
    const std::string id = EncodedPlayerID();
    return fmt::format("cn={}&hs={}&pid={}&n={}&l=na&i={}&c={}&s={}&sh={}&p={}&t={}&v={}a&r={}",
                       gTournament.contest.number, id, id, URLEncodedString(TournamentManager::GetPlayerName()),
                       sPlayer.portrait, URLEncodedString(Board::GetCountryCode()), score, sPlayer.shots, sPlayer.pops,
                       minutes, kGameVersion, signature);
}

void IDFixDownloadCallback(const char* body, int length) {
    if (!AnswerBegins(body, length, "Success")) return;
    // The first flag spares further requests in this session, the stored one those of later
    // sessions.
    gTournament.idConverted = true;
    UDSetInteger(kIdConvertedKey, 1);
}

void fetch_contest_info_callback(const char* body, int length) {
    // Set first as the fallback for a failed or unreadable answer and for a state without a
    // contest. The branches below replace it when a start or an end is worth waiting for.
    PollAgainLater();
    if (!Receive(gTournament.infoEndpoint, body, length)) return;
    const std::optional<ContestInfo> info = ReadContestInfo();
    if (!info) return;

    gTournament.contest = *info;
    if (info->state == CONTEST_RUNNING) {
        GenerateTicketLevels(/*force=*/false);
        // Both times are present whenever ReadContestInfo returns a contest, so they can be
        // dereferenced in either branch.
        PollAfter(*info->endTime);
    } else {
        gTournament.ticketLevels = {};
        if (info->state == CONTEST_ANNOUNCED) PollAfter(*info->startTime);
    }
}

void fetch_contest_state_callback(const char* body, int length) {
    if (!Receive(gTournament.stateEndpoint, body, length)) return;
    int state = 0;
    // Any other state changes nothing, so results that are already due stay due.
    if (CP2_ParseInt(&state) && state == kContestFinished) gTournament.resultsDue = true;
}

// Tickets are paid and the contest joined only once the server has agreed. A full contest or an
// error leaves the player's standing as it is.
void register_initial_callback(const char* body, int length) {
    gTournament.registrationEndpoint.inFlight = false;
    if (!AnswerBegins(body, length, "Success")) {
        gTournament.joinResult = AnswerBegins(body, length, "full") ? JOIN_FULL : JOIN_ERROR;
        return;
    }
    constexpr int kFee = TournamentManager::kTicketsToJoin;
    sPlayer.joinedContest = gTournament.contest.number;
    // Raising the number to the fee first keeps the result from going below zero: 5 tickets leave
    // 2, and 2 leave 0.
    sPlayer.tickets = std::max(sPlayer.tickets, kFee) - kFee;
    // JoinContest cleared these before asking; doing it again drops whatever was recorded while
    // the answer was on its way.
    ClearContestResults();
    TournamentManager::SavePlayerStats();
    gTournament.joinResult = JOIN_JOINED;
}

// The content of the answer is ignored. Only the endpoint, which joining uses too, is freed.
void register_score_callback(const char* /*body*/, int /*length*/) {
    gTournament.registrationEndpoint.inFlight = false;
}

void fetch_scores_callback(const char* body, int length) {
    if (!Receive(gTournament.leaderboardEndpoint, body, length)) return;
    int place = 0;
    int rowCount = 0;
    if (!CP2_ParseInt(&place) || !CP2_ParseInt(&rowCount)) return;
    // Adds to the list without emptying it, since FetchScores has done so before the request.
    for (auto& row : ReadScoreRows(rowCount)) gTournament.leaderboard.Append(std::move(row));
    gTournament.playerPosition = place;
    // Set only after a readable answer, so that PostponeResults can tell a failed fetch from a
    // list without the player.
    gTournament.leaderboardArrived = true;
}

}  // namespace

void TournamentManager::SetContestURL(std::string_view url) {
    gTournament.infoEndpoint.url = url.substr(0, kMaxPrefixLength);
}

void TournamentManager::SetContestStateURL(std::string_view url) {
    gTournament.stateEndpoint.url = url.substr(0, kMaxPrefixLength);
}

void TournamentManager::SetRegScoreURL(std::string_view url) {
    gTournament.registrationEndpoint.url = url.substr(0, kMaxPrefixLength);
}

void TournamentManager::SetGetScoresURL(std::string_view url) {
    gTournament.leaderboardEndpoint.url = url.substr(0, kMaxPrefixLength);
}

// Looks in memory first and in the stored settings second. Until the server has answered with
// success, each call sends the request again, outside the endpoints and their in-flight flags.
void TournamentManager::IDFix() {
    if (!gTournament.idConverted) gTournament.idConverted = UDGetInteger(kIdConvertedKey) != 0;
    if (gTournament.idConverted) return;
    Download(ScoreServerURL("/zingbolt-2/convert_hs.php?pid=" + EncodedPlayerID()), IDFixDownloadCallback, 0);
}

void TournamentManager::UpdateContestInfo() {
    // Zero means that no poll is scheduled, so polling begins only after something else, such as a
    // direct FetchContestInfo, has set a time.
    if (gTournament.nextFetchTime <= 0 || engine::WallClockSeconds() < gTournament.nextFetchTime) return;
    // Moves the time on before fetching, because FetchContestInfo can return early without setting
    // one, and the next call would then try again at once.
    PollAgainLater();
    FetchContestInfo();
}

void TournamentManager::FetchContestInfo() {
    IDFix();
    ContestEndpoint& endpoint = gTournament.infoEndpoint;
    if (endpoint.inFlight || endpoint.url.empty()) return;
    // A missing address and a request under way are ruled out above, so this failure means that
    // the download didn't start.
    if (!Request(endpoint, "", fetch_contest_info_callback)) PollAgainLater();
    // The joined contest may no longer be the one that the server announces, so its state is asked
    // for separately. That answer is what makes results due.
    if (sPlayer.joinedContest > 0) FetchContestState(sPlayer.joinedContest);
}

void TournamentManager::FetchContestState(int contest) {
    IDFix();
    Request(gTournament.stateEndpoint, fmt::format("cn={}", contest), fetch_contest_state_callback);
}

void CancelContestStateRequest() {
    CancelDownload(fetch_contest_state_callback);
    // The cancelled callback can't clear the flag any more, and while it is set no further state
    // request would go out.
    gTournament.stateEndpoint.inFlight = false;
}

void TournamentManager::JoinContest() {
    // Must come before the request, whose query carries the shots, pops and minutes; a new entry
    // thus starts with zeros.
    ClearContestResults();
    RegisterInitial();
}

void TournamentManager::RegisterInitial() {
    IDFix();
    const bool sent = Request(gTournament.registrationEndpoint, RegistrationQuery(0), register_initial_callback);
    // A request that can't be sent is reported as an error at once. That includes a score
    // registration still under way, because both use the same endpoint.
    gTournament.joinResult = sent ? JOIN_NO_NEWS : JOIN_ERROR;
}

JoinResult TournamentManager::GetJoinResult() { return std::exchange(gTournament.joinResult, JOIN_NO_NEWS); }

void TournamentManager::RegisterScore() {
    ContestEndpoint& endpoint = gTournament.registrationEndpoint;
    if (endpoint.inFlight || endpoint.url.empty()) return;
    IDFix();
    // Adds up the seven bests, holding the total at the limit of an int instead of letting it
    // overflow.
    const int total = std::accumulate(sPlayer.bestScores.begin(), sPlayer.bestScores.end(), 0, SaturatingSum);
    Request(endpoint, RegistrationQuery(total), register_score_callback);
}

void TournamentManager::FetchScores(int contest) {
    if (gTournament.leaderboardEndpoint.inFlight) return;
    IDFix();
    // The old list goes before the new request is sent, so if that fails the list is empty, not
    // out of date. While a fetch is under way, the return above leaves everything alone.
    gTournament.leaderboard.Clear();
    gTournament.playerPosition = 0;
    gTournament.leaderboardArrived = false;
    const std::string query = fmt::format("cn={}&hs={}", contest < 0 ? GetContest() : contest, EncodedPlayerID());
    Request(gTournament.leaderboardEndpoint, query, fetch_scores_callback);
}

void TournamentManager::PostponeResults() {
    DismissResults();
    // The poll in a minute also asks for the state of the joined contest, and if that is still
    // finished, the results become due again.
    if (!gTournament.leaderboardArrived) PollAgainLater();
}

// Turns false after a failure too, so an empty list afterwards doesn't prove that the server sent
// no rows.
bool TournamentManager::FetchingScores() { return gTournament.leaderboardEndpoint.inFlight; }

int TournamentManager::GetScoreCount() { return gTournament.leaderboard.Count(); }

int TournamentManager::GetPlayerPosition() { return gTournament.playerPosition; }

Traverser<std::unique_ptr<ScoreEntry>> TournamentManager::GetScoreTraverser() {
    return Traverser(gTournament.leaderboard);
}
