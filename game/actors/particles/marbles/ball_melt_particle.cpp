/*
 * Melts a marble or obstacle where it stands: update() moves progress_ to 1 in about 50 ticks, and
 * draw() reads scale, opacity and glow from one curve at that progress.
 */
#include "game/actors/particles/marbles/ball_melt_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/actors/particles/particle_math.h"
#include "game/playfield/game_board.h"

namespace {

// Scale, opacity and glow.
constexpr CubicBezierCurve3D kMelt{{1, 1, 0}, {1, 1, 1}, {1.25f, 1, 1}, {0, 1, 1}};

}  // namespace

BallMeltParticle::BallMeltParticle(GameBoard& board, Point fieldTopLeft, const PCImage* image)
    : PCParticle(fieldTopLeft.x, fieldTopLeft.y), board_(board), image_(image) {
    // Moves the position from the corner to the centre, so the picture shrinks towards its middle.
    moveBy(HalfCel(image));
}

bool BallMeltParticle::update(float dt) {
    wobble_.Step(dt);
    progress_ = std::min(progress_ + 0.02f * dt, 1.0f);
    return progress_ < 1;
}

void BallMeltParticle::draw(Graphics* g) {
    if (!image_) return;
    const Point3D look = kMelt.evaluate(progress_);
    const Point center = board_.descent.ToScreen(Point{x, y} + wobble_.offset);
    const auto drawPass = [&](DrawMode mode, float opacity) {
        const ScopedDrawMode blending(g, mode);
        const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(opacity)));
        g->DrawImageScaledF(image_, center.x, center.y, look.x, look.x, image_->GetCelRect(cel_));
    };
    drawPass(DrawMode::Normal, look.y);
    // The same picture is added on top as the glow; at progress 0.5 its strength is (0 + 3 + 3 +
    // 1) / 8, or 0.875.
    drawPass(DrawMode::Additive, look.z);
}
