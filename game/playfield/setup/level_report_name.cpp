/*
 * Builds the texts from the current profile and the board's set-up, so both must already point at
 * the level. Outside a tournament, world 2 with level index 4 gives "world 2", "stage 05" and
 * "level 05"; in one, world and level share the third text.
 */
#include "game/playfield/setup/level_report_name.h"

#include "framework/util/strings.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

LevelReportName::LevelReportName(const GameBoard& board) {
    const int worldNumber = gPlayerProfile.LevelPack();
    const int levelNumber = gPlayerProfile.Level() + 1;
    if (board.tournament) {
        world = FormatString("tm %d", TournamentManager::GetContest());
        stage = FormatString("stage %d", board.setup.levelIndex + 1);
        level = FormatString("level %d %d", worldNumber, levelNumber);
    } else {
        world = FormatString("world %d", worldNumber);
        stage = FormatString("stage %02d", levelNumber);
        level = FormatString("level %02d", levelNumber);
    }
}
