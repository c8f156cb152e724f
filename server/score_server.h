#pragma once

#include <memory>
#include <string>

#include "server/certificate.h"
#include "server/service.h"

namespace server {

inline constexpr char kLoopback[] = "127.0.0.1";

struct ServerOptions {
    std::string databaseFile;
    std::string host = kLoopback;
    int port = 0;      // 0: any that is free.
    int threads = 64;  // Each serves one connection at a time.
    Certificate certificate;
    ServiceOptions service;
};

// The score server: answers over TLS, on threads of its own, from Start until it is destroyed. The destructor lets
// the requests under way finish.
class ScoreServer {
public:
    ScoreServer();
    ~ScoreServer();

    // Once only. When it answers false, the log says why.
    bool Start(ServerOptions options);

    // Both need a started server.
    int Port() const;
    ScoreStore& Store() { return *store_; }

private:
    class Listener;

    std::unique_ptr<ScoreStore> store_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace server
