#pragma once

#include <optional>

#include "game/playfield/game_board.h"

// What all balls in flight have in common, and what the aim path shares with them.

constexpr float kLeftWall = 45;  // For a ball's centre.
constexpr float kRightWall = 595;
constexpr int kTouchDistance = 54;
constexpr float kMuzzleX = 3;  // A ball starts this far right of the launcher's centre.

// Turns the ball back at a wall. Answers the wall that it met: -1 left, 1 right, 0 none.
int ReflectAtWalls(Point position, Point& velocity);
constexpr float WallX(int side) { return side < 0 ? kLeftWall : kRightWall; }

// The cell that a ball is tested from. Below the grid its row lies outside.
GridPos CollisionCell(const GameBoard& board, Point ball);

// The neighbour in the same row that the ball is heading for.
std::optional<GridPos> SideAhead(GridPos cell, Point velocity);

bool SticksToSide(const GameBoard& board, ShotKind kind, GridPos side);

enum class Contact { None, Land, Bank };

// What a ball in `cell` meets in one sub-step. `stops(pos)` tells whether a cell is solid, and may collect it.
template <typename Stops>
Contact FindContact(const GameBoard& board, Shot& ball, bool testSide, Stops stops) {
    const auto touches = [&](GridPos pos) { return stops(pos) && board.distance(ball.position, pos) < kTouchDistance; };
    if (touches(ball.cell)) return Contact::Land;

    if (ball.clearPath.active && ball.position.y >= ball.clearPath.y) return Contact::None;
    ball.clearPath.active = false;

    if (touches(ball.cell.Above()) || touches(ball.cell.AboveAslant())) return Contact::Land;
    const std::optional<GridPos> side = SideAhead(ball.cell, ball.velocity);
    if (!testSide || !side || !touches(*side)) return Contact::None;
    return SticksToSide(board, ball.kind, *side) ? Contact::Land : Contact::Bank;
}

// Lets the bosses throw off the ball in flight. True when one did: the caller then ends the shot.
bool DeflectedByBoss(GameBoard& board, GridPos cell);

// The shove that a ball gives the marbles it runs into.
void Jolt(GameBoard& board, GridPos pos, Point direction);

// Where the explosion of a ball in that cell is drawn.
inline Point BlastCenter(const GameBoard& board, GridPos pos) { return board.CellCenter(pos) - Point{kFieldMargin, 0}; }
