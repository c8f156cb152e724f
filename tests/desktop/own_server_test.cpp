/*
 * Checks the score server that the desktop game starts for itself: that scores outlast it, when it
 * is not started, and what happens when it fails. ArrangeScoreServer reads the global settings and
 * writes its address and secrets back into them, where the game's client finds them. The fixture
 * therefore resets the settings before and after each test.
 */
#include "desktop/own_server.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/http.h"
#include "engine/settings.h"
#include "framework/bridges/net/addresses.h"
#include "tools/autoplay/driver.h"
#include "tools/score_client/score_client.h"

namespace desktop {
namespace {

class OwnServerTest : public testing::Test {
protected:
    OwnServerTest() { settings = {}; }
    ~OwnServerTest() override { settings = {}; }

    // Through the game's real client, which checks the certificate.
    std::string Fetch(const std::string& target) {
        std::optional<std::string> body;
        engine::SendHttpRequest({ScoreServerURL(target)}, [&](const auto& response) { body = response.body; });
        // The answer comes through the callback while the driver steps, so the loop has to keep
        // stepping. An empty body also ends it, since the optional then holds a value.
        while (!body) {
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::StopHttp();
        return *body;
    }

    autoplay::Driver driver;
    engine::Settings& settings = engine::settings();
};

TEST_F(OwnServerTest, KeepsScoresFromRunToRunButNotItsSigningStrings) {
    driver.Launch(std::make_unique<engine::Application>());
    std::unique_ptr<OwnServer> own = ArrangeScoreServer();
    ASSERT_TRUE(settings.scoreServerHost.starts_with("127.0.0.1:"));
    // Signed with the secrets of the first run, and sent again unchanged to the second.
    const std::string registration =
        server::ScoreRegistration({settings.scoreSecret, settings.contestSecret}, {"id", {"Ann", 70, "se", 1}});
    EXPECT_EQ(Fetch(registration), "Success");

    // The first server must be gone before the next one starts, because two cannot share the
    // database.
    own.reset();
    own = ArrangeScoreServer();
    EXPECT_EQ(Fetch(registration), "_err wrong signature");
    EXPECT_FALSE(OwnServer(engine::WritableFolder() + "server/").Running()) << "a second game shares the database";
    // Ann's 70 can only come from the first run, as the second refused her registration.
    EXPECT_EQ(Fetch("/zingbolt-2/get_high_scores.php?type=alltime&count=60&hs=id"),
              "0\t1\t1\t1\n1\tAnn\t70\tse\t1\t0\n");
}

TEST_F(OwnServerTest, DoesNotStartBesideANamedServerOrWithTheNetworkOff) {
    settings = {.scoreServerHost = "scores.test"};
    EXPECT_FALSE(ArrangeScoreServer());
    EXPECT_TRUE(settings.network);

    settings = {.network = false};
    EXPECT_FALSE(ArrangeScoreServer());
    // Neither attempt got as far as creating the server's folder.
    EXPECT_FALSE(engine::FolderExists(engine::WritableFolder() + "server"));
}

TEST_F(OwnServerTest, LeavesTheGameOfflineWhenItCannotStart) {
    engine::CreateFolder(engine::WritableFolder() + "server");
    // A SQLite file begins with a fixed header, so a file full of x cannot be opened as a
    // database.
    engine::WriteFile(engine::WritableFolder() + "server/scores.db", engine::AsBytes(std::string(4096, 'x')));
    EXPECT_FALSE(ArrangeScoreServer());
    EXPECT_FALSE(settings.network);
    EXPECT_EQ(settings.scoreServerHost, "");
}

}  // namespace
}  // namespace desktop
