/*
 * Drives the tournament manager through a fake web server, a fake host and a clock that the tests
 * move by hand. A helper sets the canned answer, starts the request and runs a few frames, and the
 * test then reads the outcome from the manager's static getters. Because the manager and the
 * profile are global, the fixture prepares both before each test and resets the profile
 * afterwards. Running the manager's setup a second time plays the part of a restart, so whatever a
 * test still finds after it must have come from the data files.
 */
#include <random>

#include "engine/settings.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/net/addresses.h"
#include "framework/util/linked_list.h"
#include "game/online/score_entry.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "tests/support/bridge_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;
using TM = TournamentManager;

// On a server whose clock is years from the device's, with 25:01:01 to go.
constexpr char kRunningContest[] =
    "7 2 20200101 000000 2020-01-11 13:01:01 20200110 120000 101 312 100 205 206 207 999";
// Row 2 has a negative score and a stray carriage return, and must be skipped. The names are
// UTF-8, one that fits Latin-1 and one that does not.
constexpr char kLeaderboard[] = "3 4\n1\tJosé Lee\t900\tse\t0\tx\n2\tCheat\t-5\tse\t1\tx\r\n3\t日本\t700\txx\t77\tx\n";

class TournamentTest : public BridgeTest {
protected:
    // The profile has to exist before Start, and the secret and the convert_hs answer are likewise
    // in place before the manager first runs.
    TournamentTest() {
        engine::settings().contestSecret = "SECRET";
        http.Answer("/zingbolt-2/convert_hs.php", "Success");
        PlayInto(kMysticalJungle, /*won=*/1, /*levelCount=*/39);
        Start();
    }

    // Settings and profile are globals, so they go back to their defaults here, or one test's
    // secret and progress would reach the next.
    ~TournamentTest() override {
        engine::settings() = {};
        gPlayerProfile = PlayerProfile();
    }

    // Also called in the middle of a test, to stand for a restart: the manager must then find its
    // state in the files again.
    static void Start() {
        TM::Init();
        TM::SetContestURL(ScoreServerURL("/info"));
        TM::SetContestStateURL(ScoreServerURL("/state?"));
        TM::SetRegScoreURL(ScoreServerURL("/register?"));
        TM::SetGetScoresURL(ScoreServerURL("/scores?"));
    }

    // A new profile that has won the first levels of a world.
    void PlayInto(int world, int won, int levelCount) {
        // The level files must be written before LoadLevels reads them. Each world gets the same
        // one-line file, which declares only the number of levels.
        engine::SetResourceFolder(resources_.Path());
        engine::CreateFolder(resources_.Path() + "levels");
        for (int each = 0; each < kWorldCount; ++each) {
            engine::WriteFile(fmt::format("{}levels/levels{}.txt", resources_.Path(), each),
                              engine::AsBytes(fmt::format("LEVEL {}\n", levelCount)));
        }
        gPlayerProfile = PlayerProfile();
        gPlayerProfile.LoadLevels();
        // The tutorial flag is set for this world only, before it is selected as the level pack.
        if (world == kMysticalJungle) gPlayerProfile.CompleteTutorial(TUT_WORLD_2_UNLOCKED);
        gPlayerProfile.SetLevelPack(world);
        for (int level = 0; level < won; ++level) gPlayerProfile.SetStars(1, level);
    }

    // Answers come some frames after the request. Five frames let them arrive, while a single one
    // leaves a request under way, as the reset test needs.
    void AwaitAnswers() { driver.Step(5); }

    // The answer is set before the fetch and stays set, so later polls hear it again until a test
    // replaces it.
    void HearContest(const std::string& answer = kRunningContest) {
        http.Answer("/info", answer);
        TM::FetchContestInfo();
        AwaitAnswers();
    }

    // Reading the join result uses it up: a second GetJoinResult gives JOIN_NO_NEWS. Tests should
    // therefore take the result from here.
    JoinResult Join(const std::string& answer = "Success") {
        http.Answer("/register", answer);
        TM::JoinContest();
        AwaitAnswers();
        return TM::GetJoinResult();
    }

    // Moves the clock, gives the manager one chance to poll and compares the number of requests
    // before and after. The time adds up over successive calls.
    bool PollsAfter(std::chrono::seconds time) {
        const std::size_t before = http.Requests("/info").size();
        driver.AdvanceClock(time);
        TM::UpdateContestInfo();
        AwaitAnswers();
        return http.Requests("/info").size() > before;
    }

    // The levels come out in ascending order, so tests can match them with ElementsAre.
    static std::vector<int> TicketsIn(int world) {
        std::vector<int> levels;
        for (int level = 0; level < kMaxLevelsPerWorld; ++level) {
            if (TM::TicketLevel(world, level)) levels.push_back(level);
        }
        return levels;
    }

    static std::string DataFile(const char* name) { return Board::GetDataFolder() + name; }

private:
    engine::TemporaryFolder resources_;
};

TEST_F(TournamentTest, ReadsTheContestAndCountsDownOnTheDevicesClock) {
    int hours = -1;
    int minutes = -1;
    int seconds = -1;
    EXPECT_FALSE(TM::GetContestEndHMS(&hours, &minutes, &seconds));
    HearContest();
    // Only six levels follow the times here instead of seven, so the whole answer is dropped and
    // contest 7 stays.
    HearContest("8 2 20200101 000000 20200111 130101 20200110 120000 101 102 103 104 105 106");

    EXPECT_EQ(TM::GetContest(), 7) << "an answer with a field missing changes nothing";
    EXPECT_EQ(TM::ContestLevelIndex(3, 11), 1);
    EXPECT_TRUE(TM::ContestLevelPlayable(1));
    EXPECT_FALSE(TM::ContestLevelPlayable(2));
    EXPECT_FALSE(TM::ContestLevelPlayable(6));
    ASSERT_TRUE(TM::GetContestEndHMS(&hours, &minutes, &seconds));
    EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(25, 1, 1));
    // The contest began on 1 January by the server's clock, nine days before its present time, so
    // the countdown to the start reads zero.
    ASSERT_TRUE(TM::GetContestStartHMS(&hours, &minutes, &seconds));
    EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(0, 0, 0));
    EXPECT_THAT(http.Requests("convert_hs"), SizeIs(1));

    // Numbers too big for an int must not wrap round: the contest number stops at INT_MAX, and the
    // oversized last level is unplayable.
    HearContest(
        "99999999999 2 999999999999999 99999 2020011199999999999 130101 20200110 120000 "
        "101 102 103 104 105 106 99999999999");
    EXPECT_EQ(TM::GetContest(), INT_MAX);
    EXPECT_FALSE(TM::ContestLevelPlayable(6));
}

TEST_F(TournamentTest, PollsAfterTheEndButNeverBackToBack) {
    EXPECT_FALSE(PollsAfter(1h)) << "polling waits for consent";
    HearContest("_err");
    // After an error, 58 seconds are too few for another poll, but 60 are enough.
    EXPECT_FALSE(PollsAfter(58s));
    http.Answer("/info", kRunningContest);
    EXPECT_TRUE(PollsAfter(2s));
    // The contest ends after 25 h 61 s. At 64 s past the 25 hours, 3 s after the end, there is no
    // poll yet; 2 s later there is.
    EXPECT_FALSE(PollsAfter(25h + 64s));

    // This contest's end lies before the server's present time. Without a pause every update would
    // ask again, yet the next poll comes only between 3 and 5 seconds later.
    http.Answer("/info", "7 2 20200101 000000 20200102 000000 20200110 120000 101 102 103 104 105 106 107");
    EXPECT_TRUE(PollsAfter(2s));
    EXPECT_FALSE(PollsAfter(3s));
    EXPECT_TRUE(PollsAfter(2s));
}

TEST_F(TournamentTest, TicketsAreWonOnceAndPayForAPlace) {
    HearContest();
    EXPECT_TRUE(TM::ShouldPromoteNewContest());
    const std::vector<int> levels = TicketsIn(kMysticalJungle);
    // The middle ticket may land on either of two levels, so the test keeps the list and refers to
    // levels[1] later.
    ASSERT_THAT(levels, ElementsAre(8, AnyOf(11, 12), 14));
    EXPECT_TRUE(TM::ClaimTicket(kMysticalJungle, 8));
    EXPECT_FALSE(TM::ClaimTicket(kMysticalJungle, 8));
    // A spent ticket is stored as the pair -1, -1, as the layout test shows, so asking for that
    // pair must not match an emptied slot.
    EXPECT_FALSE(TM::ClaimTicket(-1, -1));

    Start();
    HearContest();
    EXPECT_FALSE(TM::ShouldPromoteNewContest());
    EXPECT_THAT(TicketsIn(kMysticalJungle), ElementsAre(levels[1], 14));
    // Each claim removes the ticket that GetNextTicketLevel just reported, which is what ends the
    // loop.
    for (int world = 0, level = 0; TM::GetNextTicketLevel(&world, &level);) TM::ClaimTicket(world, level);

    // A full contest and an error both leave the three tickets in hand; only a successful join
    // spends them.
    EXPECT_EQ(Join("full"), JOIN_FULL);
    EXPECT_EQ(Join("_err"), JOIN_ERROR);
    EXPECT_EQ(TM::GetTickets(), 3);
    EXPECT_EQ(Join(), JOIN_JOINED);
    EXPECT_EQ(TM::GetJoinResult(), JOIN_NO_NEWS);
    EXPECT_EQ(TM::GetTickets(), 0);
    EXPECT_EQ(TM::GetPlayerContest(), 7);
}

TEST_F(TournamentTest, AWorldShortOfSuitableLevelsLeavesTicketsClosed) {
    // With two levels in the world there is room for two tickets only, and the third is left out
    // instead of doubling up on a level.
    PlayInto(kRainbowForest, /*won=*/2, /*levelCount=*/2);
    TM::ForceCreateTicketLevels();
    EXPECT_THAT(TicketsIn(kRainbowForest), ElementsAre(0, 1));

    PlayInto(kMysticalJungle, /*won=*/1, /*levelCount=*/4);  // Three timed levels come first.
    TM::ForceCreateTicketLevels();
    EXPECT_THAT(TicketsIn(kMysticalJungle), ElementsAre(3));
    EXPECT_EQ(TM::GetTicketsLeft(), 1);
}

TEST_F(TournamentTest, RegistersTheSumOfTheBestsAndSignsTheRawId) {
    // The fake digest is constant, so the request can be compared as a whole, and the text that
    // was hashed is checked separately below.
    host.Answer(NVKSink::kMd5, "digest");
    engine::RemoveFile(DataFile("dot.gif"));
    Board::SetUniqueID("a&b");
    HearContest();
    TM::SetPlayerName("Ann Lee");
    EXPECT_TRUE(TM::SetScore(1, 0, 500));
    // Only a better score counts, so 400 after 500 is refused. The next line fails for another
    // reason: world 1, index 1 would be level 102, which is not in the contest.
    EXPECT_FALSE(TM::SetScore(1, 0, 400));
    EXPECT_FALSE(TM::SetScore(1, 1, 900));
    TM::SetScore(3, 11, 70);
    TM::IncShots(12);
    TM::IncPops(34);
    TM::IncTimePlayed(119);

    host.Answer(NVKSink::kHasConnection, false);
    TM::RegisterScore();  // Refused, which must not block the next.
    host.Answer(NVKSink::kHasConnection, true);
    // Two calls in a row send one request, since the second comes while the first is still waiting
    // for its answer.
    TM::RegisterScore();
    TM::RegisterScore();
    AwaitAnswers();

    // s is 500 + 70, and t is 1 because 119 seconds hold one whole minute. The id and the name are
    // percent-encoded in the address.
    EXPECT_THAT(http.Requests("/register"),
                ElementsAre(fmt::format("https://scores.test/register?cn=7&hs=a%26b&pid=a%26b&n=Ann%20Lee&l=na&i={}"
                                        "&c=se&s=570&sh=12&p=34&t=1&v=1.5.1a&r=digest",
                                        TM::GetPlayerImageID())));
    // The hashed text joins shots 12, minutes 1, the secret, the id, score 570 and pops 34. The id
    // goes in as a&b, not a%26b.
    EXPECT_EQ(host.Calls(NVKSink::kMd5).back(), FakeHost::Arguments{"121SECRETa&b57034"});
}

TEST_F(TournamentTest, ResultsStayDueAcrossARestartUntilThePrizeIsGranted) {
    HearContest();
    Join();
    http.Answer("/state?cn=7", "3");
    Start();
    HearContest();
    ASSERT_TRUE(TM::ShouldShowResults());

    const int coins = gPlayerProfile.TokenCount();
    // The prize for 4 is 500 coins. After one more restart no results are due and two tickets are
    // held, so the grant must have reached the files.
    TM::GrantPrizeAndZap(4);
    EXPECT_EQ(gPlayerProfile.TokenCount(), coins + 500);
    Start();
    HearContest();
    EXPECT_FALSE(TM::ShouldShowResults());
    EXPECT_EQ(TM::GetTickets(), 2);
}

TEST_F(TournamentTest, AGameResetLeavesNoResultsDueNotEvenLateOnes) {
    HearContest();
    Join();
    http.Answer("/state", "3");
    HearContest();
    TM::FetchContestState(7);
    // One frame sends the state request but does not bring its answer, so the reset falls between
    // the two.
    driver.Step();
    TM::PlayerProfileZapped();
    AwaitAnswers();
    EXPECT_FALSE(TM::ShouldShowResults());
    EXPECT_EQ(TM::GetPlayerContest(), 0);
}

TEST_F(TournamentTest, TheLeaderboardSkipsMalformedRows) {
    HearContest();
    http.Answer("/scores?cn=7&hs=" + std::string(FakeHost::kUniqueId), kLeaderboard);
    TM::FetchScores(-1);
    AwaitAnswers();

    std::vector<std::string> rows;
    for (auto row = TM::GetScoreTraverser(); row; row.Next()) {
        rows.push_back(fmt::format("{} {} {}", (*row)->GetPosition(), (*row)->GetName(), (*row)->GetScore()));
    }
    // The accented letter becomes one Latin-1 byte. The Japanese name has nothing left in that set
    // and is replaced by Player.
    EXPECT_THAT(rows, ElementsAre("1 Jos\xE9 Lee 900", "3 Player 700"));
    EXPECT_EQ(TM::GetPlayerPosition(), 3);
}

TEST_F(TournamentTest, TheNicknameIsCutCleanedAndSavedAfterTheDefaultName) {
    const std::string defaultName = TM::GetPlayerName();
    EXPECT_THAT(defaultName, testing::MatchesRegex("Player[0-9]{6}"));
    EXPECT_FALSE(TM::SetPlayerName("   "));
    EXPECT_STREQ(TM::GetTheDamnedNameToUse(), "Me");
    // The line break is removed before the cut to eight characters. In the other order only Marble
    // would remain.
    EXPECT_TRUE(TM::SetPlayerName("Marble\r\nKing"));

    const engine::Bytes file = engine::ReadFile(DataFile("playertn.bin")).value();
    using namespace std::string_literals;
    // The names follow 24 four-byte ints, hence 96. Each has its length in front, in octal here:
    // 14 is 12 and 10 is 8. The s suffix keeps the zero bytes in the literals.
    EXPECT_EQ(engine::AsText(file).substr(96), "\14\0\0\0"s + defaultName + "\10\0\0\0MarbleKi"s);
    Start();
    EXPECT_STREQ(TM::GetPlayerName(), "MarbleKi");
    EXPECT_FLOAT_EQ(TM::GetSpeed(), 0.75f);
}

TEST_F(TournamentTest, BothFilesKeepTheirLayout) {
    // Five contest levels, as another version might write, and a speed level out of range.
    const FileBytes standing =
        FileBytes().Int({1, 7, 7, 4, 5, 100, 200, 300, 400, 500, 1, 2, 3, 2, 1, 61, 62, 63, 9, 50});
    const FileBytes names = FileBytes().Int({2}).Byte({'P', '1'}).Int({3}).Byte({'A', 'n', 'n'});
    engine::WriteFile(DataFile("playertn.bin"), engine::AsBytes(standing.bytes + names.bytes));
    // After the leading 7 come three pairs of world and level, the first of them already spent.
    engine::WriteFile(DataFile("ctl.bin"), engine::AsBytes(FileBytes().Int({7, -1, -1, 2, 30, 2, 21}).bytes));
    Start();
    HearContest();
    EXPECT_EQ(TM::GetScore(3, 11), 200);
    EXPECT_EQ(TM::GetStars(2), 3);
    EXPECT_EQ(TM::GetPlayerImageID(), 9);
    // The stored speed level 50 is brought down to 10, which gives 1.15.
    EXPECT_FLOAT_EQ(TM::GetSpeed(), 1.15f);
    EXPECT_STREQ(TM::GetPlayerName(), "Ann");

    ASSERT_TRUE(TM::ClaimTicket(kMysticalJungle, 21));
    FileBytes saved;
    // Claiming a ticket rewrites the file for seven levels: scores and stars are padded with
    // zeros, the fourth int goes from 4 to 5, and the speed level is stored as 10.
    saved.Int({1, 7, 7, 5, 7}).Int({100, 200, 300, 400, 500, 0, 0}).Int({1, 2, 3, 2, 1, 0, 0}).Int({61, 62, 63, 9, 10});
    EXPECT_EQ(engine::AsText(*engine::ReadFile(DataFile("playertn.bin"))), saved.bytes + names.bytes);
    EXPECT_EQ(engine::AsText(*engine::ReadFile(DataFile("ctl.bin"))),
              FileBytes().Int({7, -1, -1, 2, 30, -1, -1}).bytes);
}

TEST_F(TournamentTest, SurvivesGarbledAnswersAndFiles) {
    HearContest();
    Join();
    std::map<std::string, engine::Bytes> files;
    // The files are read once while intact. Every round garbles these copies afresh, so damage
    // does not pile up from round to round.
    for (const char* name : {"playertn.bin", "ctl.bin"}) files[DataFile(name)] = *engine::ReadFile(DataFile(name));

    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        for (const auto& [path, bytes] : files) {
            engine::WriteFile(path, engine::AsBytes(Garbled(engine::AsText(bytes), random)));
        }
        Start();
        http.Answer("/scores", Garbled(kLeaderboard, random));
        http.Answer("/state", Garbled("3\n", random));
        HearContest(Garbled(kRunningContest, random));
        TM::FetchScores(-1);
        TM::RegisterScore();
        AwaitAnswers();

        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        // The result is ignored on purpose: without a known end, the hours may stay at the 0 they
        // were given.
        TM::GetContestEndHMS(&hours, &minutes, &seconds);
        ASSERT_GE(hours, 0);
        ASSERT_THAT(TM::GetPlayerImageID(), testing::AllOf(testing::Ge(0), testing::Lt(ScoreEntry::kPortraitCount)));
        ASSERT_THAT(std::string(TM::GetPlayerName()), SizeIs(testing::AllOf(testing::Ge(1), testing::Le(31))));
        ASSERT_LE(std::abs(TM::GetSpeedLevel()), 10);
    }
}

}  // namespace
