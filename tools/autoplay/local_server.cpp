/*
 * Answers the game's web requests from a score server of its own, kept in a folder of its own. The
 * constructor installs the object as the engine's HTTP client; Send then forwards each request,
 * notes its address and posts the reply. Scenes fill the store directly, and use Settle and
 * Requests to wait for the traffic and look at it.
 */
#include "tools/autoplay/local_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/settings.h"
#include "server/score_server.h"
#include "server/storage/score_store.h"
#include "tools/autoplay/driver.h"

namespace autoplay {
namespace {

constexpr int kPollDelaySeconds = 10;
constexpr int kQuietFrames = 5;  // The download queue spends a frame on each cancelled request.

// The search starts behind the scheme, whose own slashes would match first. An address with only a
// host gives "/".
std::string TargetOf(const std::string& url) {
    const std::size_t slash = url.find('/', std::string_view("https://").size());
    return slash == url.npos ? "/" : url.substr(slash);
}

}  // namespace

// The server takes its time from timeOfRequest_, so its clock stands still between requests. The
// client needs the port, so server_ must be initialised before client_.
LocalServer::LocalServer()
    : server_(folder_.Path(), [this] { return timeOfRequest_.load(); }),
      client_(Server().Port(), engine::settings().caFile) {
    engine::SetHttpClient(this);
}

// The engine must not keep a pointer to an object that is gone.
LocalServer::~LocalServer() { engine::SetHttpClient(nullptr); }

void LocalServer::SkipToContestEnd(Driver& driver) const {
    driver.AdvanceClock(std::chrono::seconds(CurrentContest().end - Now() + kPollDelaySeconds));
}

void LocalServer::AddPlayers(int count, int best, int step) {
    Store().RecordHighScores(MakeUpPlayers(count, best, step));
}

void LocalServer::AddContestants(int count, int best, int step) {
    for (const server::Entry& entry : MakeUpPlayers(count, best, step)) {
        Store().RecordContestScore(CurrentContest().number, entry);
    }
}

server::ScoreStore& LocalServer::Store() { return Server().Store(); }

std::string LocalServer::PublishNews(std::string_view name, std::span<const std::uint8_t> content) {
    engine::CreateFolder(folder_.Path() + "news");
    engine::WriteFile(fmt::format("{}news/{}", folder_.Path(), name), content);
    // Send drops the host, so only the path decides what the server returns.
    return fmt::format("https://{}/zingbolt-2/tov2ads/{}", engine::settings().scoreServerHost, name);
}

// Returns after a run of kQuietFrames frames without a new request; any request starts another
// run.
void LocalServer::Settle(Driver& driver) const {
    std::size_t seen = 0;
    do {
        seen = requests_.size();
        driver.Step(kQuietFrames);
    } while (requests_.size() != seen);
}

std::vector<std::string> LocalServer::Requests(std::string_view urlPart) const {
    std::vector<std::string> matching = requests_;
    std::erase_if(matching, [&](const std::string& url) { return url.find(urlPart) == url.npos; });
    return matching;
}

void LocalServer::Send(engine::HttpRequest request, engine::HttpCompletion completion) {
    // Set before the request goes out, because the server reads it while answering.
    timeOfRequest_ = Now();
    const server::ScoreClient::Reply reply = down_ ? server::ScoreClient::Reply{} : client_.Get(TargetOf(request.url));
    // Noted even while the server is down. The address is moved away here, so TargetOf has to come
    // first.
    requests_.push_back(std::move(request.url));
    engine::Post(
        [completion = std::move(completion), reply] { completion({.code = reply.status, .body = reply.body}); });
}

server::UnixTime LocalServer::Now() const { return engine::WallClockSeconds(); }

server::ScoreServer& LocalServer::Server() {
    if (!server_.Running()) std::exit(EXIT_FAILURE);  // The log says why.
    return *server_.Running();
}

std::vector<server::Entry> LocalServer::MakeUpPlayers(int count, int best, int step) {
    std::vector<server::Entry> players;
    // Scores stop at zero: four players from 100 in steps of 40 get 100, 60, 20 and 0. The running
    // number goes on between calls, so no two players share one.
    for (int score = best; std::ssize(players) < count; score = std::max(score - step, 0)) {
        players.push_back(server::SamplePlayer(playersMadeUp_++, score));
    }
    return players;
}

}  // namespace autoplay
