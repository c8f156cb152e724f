#pragma once

#include "game/playfield/model/grid_pos.h"

class GameBoard;
class Graphics;

// A portal that stands on a cell for a while, draws the ball in flight in and hands it to the board.
class Teleporter {
public:
    void SetBoard(GameBoard& board) { board_ = &board; }
    void Activate(GridPos pos, float life);
    void Close() { life_ = 0; }  // It still fades out.

    bool IsActive() const { return shown_ && !IsFree(); }
    bool IsFree() const { return life_ <= 0; }
    GridPos Position() const { return pos_; }

    // True while it pulls the ball, which is null when none can be teleported.
    bool Update(float ticks, Point* ballOnScreen);
    void Draw(Graphics* g) const;

private:
    bool IsClosing() const;
    void AddSpark() const;
    bool Pull(float ticks, Point& ballOnScreen);

    GameBoard* board_ = nullptr;
    GridPos pos_;
    float angle_ = 0;  // Degrees.
    float life_ = 0;   // Ticks.
    float alpha_ = 0;
    bool shown_ = false;
};
