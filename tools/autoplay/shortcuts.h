#pragma once

// Straight to a screen, without the taps that lead there.

#include "game/profile/worlds.h"

class GameBoard;
class MapBoard;

namespace autoplay {

class Driver;

// Every level is won, and no tutorial or daily dialog is due.
void LoadFinishedGame(Driver& driver);

// Drops the current screen and its pictures.
void ClearScreen(Driver& driver);

GameBoard& JumpToLevel(LevelNumber level);
MapBoard& JumpToMap(int world);

}  // namespace autoplay
