#pragma once

#include <string>
#include <vector>

#include "game/profile/worlds.h"

namespace autoplay {

std::string NameOf(LevelNumber level);  // As "2-10".

// The baked levels that the names choose: "2-10" is a level, "2" a world, and no name at all chooses every level.
// Empty, with a line in the log, when a name fits none.
std::vector<LevelNumber> ChooseLevels(const std::vector<std::string>& names);

}  // namespace autoplay
