#pragma once

// What TournamentManager's source files share. Everyone else goes through the manager.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/util/linked_list.h"
#include "game/online/score_entry.h"
#include "game/online/tournament_manager.h"

// A level of a world, counted from 0; as constructed, none.
struct WorldLevel {
    int world = -1;
    int level = -1;

    bool IsSet() const { return world >= 0 && level >= 0; }
    bool operator==(const WorldLevel&) const = default;
};

template <typename T>
using PerContestLevel = std::array<T, TournamentManager::kContestLevels>;

using TicketLevels = std::array<WorldLevel, TournamentManager::kTicketsToJoin>;

// The server's last word on the contest.
struct ContestInfo {
    int number = 0;
    int state = CONTEST_NONE;
    PerContestLevel<WorldLevel> levels{{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    // In seconds on the device's clock, which may differ from the server's. Absent until the first answer.
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
};

// The player's side of the tournaments, kept in "playertn.bin".
struct TournamentPlayer {
    int joinedContest = 0;
    int lastPromotedContest = 0;
    int tickets = 0;
    PerContestLevel<int> bestScores{};
    PerContestLevel<int> bestStars{};
    int secondsPlayed = 0;
    int shots = 0;
    int pops = 0;
    int portrait = 0;
    int speedLevel = -5;
    std::string defaultName;
    std::string nickname;
};

// One kind of request to the score server.
struct ContestEndpoint {
    std::string url;  // The query is appended to it.
    bool inFlight = false;
};

struct TournamentState {
    ContestInfo contest;
    TournamentPlayer player;
    TicketLevels ticketLevels;
    float speed = 0.75f;
    std::string displayName;
    JoinResult joinResult = JOIN_NO_NEWS;
    bool resultsDue = false;

    LinkedList<std::unique_ptr<ScoreEntry>> leaderboard;
    int playerPosition = 0;
    bool leaderboardArrived = false;

    ContestEndpoint infoEndpoint;
    ContestEndpoint stateEndpoint;
    ContestEndpoint registrationEndpoint;
    ContestEndpoint leaderboardEndpoint;
    std::int64_t nextFetchTime = 0;  // Seconds on the device's clock; 0 until polling starts.
    bool idConverted = false;
};

extern TournamentState gTournament;

// Unless forced, the levels already drawn for this contest are taken from their file.
void GenerateTicketLevels(bool force);
void SaveTicketLevels();

// Drops a question about the joined contest that is still unanswered.
void CancelContestStateRequest();
