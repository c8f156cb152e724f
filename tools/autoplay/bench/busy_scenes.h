#pragma once

#include <functional>
#include <span>

namespace autoplay {

class Driver;

// One of the moments at which the game has most to move and to draw.
struct BusyScene {
    const char* name;
    // Sets the moment off in a finished game, and calls `runFrame` for each of its frames.
    void (*play)(Driver& driver, const std::function<void()>& runFrame);
};

std::span<const BusyScene> BusyScenes();

}  // namespace autoplay
