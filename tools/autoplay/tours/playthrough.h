#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/log.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/local_server.h"

namespace autoplay {

// The whole game as it is installed, with the store, the ads and a score server, over any number of starts. Its data
// folder is empty at first. It keeps the game's log to itself, and watches it for missing resources.
class Playthrough {
public:
    explicit Playthrough(DriverOptions options = {});
    ~Playthrough();

    // Quits if the game is running, lets the time pass, and starts it again.
    void Start(std::chrono::milliseconds after = {});
    // The first line about a missing resource since the last call.
    std::optional<std::string> TakeMissingResource();

    Driver driver;
    LocalServer server;

private:
    std::optional<engine::LogCapture> log_{std::in_place};
};

// The class of whatever takes the input now.
std::string FrontScreenName();

}  // namespace autoplay
