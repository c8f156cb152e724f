#pragma once

#include <vector>

#include "game/playfield/model/cell_type.h"

class GameBoard;

// The marbles worth dealing, in colour order: those that have something to hit in view, or in the lowest rows.
std::vector<ShotKind> VisibleColors(const GameBoard& board, bool bottomOnly);
