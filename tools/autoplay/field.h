#pragma once

#include <initializer_list>
#include <string_view>

#include "game/playfield/game_board.h"
#include "game/playfield/setup/level_file.h"
#include "tools/autoplay/driver.h"

// Small hand-made levels for tests and the gallery, and the touches that play them.

namespace autoplay {

// One text a row, its cells apart: a colour letter, "." for none, or a level code. A short row ends in empty cells.
LevelFile SketchLevel(std::initializer_list<std::string_view> rows, std::string_view firstBalls = "RRRRR");

// A record with which the field stands still, no special ball is dealt and any win earns a star.
LevelInfo QuietLevelInfo();

// Makes a play field the current screen of a loaded game, with the level in its opening pan.
GameBoard& OpenField(const LevelFile& level, const LevelInfo& info = QuietLevelInfo());

// Whether a touch would fire now, and nothing is left popping.
bool IsReadyToShoot(const GameBoard& board);
bool WaitUntilReady(Driver& driver, const GameBoard& board);

// Taps a cell's centre and runs until the ball has come to rest or is gone.
void ShootAt(Driver& driver, const GameBoard& board, GridPos pos);

}  // namespace autoplay
