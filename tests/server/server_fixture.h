#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <sstream>

#include "engine/files.h"
#include "server/score_server.h"
#include "tools/score_client/score_client.h"

namespace server {

inline const Secrets kSecrets{"score+secret", "contest&key!"};

// A folder with all that a server needs.
struct ServerFiles {
    ServerFiles() {
        Write("certificate.pem", certificate.chain);
        Write("key.pem", certificate.key);
        engine::CreateFolder(Path("news"));
    }

    std::string Path(std::string_view name) const { return folder.Path() + std::string(name); }
    void Write(std::string_view name, std::string_view text) const {
        engine::WriteFile(Path(name), engine::AsBytes(text));
    }

    engine::TemporaryFolder folder;
    Certificate certificate = Certificate::SelfSigned(kLoopback).value();
};

inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

MATCHER(IsRefusal, "") { return arg.starts_with("_err"); }

// A running server and a client of it. The clock stands at the start of `contest`.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Restart(); }

    ServerOptions Options() {
        return {.databaseFile = files.Path("scores.db"),
                .threads = 4,
                .certificate = files.certificate,
                .service = {kSecrets, files.Path("news"), [this] { return now.load(); }}};
    }

    void Restart() {
        client.reset();
        ASSERT_TRUE(server.emplace().Start(Options()));
        client.emplace(server->Port(), files.Path("certificate.pem"));
    }

    std::string Get(const std::string& target) { return client->Get(target).body; }
    std::string Ask(const std::string& request) { return Get("/zingbolt-2/" + request); }

    std::string Submit(const Entry& entry) { return Get(ScoreRegistration(kSecrets, entry)); }
    std::string List(const std::string& query) { return Ask("get_high_scores.php?type=alltime&" + query); }

    std::string Compete(const Entry& entry) { return Get(ContestRegistration(kSecrets, contest.number, entry)); }
    std::string Standings(const std::string& id) {
        return Ask(fmt::format("get_high_scores_tourn.php?cn={}&hs={}", contest.number, id));
    }

    const Contest contest = Contest::Numbered(673);
    std::atomic<UnixTime> now = contest.start;
    ServerFiles files;
    std::optional<ScoreServer> server;
    std::optional<ScoreClient> client;
};

}  // namespace server
