#include <map>
#include <random>

#include "server/storage/score_store.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using testing::StartsWith;

class HighScoresTest : public ServerTest {
protected:
    // Player n is in place n.
    void AddPlayers(int count) {
        std::vector<Entry> players;
        for (int place = 1; place <= count; ++place) players.push_back(SamplePlayer(place, count - place));
        ASSERT_TRUE(server->Store().RecordHighScores(players));
    }
};

TEST_F(HighScoresTest, AcceptsARegistrationSignedByHand) {
    // The digest of "abc100030score+secret200900512".
    EXPECT_EQ(Ask("reg_score.php?hs=abc&pid=abc&n=Ann%20B&l=na&i=4&c=se&s=1000&st=30&lv=12&sh=200&p=900&t=5&v=1.5.1a"
                  "&r=5fec1a26fb59f24f2b3f0b8417270ab3"),
              "Success");
    EXPECT_EQ(List("count=60&hs=abc"), "0\t1\t1\t1\n1\tAnn B\t1000\tse\t4\t0\n");
}

TEST_F(HighScoresTest, KeepsTheHighestScoreAndLatestNameWithTheEarlierOfEqualsFirst) {
    Submit({"a", {"Ann", 500, "se", 1}});
    Submit({"b", {"Bob", 700, "us", 2}});
    Submit({"c", {"Cy", 700, "se", 3}});
    Submit({"b", {"Bobby", 700, "us", 2}});
    Submit({"c", {"Cyril", 10, "se", 4}});
    Restart();
    Submit({"a", {"Ann", 700, "se", 1}});

    EXPECT_EQ(List("count=60&hs=a"),
              "0\t3\t3\t3\n1\tBobby\t700\tus\t2\t0\n2\tCyril\t700\tse\t4\t0\n3\tAnn\t700\tse\t1\t0\n");
    EXPECT_EQ(List("country=se&count=60&hs=a"), "0\t2\t2\t2\n1\tCyril\t700\tse\t4\t0\n2\tAnn\t700\tse\t1\t0\n");
    EXPECT_THAT(List("country=us&count=60&hs=a"), StartsWith("0\t0\t1\t1\n"));
    EXPECT_EQ(List("country=no&count=60&hs=a"), "0\t0\t0\t0\n");
}

TEST_F(HighScoresTest, ChoosesThePage) {
    AddPlayers(500);
    const std::pair<const char*, const char*> kCases[] = {
        {"count=60&hs=sample250", "0\t250\t60\t500\n220\t"},
        {"count=60&hs=sample7", "0\t7\t60\t500\n1\t"},
        {"count=60&hs=sample500", "0\t500\t60\t500\n441\t"},
        {"count=60&hs=stranger", "0\t0\t60\t500\n1\t"},
        {"start=120&count=40&hs=sample7", "0\t7\t40\t500\n121\t"},
        {"start=499&count=40&hs=sample7", "0\t7\t1\t500\n500\t"},
        {"start=500&count=40&hs=sample7", "0\t7\t0\t500\n"},
        {"start=2147483647&count=2147483647&hs=sample7", "0\t7\t0\t500\n"},
        {"start=0&count=2147483647&hs=sample7", "0\t7\t200\t500\n1\t"},
    };
    for (const auto& [query, beginning] : kCases) {
        const std::string answer = List(query);
        EXPECT_THAT(answer, StartsWith(beginning)) << query;
        EXPECT_EQ(Split(answer, '\n').size(), 1 + std::stoul(Split(answer, '\t').at(2))) << query;
        EXPECT_EQ(answer.find("sample"), answer.npos) << "an id was published";
    }
    for (const char* query : {"hs=a", "count=60", "count=-1&hs=a", "start=-1&count=1&hs=a", "start=x&count=1&hs=a"}) {
        EXPECT_THAT(List(query), IsRefusal()) << query;
    }
}

TEST_F(HighScoresTest, CleansWhatWouldBreakARowAndKeepsTheRest) {
    const std::string id(63, '&');
    const std::pair<std::string, std::string> kNames[] = {
        {"Tab\tand\r\nbreak", "Tab and  break"},
        {"Jos\xC3", "Jos"},
        {"a\xE2\x82z", "az"},
        {std::string("a\0b", 3), "a b"},
        {"", "Player"},
        {" \t", "Player"},
        {"José 😀 +%&=#? ", "José 😀 +%&=#? "},
        {"'); DROP TABLE players;--", "'); DROP TABLE players;--"},
        {std::string(254, 'x') + "é", std::string(254, 'x')},
    };
    for (const auto& [sent, shown] : kNames) {
        EXPECT_EQ(Submit({id, {sent, 2147483647, "", 9}}), "Success");
        EXPECT_EQ(List("country=&count=60&hs=x"), fmt::format("0\t0\t1\t1\n1\t{}\t2147483647\txx\t9\t0\n", shown));
    }
}

// Enough players that the index splits its blocks, and that those at the bottom drain as everyone improves.
TEST_F(HighScoresTest, AgreesWithAPlainSortAfterManyChanges) {
    struct Best {
        int score = -1;
        int arrival = 0;
        std::string country;
    };
    std::map<std::string, Best> model;
    std::vector<Entry> entries;
    std::mt19937 random(1);
    for (int arrival = 0; arrival < 30'000; ++arrival) {
        const std::string id = std::to_string(random() % 6000);
        const int score = arrival / 100 + static_cast<int>(random() % 40);
        Best& best = model[id];
        if (score > best.score) best = {score, arrival};
        best.country = random() % 2 ? "se" : "us";
        entries.push_back({id, {id, score, best.country}});
    }
    ASSERT_TRUE(server->Store().RecordHighScores(entries));

    const auto check = [&](const std::optional<std::string>& country) {
        std::vector<std::string> order;
        for (const auto& [id, best] : model) {
            if (!country || best.country == country) order.push_back(id);
        }
        std::ranges::sort(order, {}, [&](const auto& id) { return std::pair(-model[id].score, model[id].arrival); });
        for (int place = 1; place <= std::ssize(order); ++place) {
            const Page page = server->Store().ReadHighScores({order[place - 1], country, place - 1, 1}).value();
            ASSERT_EQ(page.ownPlace, place);
            ASSERT_EQ(page.total, std::ssize(order));
            ASSERT_EQ(page.rows.at(0).name, order[place - 1]);
        }
    };
    check(std::nullopt);
    check("se");
    Restart();
    check("us");
}

}  // namespace
}  // namespace server
