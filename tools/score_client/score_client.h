#pragma once

#include <memory>
#include <string>

#include "server/signatures.h"
#include "server/storage/scores.h"

namespace httplib {
class SSLClient;
}

namespace server {

// Talks to a score server on this computer and waits for each answer. For tests and benchmarks.
class ScoreClient {
public:
    struct Reply {
        int status = 0;  // 0 when no answer came.
        std::string body;
    };

    ScoreClient(int port, const std::string& caFile);
    ~ScoreClient();

    // The path and query go out exactly as given.
    Reply Get(const std::string& target);

    // The next request makes a new connection.
    void Disconnect();

private:
    std::unique_ptr<httplib::SSLClient> client_;
};

// Signed registrations, as the game words them.
std::string ScoreRegistration(const Secrets& secrets, const Entry& entry);
std::string ContestRegistration(const Secrets& secrets, int contest, const Entry& entry);

// A made-up player. The same number gives the same id, name, country and portrait.
Entry SamplePlayer(int number, int score);

}  // namespace server
