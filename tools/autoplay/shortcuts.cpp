/*
 * Puts the game straight into a finished state or onto a chosen board by writing to gPlayerProfile
 * and then setting the board. LoadFinishedGame has to call LoadGame first, because that resets the
 * profile.
 */
#include "tools/autoplay/shortcuts.h"

#include "game/map/map_board.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/screens.h"

namespace autoplay {

void LoadFinishedGame(Driver& driver) {
    LoadGame(driver);
    SkipTutorials();
    WinUpTo({kLastWorld, gPlayerProfile.LevelCount(kLastWorld)});
    gPlayerProfile.CheckForNewDailyMission();
    gPlayerProfile.SetLastDailyRewardDate(Board::GetDate());
}

void ClearScreen(Driver& driver) {
    Board::SetBoard<Stage>();
    driver.Step(2);
}

GameBoard& JumpToLevel(LevelNumber level) {
    gPlayerProfile.SetLevelPack(level.world);
    // The profile counts levels from 0, so level 10 is index 9.
    gPlayerProfile.SetLevel(level.number - 1);
    return Board::SetBoard<GameBoard>(/*tournament=*/false);
}

MapBoard& JumpToMap(int world) {
    gPlayerProfile.SetLevelPack(world);
    return Board::SetBoard<MapBoard>(world + 1, /*centreOnNextLevel=*/false);
}

}  // namespace autoplay
