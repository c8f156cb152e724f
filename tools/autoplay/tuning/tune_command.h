#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/processes.h"

namespace autoplay {

struct TuneOptions {
    std::vector<std::string> names;  // See ChooseLevels.
    std::string table = "content/levels/tuning.txt";
    std::string plot = "docs/difficulty.svg";
    int tries = 16;
    int jobs = CoreCount();
};

// Measures the levels, replaces their lines in the table and redraws the plot. False when one of them stays too hard
// for either player, or a file cannot be written.
bool RunTuning(const TuneOptions& options);

}  // namespace autoplay
