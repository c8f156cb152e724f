#pragma once

#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"

class GameBoard;
class Graphics;
class MovingFadingParticle;
class ParticleManager;
class PCImage;

// The look of a pass-through special on an empty cell. What it does to a shot is the board's business.
class Changer {
public:
    Changer(GameBoard& board, GridPos pos, CellType special);

    bool Update(float ticks, bool playing);  // False when it is to be removed.
    void Draw(Graphics* g) const;
    void AddDeathEffect() const;
    // How a special leaves: its picture hops up and falls away as it fades.
    static MovingFadingParticle& AddHop(ParticleManager& layer, Point at, PCImage** image);

    GridPos Position() const { return pos_; }
    CellType Special() const { return special_; }

private:
    Point TopLeft() const;
    int Cel() const;
    Point GlowScale() const;
    int GlowAlpha() const;
    void DrawGlow(Graphics* g) const;

    GameBoard& board_;
    GridPos pos_;
    CellType special_;
    float glowPhase_;
    float squashPhase_;
    int fireCel_;
    float celTimer_;
};
