#pragma once

#include "game/playfield/model/grid.h"

class GameBoard;
class PCImage;

// What popping, melting and falling have in common.

// The picture with which a particle takes over from a cell, without its wobble.
struct LeavingLook {
    PCImage** image = nullptr;
    int cel = 0;
    Point fieldTopLeft;
};

LeavingLook LookOfLeavingCell(const GameBoard& board, GridPos pos);

// One mission wants every key before it starts to fade, another a key saved at the last moment.
void CountSmallKey(GameBoard& board, const GridPiece& key);
