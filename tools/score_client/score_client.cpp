/*
 * Takes the game's part towards the score server: it builds signed registration targets and sends
 * requests over TLS to the loopback address. The registration functions only return a target,
 * which the caller passes to Get. Apart from the score the figures are fixed, and fields and
 * signature both take them from FiguresOf, so that they agree.
 */
#include "tools/score_client/score_client.h"

#include <fmt/core.h>
#include <httplib.h>

#include "server/score_server.h"

namespace server {
namespace {

constexpr int kPatienceSeconds = 60;
constexpr int kPortraits = 10;
constexpr const char* kNames[] = {"Maja", "Oliver", "José",   "Pop Star", "Noor", "Björn",
                                  "Zoë",  "Kenji",  "Amelia", "Bolt Fan", "Luca", "Marble Queen Margareta",
                                  "Ada"};
constexpr const char* kCountries[] = {"se", "us", "de", "br", "jp", "gb", "fr"};

std::string Escaped(std::string_view text) {
    std::string escaped;
    // Bytes are escaped one by one, so José becomes Jos%C3%A9. They have to be unsigned, as
    // isalnum is undefined for negative values.
    for (const unsigned char byte : text) {
        escaped += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

SignedFigures FiguresOf(const Entry& entry) {
    return {.score = entry.row.score, .stars = 31, .levels = 12, .shots = 456, .pops = 7890, .minutes = 65};
}

std::string CommonFields(const Entry& entry) {
    const ScoreRow& row = entry.row;
    const SignedFigures figures = FiguresOf(entry);
    return fmt::format("hs={0}&pid={0}&n={1}&l=na&i={2}&c={3}&s={4}&sh={5}&p={6}&t={7}&v=1.5.1a", Escaped(entry.id),
                       Escaped(row.name), row.portrait, Escaped(row.country), row.score, figures.shots, figures.pops,
                       figures.minutes);
}

}  // namespace

ScoreClient::ScoreClient(int port, const std::string& caFile)
    : client_(std::make_unique<httplib::SSLClient>(kLoopback, port)) {
    client_->set_ca_cert_path(caFile);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    // The targets come already escaped, and are to be sent as they stand.
    client_->set_url_encode(false);
    client_->set_read_timeout(kPatienceSeconds);
    // This holds for the whole process, which such a write would otherwise end.
    std::signal(SIGPIPE, SIG_IGN);  // A server that has gone is a failed request.
}

ScoreClient::~ScoreClient() = default;

// Any failure is retried once, so the same target can reach the server twice. A second failure
// gives a default Reply.
ScoreClient::Reply ScoreClient::Get(const std::string& target) {
    httplib::Result result = client_->Get(target);
    if (!result) result = client_->Get(target);  // The server may just have closed an idle connection.
    return result ? Reply{result->status, std::move(result->body)} : Reply{};
}

void ScoreClient::Disconnect() { client_->stop(); }

// The signature is made from the raw id, while the query carries the escaped one.
std::string ScoreRegistration(const Secrets& secrets, const Entry& entry) {
    const SignedFigures figures = FiguresOf(entry);
    return fmt::format("/zingbolt-2/reg_score.php?{}&st={}&lv={}&r={}", CommonFields(entry), figures.stars,
                       figures.levels, ScoreSignature(secrets, entry.id, figures));
}

std::string ContestRegistration(const Secrets& secrets, int contest, const Entry& entry) {
    return fmt::format("/zingbolt-2/reg_score_tourn.php?cn={}&{}&r={}", contest, CommonFields(entry),
                       ContestSignature(secrets, entry.id, FiguresOf(entry)));
}

// Number 15 gets name 2, country 1 and portrait 5. The cycles of 13, 7 and 10 repeat together only
// after 910 players. A negative number can give a negative portrait.
Entry SamplePlayer(int number, int score) {
    return {
        fmt::format("sample{}", number),
        {kNames[number % std::size(kNames)], score, kCountries[number % std::size(kCountries)], number % kPortraits}};
}

}  // namespace server
