/*
 * Keeps the target as a cell and not as a screen position, because draw() works out afresh where
 * that cell lies.
 */
#pragma once

#include "framework/particles/pc_particle.h"
#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"

class GameBoard;

// A shot that sinks into a mole hole.
class MoleyBallParticle : public PCParticle {
public:
    MoleyBallParticle(GameBoard& board, CellType type, Point topLeft, GridPos hole)
        : PCParticle(topLeft.x, topLeft.y), board_(board), type_(type), hole_(hole) {}

    bool update(float dt) override;
    void draw(Graphics* g) override;

private:
    // Held by reference, so the board has to outlive the particle.
    GameBoard& board_;
    CellType type_;
    GridPos hole_;
    float progress_ = 0;
};
