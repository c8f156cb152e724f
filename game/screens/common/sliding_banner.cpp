/*
 * Runs a banner through sliding in, showing and sliding out, then calls Done. One progress value,
 * raised on the way in and lowered on the way out, sets both the height and the opacity in Draw,
 * so leaving mirrors arriving.
 */
#include "game/screens/common/sliding_banner.h"

#include <algorithm>

#include "framework/curves/bezier.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/board_ids.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kProgressPerTick = 0.02f;

// The play field, if it is the current screen or just under it.
const GameBoard* VisiblePlayField() {
    // The cast also gives null when there is no such board, and Draw then starts from the screen's
    // top edge.
    return Board::GetBoardLevel(kGameBoardId) <= 1 ? dynamic_cast<const GameBoard*>(Board::GetBoard(kGameBoardId))
                                                   : nullptr;
}

}  // namespace

void SlidingBanner::UpdateIdleF(float ticks) {
    switch (phase_) {
        case Phase::SlidingIn:
            // Sliding in takes 50 ticks. The cap at 1 lets the test below end the phase, so the
            // sound plays just once.
            progress_ = std::min(progress_ + kProgressPerTick * ticks, 1.0f);
            if (progress_ < 1) break;
            PlaySound(sound_);
            phase_ = Phase::Showing;
            break;
        case Phase::Showing:
            ticksLeft_ -= ticks;
            if (ticksLeft_ <= 0) phase_ = Phase::SlidingOut;
            break;
        case Phase::SlidingOut:
            progress_ -= kProgressPerTick * ticks;
            if (progress_ <= 0) Done();
            break;
    }
}

void SlidingBanner::Draw(Graphics* g) {
    const GameBoard* field = VisiblePlayField();
    const int top = field ? field->GetTopInterfaceYOffset() : 0;
    // Keeps the banner from covering the interface while it is still above its place.
    const ScopedClip clip(g, 0, top, mWidth, mHeight - top);
    const ScopedTint fade(g, kWhite.WithAlpha(ToAlpha(progress_)));
    DrawBanner(g, top - static_cast<int>(QuadraticBezierCurve1D::oneToZero(progress_) * travel_));
}
