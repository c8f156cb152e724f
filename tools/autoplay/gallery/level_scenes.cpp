/*
 * Makes one scene for each level that ChooseLevels gives for an empty choice, opening the real
 * level file with the profile's own level info.
 */
#include <fmt/core.h>

#include "game/profile/player_profile.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/levels/level_names.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

// As the player finds it when the first shot may be fired.
void ShowLevel(Driver& driver, LevelNumber level) {
    LoadGame(driver);
    SkipTutorials();
    gPlayerProfile.SetLevelPack(level.world);
    // Pack and level are set before the field opens, because GetLevelInfo below reads the current
    // level. Numbers count from 1 and indices from 0, so level 1 is index 0.
    gPlayerProfile.SetLevel(level.number - 1);
    const GameBoard& board = OpenField(ReadLevelFile(LevelFilePath(level.world, level.number - 1)).value(),
                                       *gPlayerProfile.GetLevelInfo(kCurrentLevel));
    WaitUntilReady(driver, board);
    driver.Step(kFramesPerSecond);  // The opening banner goes.
}

}  // namespace

std::vector<Scene> LevelScenes() {
    std::vector<Scene> scenes;
    for (const LevelNumber level : ChooseLevels({})) {
        // World 2, number 7 becomes "level-2-07".
        scenes.push_back({fmt::format("level-{}-{:02}", level.world, level.number),
                          [level](Driver& driver) { ShowLevel(driver, level); }});
    }
    return scenes;
}

}  // namespace autoplay
