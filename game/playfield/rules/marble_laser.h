#pragma once

#include "game/playfield/model/grid_pos.h"

class GameBoard;
class Graphics;

// The emitter that stands on a lightning orb's cell and shows where its beams will go.
class MarbleLaser {
public:
    enum class Type { OneBeam = 0, TwoBeams = 1, Horizontal = 2 };

    MarbleLaser(GameBoard& board, GridPos pos, Type type);

    bool Update(float ticks);  // False once it has died and faded.
    void Draw(Graphics* g) const;

    void SetType(Type type) { type_ = type; }
    void Kill() { alive_ = false; }
    void MoveTo(GridPos pos) { pos_ = pos; }
    GridPos Position() const { return pos_; }

    int Beams() const { return type_ == Type::OneBeam ? 1 : 2; }
    // The phase of a beam's sweep: its sine runs from pointing right (-1) through up to left (1).
    float AimAngle(int beam) const { return angle_ + (beam == 0 ? 0 : kPi); }

private:
    void DrawOrb(Graphics* g) const;

    GameBoard& board_;
    GridPos pos_;
    Type type_;
    bool alive_ = true;
    float fade_ = 0;
    float angle_ = kPi / 2;
    float celTimer_;
    int cel_;
};
