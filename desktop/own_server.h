#pragma once

#include <memory>
#include <string>

#include "server/service.h"

namespace server {
class ScoreServer;
}

namespace desktop {

// A score server inside the game's process, reachable from this computer only. Its certificate and signing strings
// last for one run, and the settings name it for as long as it lives.
class OwnServer {
public:
    // The database and the news are kept in the folder, whose name ends in a slash.
    explicit OwnServer(const std::string& folder, std::function<server::UnixTime()> clock = server::SystemTime);
    ~OwnServer();

    // Null when it could not start; the settings are then untouched.
    server::ScoreServer* Running() { return server_.get(); }

private:
    // The settings that lead the game to a server.
    struct Contact {
        std::string host;
        std::string caFile;
        server::Secrets secrets;
    };

    void SwapContactWithSettings();

    std::unique_ptr<server::ScoreServer> server_;
    Contact contact_;
};

// Gives the game the server that the settings ask for: none, the one they name, or else its own in the data folder,
// which is returned. If that one cannot start, the network is turned off.
std::unique_ptr<OwnServer> ArrangeScoreServer();

}  // namespace desktop
