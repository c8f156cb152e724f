#pragma once

#include <string>

namespace autoplay {

struct CampaignOptions {
    std::string lastLevel = "5-57";
    int levelsADay = 8;
    int tries = 30;  // For each level.
    unsigned seed = 1;
    int height = 1136;
};

// Plays the game from its first start to the last level, by touches and keys alone, with a restart every day. After
// each world, and at the end, it plays the bonus levels that it has earned. False when a resource is missing, a screen
// has no way on, a level cannot be won, or progress is lost.
bool RunCampaign(const CampaignOptions& options);

}  // namespace autoplay
