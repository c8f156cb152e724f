/*
 * Plays a small key's loss in three phases, all driven by update(). First progress_ grows to 1,
 * then wait_ runs out, then the key tumbles until alpha_ is used up, which ends the particle.
 */
#include "game/actors/particles/flights/small_key_pop_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"

SmallKeyPopParticle::SmallKeyPopParticle(GameBoard& board, Point center)
    : PCParticle(center.x, center.y), board_(board) {
    ++sRefCount;
}

bool SmallKeyPopParticle::update(float dt) {
    if (progress_ < 1) {
        progress_ = std::min(progress_ + 0.015f * dt, 1.0f);
        // The clamp makes progress_ exactly 1, so this branch is not entered again and the loss is
        // announced once, after 67 ticks at 0.015 each.
        if (progress_ >= 1) AnnounceLoss();
        return true;
    }
    wait_ -= dt;
    if (wait_ < 0) Tumble(dt);
    return alpha_ > 0;
}

void SmallKeyPopParticle::AnnounceLoss() const {
    board_.addFlyingImage(
        {.image = &IMAGE__GAME_INTERFACE_MINIKEY_MISSED, .glow = &IMAGE__GAME_INTERFACE_MINIKEY_MISSED_GLOW},
        {x, y - 128});
}

void SmallKeyPopParticle::Tumble(float dt) {
    angle_ += angleSpeed_;
    angleSpeed_ = std::min(angleSpeed_ + 0.1f * dt, 6.0f);
    y += fallSpeed_;
    fallSpeed_ = std::min(fallSpeed_ + 0.1f * dt, 8.0f);
    alpha_ -= 0.01f;
}

void SmallKeyPopParticle::draw(Graphics* g) {
    const float scale = 0.16f + 0.75f * QuadraticBezierCurve1D::zeroToOne(progress_);
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite);
    // The red key fades in over the plain one, which is dropped once the red one covers it at full
    // opacity.
    if (progress_ < 1) g->DrawImageRotatedAndScaledF(IMAGE__PERM_SMALL_KEY_POP, x, y, angle_, scale, scale);
    g->SetColor(kWhite.WithAlpha(ToAlpha(progress_ * alpha_)));
    g->DrawImageRotatedAndScaledF(IMAGE__PERM_SMALL_KEY_POP_RED, x, y, angle_, scale, scale);
}
