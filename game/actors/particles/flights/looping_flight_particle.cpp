/*
 * Moves a picture along a looping path while the tail sheds sparks from its rim. Each update first
 * sets the spark offset and the picture's angle, then advances the tail, and calls Land() in the
 * one update that ends the flight. The rim and DrawPicture() share Scale(), so the sparks close in
 * as the picture shrinks.
 */
#include "game/actors/particles/flights/looping_flight_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

// Runs from 2 down to 0.25; halfway it gives (2 + 3 + 3 + 0.25) / 8, about 1.03.
constexpr CubicBezierCurve1D kScale{2, 1, 1, 0.25f};
constexpr float kSparkRadius = 32;  // At scale 1.

}  // namespace

LoopingFlightParticle::LoopingFlightParticle(GameBoard& board, std::span<const Point> path, float seconds, Color sparks,
                                             float spin)
    : TailParticle(static_cast<int>(path.size()), &board.hudLayer, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, seconds,
                   0.01f),
      board_(board),
      spin_(spin) {
    setPoints(path);
    setAdditive(true);
    setAngleSpeed(4);
    setGravity(-8);
    color = sparks;
}

float LoopingFlightParticle::Scale() const { return kScale.evaluate(progress); }

bool LoopingFlightParticle::update(float dt) {
    // Only the sparks follow the tail's position, so they come off the picture's rim.
    const Point rim = RandomHeading() * (kSparkRadius * Scale());
    setPosition(rim.x, rim.y);
    rotation_ = std::fmod(rotation_ + spin_ * dt, 360.0f);
    if (TailParticle::update(dt)) return true;
    Land();
    return false;
}

void LoopingFlightParticle::DrawPicture(Graphics* g, const PCImage* picture) const {
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const Point center = evaluate();
    g->DrawImageRotatedAndScaledF(picture, center.x, center.y, rotation_, Scale(), Scale());
}
