/*
 * Carries a ball to a cell of the board while it shrinks and fades: update() advances one progress
 * value, and draw() reads the place, opacity and scale off a curve at that value.
 */
#include "game/actors/particles/marbles/moley_ball_particle.h"

#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

// The share of the way, the opacity and the scale.
constexpr QuadraticBezierCurve3D kSink{{0, 1, 1}, {1, 0, 0.1f}, {1, 0, 0.1f}};

}  // namespace

bool MoleyBallParticle::update(float dt) {
    progress_ += 0.015f * dt;
    return progress_ < 1;
}

void MoleyBallParticle::draw(Graphics* g) {
    const CellImage& look = board_.cellImages[type_];
    if (!look.Image()) return;
    // The curve's last two points coincide, so it starts fast and slows down: at progress 0.5 the
    // way is 0.75, the opacity 0.25 and the scale 0.325.
    const auto [way, opacity, scale] = kSink.evaluate(progress_);
    const Point hole = board_.toScreenF(hole_);
    const ScopedDrawMode blending(g, DrawMode::Normal);
    const ScopedTint tint(g, Faded(opacity * kFullAlpha));
    const ScopedScale shrunk(g, scale, scale, hole.x + 30, hole.y + 32);
    DrawAt(g, look.Image(), Blend(Point{x, y}, hole, way) + look.offset, look.cel);
}
