/*
 * Runs a score server on the loopback address with a new certificate and random secrets. The
 * constructor starts it, writes the certificate to a file and swaps the way to reach it into the
 * global settings, and the destructor swaps the old values back. ArrangeScoreServer decides
 * whether one is needed.
 */
#include "desktop/own_server.h"

#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "server/score_server.h"

namespace desktop {
namespace {

constexpr int kThreads = 4;  // The game asks one thing at a time.

}  // namespace

OwnServer::OwnServer(const std::string& folder, std::function<server::UnixTime()> clock)
    : contact_{.caFile = folder + "certificate.pem", .secrets = server::Secrets::Random()} {
    const std::optional<server::Certificate> certificate = server::Certificate::SelfSigned(server::kLoopback);
    if (!certificate || !engine::CreateFolder(folder)) return;

    // Kept in a local until all has worked. An early return destroys it and leaves server_ null,
    // which tells Running and the destructor that the settings were never swapped.
    auto server = std::make_unique<server::ScoreServer>();
    const bool started = server->Start({.databaseFile = folder + "scores.db",
                                        .threads = kThreads,
                                        .certificate = *certificate,
                                        .service = {contact_.secrets, folder + "news", std::move(clock)}});
    // Written only now that the database is ours, or a second game on this folder would replace the first one's.
    if (!started || !engine::WriteFile(contact_.caFile, engine::AsBytes(certificate->chain))) return;

    engine::RemoveUnfinishedFiles(folder);
    server_ = std::move(server);
    contact_.host = fmt::format("{}:{}", server::kLoopback, server_->Port());
    SwapContactWithSettings();
}

OwnServer::~OwnServer() {
    if (server_) SwapContactWithSettings();
}

// One swap serves both ways: the first call parks the old settings in contact_, the second returns
// them. An extra call would undo the one before.
void OwnServer::SwapContactWithSettings() {
    engine::Settings& settings = engine::settings();
    std::swap(contact_.host, settings.scoreServerHost);
    std::swap(contact_.caFile, settings.caFile);
    std::swap(contact_.secrets.score, settings.scoreSecret);
    std::swap(contact_.secrets.contest, settings.contestSecret);
}

std::unique_ptr<OwnServer> ArrangeScoreServer() {
    engine::Settings& settings = engine::settings();
    if (!settings.network || !settings.scoreServerHost.empty()) return nullptr;

    auto own = std::make_unique<OwnServer>(engine::WritableFolder() + "server/");
    if (own->Running()) return own;
    engine::Log("The score server could not start: playing offline");
    settings.network = false;
    return nullptr;
}

}  // namespace desktop
