// What the server must turn away, and survive.

#include <httplib.h>

#include <filesystem>
#include <random>
#include <regex>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

const Entry kPlayer{"player", {"Ann", 1000, "se", 1}};

std::string WithField(const std::string& target, const std::string& key, const std::string& replacement) {
    return std::regex_replace(target, std::regex("([?&])" + key + "=[^&]*"), "$01" + replacement);
}

std::string Mutated(std::string text, std::mt19937& random) {
    static const std::string kPieces[] = {
        "%00", "%09", "%0A",  "%FF", "%",  "%u12", "&",    "=",          "?",           "#",
        " ",   "-1",  "/../", "'",   "\t", "9",    "&hs=", "2147483647", "99999999999", std::string(9000, 'x')};
    for (auto changes = 1 + random() % 3; changes > 0; --changes) {
        const std::size_t at = random() % (text.size() + 1);
        const std::size_t cut = random() % 4;
        text.replace(at, cut, random() % 4 ? kPieces[random() % std::size(kPieces)] : "");
    }
    return text;
}

class RefusalsTest : public ServerTest {
protected:
    std::vector<std::string> Registrations(const Secrets& secrets = kSecrets, const Entry& entry = kPlayer) const {
        return {ScoreRegistration(secrets, entry), ContestRegistration(secrets, contest.number, entry)};
    }

    void ExpectRefused(const std::vector<std::string>& targets) {
        for (const std::string& target : targets) EXPECT_THAT(Get(target), IsRefusal()) << target;
    }
};

TEST_F(RefusalsTest, ABadRegistrationStoresNothing) {
    ExpectRefused(Registrations({kSecrets.contest, kSecrets.score}));
    ExpectRefused(Registrations(kSecrets, {"", kPlayer.row}));
    ExpectRefused(Registrations(kSecrets, {std::string(64, 'x'), kPlayer.row}));
    ExpectRefused(Registrations(kSecrets, {"player", {"Ann", -1}}));
    for (const std::string& good : Registrations()) {
        for (const std::string& field : Split(good.substr(good.find('?') + 1), '&')) {
            ExpectRefused({WithField(good, field.substr(0, field.find('=')), "other=1")});
        }
        for (const std::string key : {"s", "sh", "p", "t", "hs", "r"})
            ExpectRefused({WithField(good, key, key + "=7")});
        for (const std::string value : {"", "x", "1x", "2147483648"})
            ExpectRefused({WithField(good, "i", "i=" + value)});
        ExpectRefused({good + "&s=2000"});
    }
    EXPECT_EQ(List("count=60&hs=player"), "0\t0\t0\t0\n");
    EXPECT_EQ(Standings("player"), "0\t0\n");
}

TEST_F(RefusalsTest, OnlyTheNewsFolderIsServed) {
    EXPECT_EQ(Ask("tov2ads/games2.txt"), "0\n0\nnone\nnone\n0\nnone\nnone\n");
    const std::string picture("\x89PNG\0\r\n", 7);
    files.Write("news/games2.txt", "news");
    files.Write("news/splash-2.png", picture);
    EXPECT_EQ(Ask("tov2ads/games2.txt"), "news");
    EXPECT_EQ(Ask("tov2ads/splash-2.png"), picture);

    files.Write("news/.hidden", "hidden");
    std::filesystem::create_symlink(files.Path("key.pem"), files.Path("news/link.png"));
    const std::string kOutside[] = {"../key.pem", "%2E%2E%2Fkey.pem", files.Path("key.pem"), "link.png", ".hidden",
                                    "..",         "games2.txt%00",    "absent.png",          ""};
    for (const std::string& name : kOutside) EXPECT_THAT(Ask("tov2ads/" + name), IsRefusal()) << name;
    EXPECT_EQ(client->Get("/zingbolt-2/unknown.php").status, 404);
}

TEST_F(RefusalsTest, MutatedRequestsDrawNoServerErrorAndSpoilNoRow) {
    std::vector<std::string> targets = Registrations();
    for (const std::string request :
         {"get_high_scores.php?type=alltime&country=se&start=0&count=40&hs=player", "get_contest_state.php?cn=673",
          "get_high_scores_tourn.php?cn=673&hs=player", "convert_hs.php?pid=player", "tov2ads/games2.txt"}) {
        targets.push_back("/zingbolt-2/" + request);
    }
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        const std::string target = Mutated(targets[round % targets.size()], random);
        const ScoreClient::Reply reply = client->Get(target);
        ASSERT_TRUE(reply.status == 200 || (reply.status / 100 == 4 && reply.body.starts_with("_err")))
            << reply.status << " for " << target;
        if (reply.body != "Success") continue;
        for (const std::string& list : {List("count=60&hs=player"), Standings("player")}) {
            ASSERT_THAT(list, testing::MatchesRegex("[0-9\t]+\n(1\t[^\t\r\n]+\t1000\t[^\t\r\n]+\t[0-9]\t0\n)?"));
        }
    }
}

TEST_F(RefusalsTest, OddMethodsAndHeadersDoNoHarm) {
    httplib::SSLClient odd(kLoopback, server->Port());
    odd.set_ca_cert_path(files.Path("certificate.pem"));
    std::string manyRanges = "bytes=0-0";
    while (manyRanges.size() < 8000) manyRanges += ",-";
    for (const std::string& range : {std::string("bytes=500-600,900-"), std::string("bytes=900-950,5-1"), manyRanges}) {
        const httplib::Result result = odd.Get("/zingbolt-2/datetime.php", {{"Range", range}});
        ASSERT_TRUE(result);
        EXPECT_LT(result->status, 500);
    }
    const httplib::Result posted = odd.Post(Registrations().front());
    ASSERT_TRUE(posted);
    EXPECT_THAT(posted->body, IsRefusal());
    EXPECT_FALSE(httplib::Client(kLoopback, server->Port()).Get("/zingbolt-2/datetime.php")) << "answered without TLS";
    EXPECT_EQ(List("count=60&hs=player"), "0\t0\t0\t0\n");
}

TEST_F(RefusalsTest, AnEndlessRequestIsCutOff) {
    EXPECT_EQ(Ask("datetime.php?" + std::string(4 << 20, 'x')), "");
    EXPECT_EQ(Submit(kPlayer), "Success");
}

TEST_F(RefusalsTest, ASecondServerGetsNeitherTheDatabaseNorThePort) {
    ServerOptions options = Options();
    EXPECT_FALSE(ScoreServer().Start(options));

    options.databaseFile = files.Path("other.db");
    options.port = server->Port();
    EXPECT_FALSE(ScoreServer().Start(options));

    options.port = 0;
    EXPECT_TRUE(ScoreServer().Start(options));
    options.certificate.key = Certificate::SelfSigned(kLoopback)->key;
    EXPECT_FALSE(ScoreServer().Start(options));
}

}  // namespace
}  // namespace server
