// Measures the score server: fills one with players and has many clients at once ask it what games ask, over TLS on
// loopback.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "server/score_server.h"
#include "server/storage/score_store.h"
#include "tools/score_client/score_client.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Fill gives player 0 exactly this score, while random draws stay below it, from 0 to 49,999,999.
constexpr int kGreatestScore = 50'000'000;
constexpr int kFillBatch = 50'000;
// Fill, the contest requests and the server's clock in Measure must agree on this number.
constexpr int kContestNumber = 400;

struct Options {
    int players = 100'000;
    int clients = 8;
    int seconds = 10;
    bool reconnect = false;
};

// The steady clock keeps the result right even if the system time is adjusted during a run.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Makes up requests, each for any of the players.
class Traffic {
public:
    Traffic(const Secrets& secrets, int players, int seed) : secrets_(secrets), players_(players), random_(seed) {}

    Entry Player(int number) { return SamplePlayer(number, Below(kGreatestScore)); }
    // Gives 0 to limit - 1. The limit must be above zero, since the remainder of a division by
    // zero is undefined.
    int Below(int limit) { return static_cast<int>(random_() % limit); }

    std::string Submit() { return ScoreRegistration(secrets_, Player(Below(players_))); }
    std::string AroundMe() { return List("count=60"); }
    std::string InCountry() {
        // Drawn once and used twice, so that the country in the query belongs to the player whose
        // id is sent.
        const Entry player = Player(Below(players_));
        return List(fmt::format("country={}&count=60", player.row.country), player);
    }
    std::string Top() { return List("start=0&count=120"); }
    std::string Segment() { return List(fmt::format("start={}&count=40", Below(players_))); }
    std::string Info() { return "/zingbolt-2/get_contest.php"; }
    std::string Compete() { return ContestRegistration(secrets_, kContestNumber, Contestant()); }
    std::string Standings() {
        return fmt::format("/zingbolt-2/get_high_scores_tourn.php?cn={}&hs={}", kContestNumber, Contestant().id);
    }

private:
    // Stays within the numbers that Fill enters in the contest, however many players the run has.
    Entry Contestant() { return Player(Below(ContestScores::kMaxPlayers)); }
    std::string List(std::string_view range) { return List(range, Player(Below(players_))); }
    static std::string List(std::string_view range, const Entry& player) {
        return fmt::format("/zingbolt-2/get_high_scores.php?type=alltime&{}&hs={}", range, player.id);
    }

    const Secrets& secrets_;
    int players_;
    std::mt19937 random_;
};

struct Kind {
    const char* name;
    int percent;
    std::string (Traffic::*make)();
};

// The percentages must add up to 100, as DrawKind relies on it. Samples point at these entries,
// and Report prints them in this order.
constexpr Kind kMix[] = {
    {"submit a score", 30, &Traffic::Submit},  {"around the player", 20, &Traffic::AroundMe},
    {"in a country", 10, &Traffic::InCountry}, {"from the top", 5, &Traffic::Top},
    {"any segment", 15, &Traffic::Segment},    {"contest info", 10, &Traffic::Info},
    {"contest score", 5, &Traffic::Compete},   {"contest list", 5, &Traffic::Standings},
};

// Walks the table, taking off each share that the draw passes. A draw of 55 loses 30, then 20, and
// the 5 left is below 10, so it picks "in a country". With a total under 100, a high draw would
// run past the end of the table.
const Kind& DrawKind(Traffic& traffic) {
    const Kind* kind = kMix;
    for (int draw = traffic.Below(100); draw >= kind->percent; ++kind) draw -= kind->percent;
    return *kind;
}

struct Sample {
    const Kind* kind;
    double ms;
    bool failed;
};

// The store is local, so it is destroyed before Measure starts the server on the same file.
bool Fill(const ServerOptions& setUp, int players) {
    ScoreStore store;
    if (!store.Open(setUp.databaseFile)) return false;
    Traffic traffic(setUp.service.secrets, players, /*seed=*/0);
    std::vector<Entry> batch;
    for (int number = 0; number < players; ++number) {
        // Scores fall evenly with the number: with 100,000 players the step is 500, from
        // 50,000,000 for the first down to 500 for the last. The product stays below
        // kGreatestScore, so it can't overflow an int.
        batch.push_back(SamplePlayer(number, kGreatestScore - number * (kGreatestScore / players)));
        // The second test lets the last, partly filled batch through: 120,000 players go in as
        // 50,000, 50,000 and 20,000.
        if (batch.size() < kFillBatch && number + 1 < players) continue;
        if (!store.RecordHighScores(std::exchange(batch, {}))) return false;
    }
    for (int number = 0; number < ContestScores::kMaxPlayers; ++number) {
        store.RecordContestScore(kContestNumber, traffic.Player(number));
    }
    return true;
}

std::vector<Sample> RunClient(const Options& options, Traffic traffic, int port, const std::string& caFile) {
    std::vector<Sample> samples;
    ScoreClient client(port, caFile);
    // The time limit is checked only between requests, so the last one may end after it.
    for (const Clock::time_point start = Clock::now(); SecondsSince(start) < options.seconds;) {
        const Kind& kind = DrawKind(traffic);
        // Made before the timer starts, so that building and signing a request don't count as the
        // server's time.
        const std::string target = (traffic.*kind.make)();
        if (options.reconnect) client.Disconnect();
        const Clock::time_point sent = Clock::now();
        const ScoreClient::Reply reply = client.Get(target);
        // An answer with status 200 still counts as failed if its body starts with "_err". No
        // answer has status 0 and fails too.
        samples.push_back({&kind, SecondsSince(sent) * 1000, reply.status != 200 || reply.body.starts_with("_err")});
    }
    return samples;
}

std::vector<Sample> RunClients(const Options& options, const Secrets& secrets, int port, const std::string& caFile) {
    // Sized up front, so each thread writes its own slot and the vector never moves under them.
    std::vector<std::vector<Sample>> results(options.clients);
    std::vector<std::jthread> threads;
    threads.reserve(options.clients);
    for (int i = 0; i < options.clients; ++i) {
        threads.emplace_back([&, i] {
            // Seeds start at 1, so the clients draw different requests from one another and from
            // Fill, which uses 0.
            results[i] = RunClient(options, {secrets, options.players, i + 1}, port, caFile);
        });
    }
    // Destroying a jthread joins it, so every result is complete before it is read below.
    threads.clear();

    std::vector<Sample> all;
    for (const std::vector<Sample>& samples : results) all.insert(all.end(), samples.begin(), samples.end());
    return all;
}

void PrintLine(std::string_view name, std::vector<Sample> samples, double seconds) {
    if (samples.empty()) return;
    std::ranges::sort(samples, {}, &Sample::ms);
    // Indexes the sorted times, rounding down: of 200 samples, 50% is index 99, 99% is 197 and
    // 100% is the last, 199. An empty list has returned above, as size() - 1 would wrap around.
    const auto percentile = [&](std::size_t percent) { return samples[(samples.size() - 1) * percent / 100].ms; };
    fmt::print("{:<18}{:>9.0f}{:>9.2f}{:>9.2f}{:>9.1f}{:>8}\n", name, static_cast<double>(samples.size()) / seconds,
               percentile(50), percentile(99), percentile(100), std::ranges::count_if(samples, &Sample::failed));
}

void Report(const std::vector<Sample>& samples, double seconds) {
    fmt::print("{:<18}{:>9}{:>9}{:>9}{:>9}{:>8}\n", "", "a second", "50% ms", "99% ms", "max ms", "failed");
    for (const Kind& kind : kMix) {
        std::vector<Sample> ofKind = samples;
        // Compares addresses, which works because every sample points into kMix itself.
        std::erase_if(ofKind, [&](const Sample& sample) { return sample.kind != &kind; });
        PrintLine(kind.name, std::move(ofKind), seconds);
    }
    PrintLine("all", samples, seconds);
}

bool Measure(const Options& options, const std::string& folder) {
    const std::optional<Certificate> certificate = Certificate::SelfSigned(kLoopback);
    if (!certificate) return false;
    const std::string caFile = folder + "/certificate.pem";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // client reads it.
    std::ofstream(caFile) << certificate->chain;
    const ServerOptions setUp{
        .databaseFile = folder + "/scores.db",
        .certificate = *certificate,
        .service = {.secrets = Secrets::Random(), .clock = [] { return Contest::Numbered(kContestNumber).start; }}};
    if (!Fill(setUp, options.players)) return false;

    ScoreServer server;
    Clock::time_point start = Clock::now();
    if (!server.Start(setUp)) return false;
    fmt::print("{} players, {} MB; the server started in {:.0f} ms\n", options.players,
               std::filesystem::file_size(setUp.databaseFile) >> 20, SecondsSince(start) * 1000);

    start = Clock::now();
    const std::vector<Sample> samples = RunClients(options, setUp.service.secrets, server.Port(), caFile);
    // Divides by the time really taken, including requests that ran past the limit, rather than by
    // the seconds asked for.
    Report(samples, SecondsSince(start));
    return std::ranges::none_of(samples, &Sample::failed);
}

int Run(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Measures a score server of its own under mixed requests.", "zingbolt-server-bench");
    // Must come before the options are added, since each takes these defaults when it is created.
    // It makes the help show the initial values.
    app.option_defaults()->always_capture_default();
    // At the upper limit Fill's step is still 10, so no two players start with the same score.
    app.add_option("--players", options.players)->check(CLI::Range(1, 5'000'000));
    app.add_option("--clients", options.clients, "How many ask at once")->check(CLI::Range(1, 64));
    app.add_option("--seconds", options.seconds)->check(CLI::Range(1, 120));
    app.add_flag("--reconnect", options.reconnect, "A new connection and handshake for every request");
    CLI11_PARSE(app, argc, argv);

    std::string folder = std::filesystem::temp_directory_path() / "zingbolt-bench-XXXXXX";
    // Replaces the X's inside the string itself, so folder then holds the name of the new
    // directory.
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    const bool succeeded = Measure(options, folder);
    // Runs after a failed measurement too, and only once Measure has returned and its server is
    // destroyed.
    std::filesystem::remove_all(folder);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) { return server::Run(argc, argv); }
