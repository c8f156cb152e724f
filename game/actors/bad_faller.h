#pragma once

#include "framework/util/geometry.h"
#include "game/playfield/model/cell_type.h"

class GameBoard;
class Graphics;

// A lava blob. It crosses the field, off the walls, until it burns the ball in flight or reaches the danger line.
class BadFaller {
public:
    enum class Outcome { Flying = 0, HitBall = 1, PassedLine = 2 };

    BadFaller(GameBoard& board, Point fieldCenter, Point direction = {0, 1});

    Outcome Update(float ticks, ShotKind flying, Point fieldBall);
    void Draw(Graphics* g) const;

    Point ScreenCenter() const;
    Point Velocity() const { return direction_ * speed_; }  // Per update.

private:
    float HeadingDegrees() const;
    void LeaveTrail() const;

    GameBoard& board_;
    Point center_;  // In field coordinates.
    Point direction_;
    float speed_ = 0;  // Pixels per update.
    float trailTimer_ = 0;
    float scale_ = 0.01f;
    float pulse_ = 0;  // Radians.
};
