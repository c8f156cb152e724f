/*
 * Eases a remembered look point toward a target by a share of the remaining distance, and places
 * eyes from it.
 */
#include "game/actors/bosses/parts/gaze.h"

#include <algorithm>

#include "game/playfield/game_board.h"

Point Gaze::RestingPoint() {
    const int middle = Board::GetWidth() / 2;
    return {static_cast<float>(middle), static_cast<float>(Board::GetHeight())};
}

void Gaze::FollowBall(const GameBoard& board, float ticks) { Follow(board, board.shot.position, ticks); }

void Gaze::Follow(const GameBoard& board, Point target, float ticks) {
    EaseToward(target, (board.HasFlyingBall() ? 0.025f : 0.05f) * ticks);
}

void Gaze::EaseToward(Point target, float share) { look_ = Blend(look_, target, share); }

Point Gaze::Eye(Point socket, float reach, float sideways) const {
    const Point toward = look_ - socket;
    // The shift stops at the target: with a reach of 5 and a target 3 pixels away, the eye moves
    // 3, before `sideways` stretches it across.
    const Point shift = toward.Normalized() * std::min(toward.Length(), reach);
    return socket + Point{shift.x * sideways, shift.y};
}
