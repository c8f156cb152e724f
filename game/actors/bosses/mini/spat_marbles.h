#pragma once

#include <vector>

#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"

class GameBoard;
class Graphics;

// The marbles that a boss has in the air. One whose cell is taken or loose when it arrives is lost.
class SpatMarbles {
public:
    struct Spit {
        CellType type;
        Point from;  // Top left.
        GridPos to;
        float speed;  // Pixels an update.
        float delay = 0;
        float size = 1;  // It grows to 1 early in its flight.
    };

    explicit SpatMarbles(GameBoard& board) : board_(board) {}

    void Add(const Spit& spit);
    void Update(float ticks);
    void Draw(Graphics* g) const;

private:
    struct Marble : Spit {
        float step;
        float progress = 0;
    };

    GameBoard& board_;
    std::vector<Marble> marbles_;
};
