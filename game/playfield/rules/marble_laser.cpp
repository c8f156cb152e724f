/*
 * Sweeps the emitter's aim and draws it. Update animates the picture and turns angle_ while the
 * board still reports a cell at pos_, then runs the fade. The drawing here and the firing of the
 * orb both read AimAngle, so the beams go where the picture points. MoveTo has to follow the orb,
 * or the laser takes its cell for gone.
 */
#include "game/playfield/rules/marble_laser.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr int kCels = 6;
constexpr float kCelTicks = 8;

}  // namespace

MarbleLaser::MarbleLaser(GameBoard& board, GridPos pos, Type type)
    : board_(board), pos_(pos), type_(type), celTimer_(Rand(kCelTicks)), cel_(Rand(kCels)) {}

bool MarbleLaser::Update(float ticks) {
    celTimer_ += ticks;
    if (celTimer_ >= kCelTicks) {
        celTimer_ -= kCelTicks;
        cel_ = (cel_ + 1) % kCels;
    }
    if (!alive_) {
        // At 0.02 a tick the fade takes 50 ticks, after which Update answers false.
        fade_ = std::min(fade_ + 0.02f * ticks, 1.0f);
        return fade_ < 1;
    }
    alive_ = board_.grid(pos_);
    // A horizontal laser does not sweep: at the initial angle of pi/2 the sines of its two beams
    // are 1 and -1, left and right.
    if (type_ != Type::Horizontal) angle_ = AdvancePhase(angle_, 0.011f * ticks);
    return true;
}

void MarbleLaser::Draw(Graphics* g) const {
    if (alive_) return DrawOrb(g);
    const float left = QuadraticBezierCurve1D::oneToZero(fade_);
    const float size = 0.25f + 0.75f * left;
    const Point center = board_.GetDrawCenter(pos_);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(left)));
    const ScopedScale scale(g, size, size, center.x, center.y);
    DrawOrb(g);
}

void MarbleLaser::DrawOrb(Graphics* g) const {
    const auto [x, y] = board_.GetDrawPos(pos_);
    if (type_ == Type::Horizontal) return g->DrawImageCelF(IMAGE__GAME_HORIZONTAL_LIGHTNING_ORB, x - 57, y - 11, cel_);

    g->DrawImageCelF(IMAGE__GAME_LIGHTNING_ORB, x - 21, y - 11, cel_);
    const ScopedDrawMode glow(g, DrawMode::Additive);
    for (int beam = 0; beam < Beams(); ++beam) {
        g->DrawImageRotatedF(IMAGE__GAME_LIGHTNING_ORB_BEAM, x + 30, y + 30, std::sin(AimAngle(beam)) * 90, 0, 45.5f);
    }
}
