/*
 * Sends the contest server the requests of a game client and compares its answers word for word,
 * with the clock set by the test. Compete enters a player or a score, Standings reads the table
 * back for one player, and the store behind both outlasts a restart of the server. Most of it
 * turns on contest 673: when it takes scores, how it ranks players and how many it admits.
 */
#include <set>

#include "server/storage/score_store.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

using ContestsTest = ServerTest;

TEST_F(ContestsTest, FollowTheScheduleToTheSecond) {
    struct Moment {
        UnixTime time;
        const char* info;
        const char* state;
        bool takesScores;
    };
    // Taken on either side of each change: 03:59:59 is still too early, 04:00:00 takes scores, and
    // the second of the end no longer does. From then on the answer describes contest 674, while
    // 673 itself is in state 3.
    const Moment kMoments[] = {
        {contest.announcement - 1, "672 2 20240606 160000 20240610 000000 20240609 235959", "0", false},
        {contest.start - 1, "673 1 20240610 040000 20240613 120000 20240610 035959", "1", false},
        {contest.start, "673 2 20240610 040000 20240613 120000 20240610 040000", "2", true},
        {contest.end - 1, "673 2 20240610 040000 20240613 120000 20240613 115959", "2", true},
        {contest.end, "674 1 20240613 160000 20240617 000000 20240613 120000", "3", false},
    };
    for (const Moment& moment : kMoments) {
        now = moment.time;
        // The doubled braces come out of fmt as {7}, so seven numbers from 100 to 599 must follow
        // the schedule.
        EXPECT_THAT(Ask("get_contest.php"), MatchesRegex(fmt::format("{}( [1-5][0-9][0-9]){{7}}", moment.info)));
        EXPECT_EQ(Ask("get_contest_state.php?cn=673"), moment.state);
        EXPECT_THAT(moment.info, testing::EndsWith(" " + Ask("datetime.php")));

        // A new player for each moment, so that one who got in earlier cannot be taken for one
        // admitted now.
        const std::string id = std::to_string(moment.time);
        EXPECT_THAT(Compete({id, {"Ann"}}), StartsWith(moment.takesScores ? "Success" : "_err"));
        EXPECT_EQ(Standings(id).starts_with("0\t"), !moment.takesScores);
    }
}

TEST(ContestLevelsTest, AreDistinctAndEndOnOneWithAFigure) {
    std::set<int> finals;
    for (int number = 1; number <= 4000; ++number) {
        const std::array<int, 7> levels = Contest::Numbered(number).Levels();
        // A set drops duplicates, so it is as large as the array only if all seven levels differ.
        ASSERT_EQ(std::set(levels.begin(), levels.end()).size(), levels.size());
        finals.insert(levels.back());
    }
    EXPECT_THAT(finals, testing::ElementsAre(313, 328, 345, 415, 432, 451, 517));
}

TEST_F(ContestsTest, ListAPlayerFromTheJoinUntilLongAfterTheEnd) {
    // The digest of "213contest&key!a054".
    EXPECT_EQ(Ask("reg_score_tourn.php?cn=673&hs=a&pid=a&n=Ann&l=na&i=1&c=se&s=0&sh=21&p=54&t=3&v=1.5.1a"
                  "&r=afc2d45becbc20ede1fc07a60d52949c"),
              "Success");
    // The first line holds the player's own place and the number of players; a row for each player
    // follows, in order of rank.
    EXPECT_EQ(Standings("a"), "1\t1\n1\tAnn\t0\tse\t1\t0\n");

    Compete({"b", {"Bob", 900, "us", 2}});
    Compete({"a", {"Ann", 900, "se", 1}});
    // The new name is taken, but the 0 does not replace the 900. Bobby stays ahead of Ann on equal
    // scores, his having come in first.
    EXPECT_EQ(Compete({"b", {"Bobby", 0, "us", 2}}), "Success");  // A repeated join.
    now = contest.end + 1'000'000;
    EXPECT_THAT(Compete({"a", {"Ann", 5000, "se", 1}}), IsRefusal());
    // What is read from here on must come from storage, not from the memory of the running server.
    Restart();

    EXPECT_EQ(Standings("a"), "2\t2\n1\tBobby\t900\tus\t2\t0\n2\tAnn\t900\tse\t1\t0\n");
    EXPECT_EQ(Ask("get_high_scores_tourn.php?cn=674&hs=a"), "0\t0\n");
    EXPECT_EQ(List("count=60&hs=a"), "0\t0\t0\t0\n");
    EXPECT_EQ(Ask("convert_hs.php?pid=a"), "Success");
}

TEST_F(ContestsTest, TakeNoNewcomerOnceFull) {
    // Puts 998 players straight into the store, so "last" takes the 999th and final place. Being
    // full turns away newcomers only: "last" can still raise a score.
    for (int number = 1; number < 999; ++number) server->Store().RecordContestScore(673, SamplePlayer(number, number));
    EXPECT_EQ(Compete({"last", {"Last"}}), "Success");
    EXPECT_EQ(Compete({"late", {"Late"}}), "full");
    EXPECT_EQ(Compete({"last", {"Last", 5000}}), "Success");

    EXPECT_THAT(Standings("last"), StartsWith("1\t999\n1\tLast\t5000\t"));
    // The line of totals and 999 players. One who was turned away can still read the table.
    EXPECT_THAT(Split(Standings("late"), '\n'), testing::SizeIs(1000));
}

}  // namespace
}  // namespace server
