#pragma once

#include "game/playfield/model/grid_pos.h"

class GameBoard;

// The level codes that stand for a big obstacle or a boss.

constexpr int kTreasureChestCode = 3000;

bool IsObjectCode(int code);

// Adds the object to the board's list; it takes its cells later. One that would leave the grid is logged and left out.
void AddLevelObject(GameBoard& board, int code, GridPos base);
