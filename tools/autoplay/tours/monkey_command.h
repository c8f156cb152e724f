#pragma once

#include "tools/autoplay/processes.h"

namespace autoplay {

struct MonkeyOptions {
    unsigned seed = 1;    // It also chooses the profile, the height of the screen, and phone or tablet.
    int seeds = 1;        // So many, counting up.
    int frames = 30'000;  // For each.
    int jobs = CoreCount();
    bool verbose = false;
};

// Lets a monkey loose for each seed, and prints the screens that they saw. False when one of them met a crash, a leak,
// a trap or a missing resource.
bool RunMonkeys(const MonkeyOptions& options);

}  // namespace autoplay
