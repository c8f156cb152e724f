#pragma once

#include <optional>

#include "framework/util/geometry.h"
#include "game/playfield/model/launcher.h"

class GameBoard;
class Graphics;

// Where and how a ball that is not on the grid appears.
struct BallPose {
    Point center;
    float unfold = 1;  // A winged ball starts small and folded at 0, and flaps at full size at 1.
    float alpha = 1;
    std::optional<float> scale;  // Of a wingless ball.
};

void DrawBall(Graphics* g, const GameBoard& board, Ball ball, const BallPose& pose);

// The flames of a running combo around a ball. The caller sets the glow; `turns` scales and directs the rotation.
void DrawFireRing(Graphics* g, const GameBoard& board, Point center, float turns = 1);
