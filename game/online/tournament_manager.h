#pragma once

#include <memory>
#include <string_view>

class ScoreEntry;
template <typename T>
class Traverser;

// As the server sends it. Any other value also means that there is no contest.
enum ContestState { CONTEST_NONE = 0, CONTEST_ANNOUNCED = 1, CONTEST_RUNNING = 2 };

enum JoinResult { JOIN_NO_NEWS = 0, JOIN_JOINED = 1, JOIN_FULL = 2, JOIN_ERROR = 3 };

// The online tournament: the server's contest of seven levels, the gold tickets that buy a place in it, the player's
// results and name, and the prizes. A world is a level pack 0..5; levels count from 0.
class TournamentManager {
public:
    static constexpr int kContestLevels = 7;
    static constexpr int kTicketsToJoin = 3;

    struct Prize {
        int tickets = 0;
        int grenades = 0;
        int bumpers = 0;
        int steelBalls = 0;
        int coins = 0;
    };

    // Starts afresh from the saved file. The addresses are set afterwards.
    static void Init();
    // Forgets everything in memory and saves nothing.
    static void Reset();
    static void SetContestURL(std::string_view url);
    static void SetContestStateURL(std::string_view url);
    static void SetRegScoreURL(std::string_view url);
    static void SetGetScoresURL(std::string_view url);
    static void LoadPlayerStats();
    static bool SavePlayerStats();
    // The game was reset: leaves the contest without a prize.
    static void PlayerProfileZapped();

    // The contest.
    static bool TournamentsAvailable();
    static int GetContest();        // 0 when there is none.
    static int GetContestState();   // A ContestState.
    static int GetPlayerContest();  // The one that the player joined, or 0.
    // Both give -1 for an index outside 0..6.
    static int GetContestWorld(int index);
    static int GetContestLevel(int index);
    // The server may name a level that this game lacks; such a level must never be started.
    static bool ContestLevelPlayable(int index);
    static bool ContestLevel(int world, int level);
    static int ContestLevelIndex(int world, int level);  // -1 when it is not one.
    // The time left. False, with the outputs untouched, until the server has answered.
    static bool GetContestStart(int* seconds);
    static bool GetContestEnd(int* seconds);
    static bool GetContestStartHMS(int* hours, int* minutes, int* seconds);
    static bool GetContestEndHMS(int* hours, int* minutes, int* seconds);
    // True once for each running contest, for which it also draws new ticket levels.
    static bool ShouldPromoteNewContest();

    // Gold tickets, won on three ticket levels.
    static int GetTickets();
    static int GetTicketsLeft();
    static bool TicketLevel(int world, int level);
    static bool GetNextTicketLevel(int* world, int* level);
    static bool ClaimTicket(int world, int level);
    static void ForceCreateTicketLevels();

    // The player's results. The bests only rise.
    static bool SetScore(int world, int level, int score);  // True for a new best.
    static int GetScore(int world, int level);              // -1 when it is not a contest level.
    static bool SetStars(int world, int level, int stars);  // Always false.
    static int GetStars(int world, int level);
    static int GetStars(int index);
    static bool AllContestLevelsCompleted();
    static void IncShots(int count);
    static void IncPops(int count);
    static void IncTimePlayed(int seconds);

    // The end of a contest. Tiers run from 1 (the winner) to 6; any other wins nothing.
    static bool ShouldShowResults();
    static void DismissResults();
    // Dismisses results that gave no place. If their request failed, they are due again in a minute.
    static void PostponeResults();
    static Prize PrizeForTier(int tier);
    static void GrantPrizeAndZap(int tier);

    // Who the player is.
    static const char* GetTheDamnedNameToUse();  // For the screen: Latin-1, and "Me" without a nickname.
    static const char* GetPlayerName();          // For the server.
    static bool PlayerNameIsReal();
    static bool SetPlayerName(std::string_view text);
    static int GetPlayerImageID();

    // Tournament play adapts its speed apart from the campaign.
    static void InitSpeed(int level);
    static int GetSpeedLevel();
    static void SetSpeedLevel(int level);
    static float GetSpeed();
    static void SetSpeed(float factor);

    // Requests to the score server. One of a kind that is already under way is dropped.
    static void UpdateContestInfo();  // Polls when it is time to.
    static void FetchContestInfo();
    static void FetchContestState(int contest);
    static void IDFix();
    static void JoinContest();
    static void RegisterInitial();
    static JoinResult GetJoinResult();  // Reports each result once.
    static void RegisterScore();
    static void FetchScores(int contest);  // A negative number means the current contest.

    // The last leaderboard fetched.
    static bool FetchingScores();
    static int GetScoreCount();
    static int GetPlayerPosition();  // 0 when the player is not listed.
    static Traverser<std::unique_ptr<ScoreEntry>> GetScoreTraverser();
};

// Draws a new portrait and a new default name.
void SetRandomPlayerNameAndImage();
