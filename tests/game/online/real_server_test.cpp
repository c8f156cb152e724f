// The game's own requests and readers, against the real server.

#include "framework/bridges/net/server_time.h"
#include "game/online/score_entry.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_state.h"
#include "tests/support/online_game_test.h"

namespace {

using RealServerTest = OnlineGameTest;

// Dates are compared as plain numbers, so the tolerance of 1 allows for the day before or after.
TEST_F(RealServerTest, TellsTheDate) { EXPECT_NEAR(GetServerDate(), 20240612, 1); }

TEST_F(RealServerTest, RunsAContestFromJoinToResults) {
    // Keeps the number of the running contest, because the current one has moved on by the time
    // the scores are fetched.
    const server::Contest contest = scoreServer.CurrentContest();
    ASSERT_EQ(TournamentManager::GetContest(), contest.number);
    // The scores run 2000, 1900, 1800 and so on down. The player's 1850 falls between the second
    // and the third, which gives place 3 among 21.
    scoreServer.AddContestants(20, /*best=*/2000, /*step=*/100);

    TournamentManager::JoinContest();
    Settle();
    ASSERT_EQ(TournamentManager::GetJoinResult(), JOIN_JOINED);

    TournamentManager::SetScore(TournamentManager::GetContestWorld(0), TournamentManager::GetContestLevel(0), 1850);
    TournamentManager::RegisterScore();
    Settle();
    EXPECT_FALSE(gTournament.resultsDue);

    scoreServer.SkipToContestEnd(driver);
    TournamentManager::UpdateContestInfo();
    // Asks for the old contest by its number, since the update is about the next one.
    TournamentManager::FetchScores(contest.number);
    Settle();
    EXPECT_TRUE(gTournament.resultsDue);
    EXPECT_EQ(TournamentManager::GetContest(), contest.number + 1);
    EXPECT_EQ(TournamentManager::GetScoreCount(), 21);
    EXPECT_EQ(TournamentManager::GetPlayerPosition(), 3);
}

TEST_F(RealServerTest, ChoosesOnlyLevelsThatTheGameHas) {
    for (int number = 1; number <= 500; ++number) {
        // A code holds the world in its hundreds and the level in the rest: 215 is level 15 of
        // world 2. The world is checked first, so that the level count is asked only for a world
        // that exists.
        for (const int code : server::Contest::Numbered(number).Levels()) {
            ASSERT_TRUE(IsRegularWorld(code / 100)) << code;
            ASSERT_THAT(code % 100, testing::AllOf(testing::Ge(1), testing::Le(profile.LevelCount(code / 100))));
        }
    }
}

}  // namespace
