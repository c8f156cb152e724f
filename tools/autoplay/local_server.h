#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/own_server.h"
#include "engine/files.h"
#include "engine/http.h"
#include "tools/score_client/score_client.h"

namespace autoplay {

class Driver;

// A real score server, empty at first, that gets all of the game's requests for as long as it lives. Make it before
// LoadGame. Each request goes over TLS and is answered before the next frame, so runs stay repeatable. Its clock is
// the driver's, on whose default date a contest is running.
class LocalServer : public engine::HttpClient {
public:
    LocalServer();
    ~LocalServer() override;

    server::Contest CurrentContest() const { return server::Contest::At(Now()); }

    // These move the driver's clock, to a little after the moment, when the game's next poll is due.
    void SkipToContestEnd(Driver& driver) const;  // Which is when the next one is announced.

    // Made-up players with scores from `best` down by `step`; every seventh is from "se", and as many from "us".
    void AddPlayers(int count, int best = 1'000'000, int step = 100);
    void AddContestants(int count, int best = 100'000, int step = 100);  // To the current contest.

    // For players of your own making.
    server::ScoreStore& Store();

    // Publishes "games2.txt" or a picture, and answers its address.
    std::string PublishNews(std::string_view name, std::span<const std::uint8_t> content);

    // While it is down, every request fails.
    void SetDown(bool down) { down_ = down; }

    // Runs frames until the game has been answered and asks nothing more.
    void Settle(Driver& driver) const;

    // The addresses asked for so far that hold the part.
    std::vector<std::string> Requests(std::string_view urlPart = {}) const;

    void Send(engine::HttpRequest request, engine::HttpCompletion completion) override;

private:
    server::UnixTime Now() const;
    server::ScoreServer& Server();
    std::vector<server::Entry> MakeUpPlayers(int count, int best, int step);

    std::atomic<server::UnixTime> timeOfRequest_ = 0;  // The server's threads may not read the game's clock.
    bool down_ = false;
    int playersMadeUp_ = 0;
    std::vector<std::string> requests_;
    engine::TemporaryFolder folder_;
    desktop::OwnServer server_;
    server::ScoreClient client_;
};

}  // namespace autoplay
