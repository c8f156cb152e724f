#pragma once

#include "framework/util/geometry.h"

class GameBoard;

// The point that a boss's eyes look at. It trails the ball.
class Gaze {
public:
    static Point RestingPoint();  // The middle of the screen's bottom edge.

    void FollowBall(const GameBoard& board, float ticks);
    // Toward another point, at the pace at which it follows the ball.
    void Follow(const GameBoard& board, Point target, float ticks);
    void EaseToward(Point target, float share);

    // Where an eye stands that can move `reach` out of its socket, and `sideways` times as far across.
    Point Eye(Point socket, float reach, float sideways = 1) const;

private:
    Point look_ = RestingPoint();
};
