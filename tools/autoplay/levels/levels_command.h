#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/processes.h"

namespace autoplay {

struct LevelsOptions {
    std::vector<std::string> names;  // See ChooseLevels.
    bool casual = false;
    int speedLevel = 0;
    int tries = 8;
    int stars = 1;          // A level counts as won with so many.
    bool everyTry = false;  // Go on after a win, to measure how often it comes.
    unsigned seed = 1;
    int height = 1136;
    int jobs = CoreCount();
    int verbosity = 0;  // 1 prints each try and the field of a lost one, 2 also each shot.
    std::string lossFolder;
    bool goals = false;
};

// Plays the levels and prints a row for each. True when all were won.
bool RunLevels(const LevelsOptions& options);

}  // namespace autoplay
