/*
 * Turns the command line and two environment variables into ServerOptions, then runs one
 * ScoreServer until a stop signal comes. Run goes in a fixed order: options, signing strings,
 * address, certificate files, and then ServeUntilStopped, which blocks the signals before it
 * builds the server. A string or address that is refused is logged and ends the process with a
 * failure code before any server exists.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/log.h"
#include "server/score_server.h"

namespace server {
namespace {

// Taken from the environment, since any user of the computer can read a command line.
constexpr char kScoreSecretVariable[] = "ZINGBOLT_SCORE_SECRET";
constexpr char kContestSecretVariable[] = "ZINGBOLT_CONTEST_SECRET";

// An unset variable leaves the string as it came in, which is empty here, so unset and
// set-to-nothing are refused alike.
bool ReadSecret(const char* variable, std::string& secret) {
    if (const char* value = std::getenv(variable)) secret = value;
    if (secret.empty()) Log("set {} to the signing string that the game has", variable);
    return !secret.empty();
}

bool ReadAddress(std::string_view address, ServerOptions& options) {
    // The last colon divides host from port, so "[::1]:8443" gives "[::1]" and "8443", and the
    // brackets then come off. With no colon, substr takes the whole text as host and the digits
    // stay empty, which from_chars refuses.
    const std::size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string_view digits = colon == address.npos ? "" : address.substr(colon + 1);

    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first character that is no digit, so "80x" is caught only by
    // comparing end. The 16-bit type makes 70000 an error.
    if (host.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        Log("bad address \"{}\": give HOST:PORT", address);
        return false;
    }
    options.host = host;
    options.port = port;
    return true;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

int ServeUntilStopped(const ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ScoreServer server;
    if (!server.Start(options)) return EXIT_FAILURE;
    Log("listening on {}:{}", options.host, server.Port());
    int received = 0;
    sigwait(&stopSignals, &received);
    // The server is still up here; its destructor runs as the function returns.
    Log("stopping");
    return EXIT_SUCCESS;
}

int Run(int argc, const char* const* argv) {
    ServerOptions options;
    std::string address;
    std::string certificateFile;
    std::string keyFile;

    CLI::App app("The score server of Zingbolt! 2: the date, news, high scores and tournaments.", "zingbolt-server");
    app.footer(fmt::format("The signing strings come from {} and {}.", kScoreSecretVariable, kContestSecretVariable));
    app.add_option("--db", options.databaseFile, "The database, made if need be")->type_name("FILE")->required();
    app.add_option("--listen", address, "Where to listen; port 0 takes a free one")->type_name("HOST:PORT")->required();
    app.add_option("--cert", certificateFile, "The certificate chain, as PEM")->required()->check(CLI::ExistingFile);
    app.add_option("--key", keyFile, "Its private key, as PEM")->required()->check(CLI::ExistingFile);
    app.add_option("--news", options.service.newsFolder, "Holds games2.txt and its pictures")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    Secrets& secrets = options.service.secrets;
    // Evaluation stops at the first failure, so one run reports one problem.
    if (!ReadSecret(kScoreSecretVariable, secrets.score) || !ReadSecret(kContestSecretVariable, secrets.contest) ||
        !ReadAddress(address, options)) {
        return EXIT_FAILURE;
    }
    options.certificate = {ReadText(certificateFile), ReadText(keyFile)};
    return ServeUntilStopped(options);
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) { return server::Run(argc, argv); }
