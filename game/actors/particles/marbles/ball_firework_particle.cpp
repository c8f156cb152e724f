/*
 * Flies a rocket along a three-point path and, if it carries a marble, bursts it into a shape of
 * stars at the end. The base class moves it and sheds the sparks, and update() calls Burst() once,
 * when the base reports the end of the flight. The marble grows and its flames brighten with the
 * same progress.
 */
#include "game/actors/particles/marbles/ball_firework_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// One row per marble colour: the outline the stars trace, their tint, whether the outline still
// has to be closed, and whether its bending is set to 0.
struct BurstShape {
    std::span<const Point> outline;
    Color color;
    bool closed = true;
    bool angular = false;
};

// By colour index. The heart's outline already ends where it starts.
constexpr BurstShape kBursts[kMarbleColors] = {
    {.outline = HEART_POLYGON, .color = {255, 64, 64}, .closed = false},
    {.outline = MOON_POLYGON, .color = {64, 255, 255}},
    {.outline = LIGHTNING_POLYGON, .color = {255, 255, 64}, .angular = true},
    {.outline = STAR_POLYGON, .color = {64, 255, 64}},
    {.outline = DIAMOND_POLYGON, .color = {255, 64, 255}, .angular = true},
    {.outline = SWIRL_POLYGON, .color = {64, 64, 255}},
    {.outline = STAR_POLYGON, .color = {255, 128, 64}},
};

constexpr float kSparkDelay = 0.002f;  // Seconds.
constexpr float kMarblePivot = -4;     // The picture's shadow puts the marble off its centre.

}  // namespace

BallFireworkParticle::BallFireworkParticle(GameBoard& board, CellType marble, ParticleManager* sparks,
                                           PCImage** sparkImage, float seconds)
    : TailParticle(3, sparks, sparkImage, seconds, kSparkDelay), board_(board), marble_(marble) {}

bool BallFireworkParticle::update(float dt) {
    // Wraps after two whole turns, so the picture does not jump.
    rotation_ = std::fmod(rotation_ + 4 * dt, 720.0f);
    if (TailParticle::update(dt)) return true;
    // kBursts has rows for marble colours only, so any other cell must not reach Burst().
    if (IsMarble(marble_)) Burst();
    return false;
}

void BallFireworkParticle::Burst() const {
    const BurstShape& shape = kBursts[ColorOf(marble_)];
    const Point end = pointAt(1);
    // The burst joins the manager that holds this rocket, not the one given for the sparks, and
    // outlives the rocket there.
    auto& poof = manager->add<CurvePoofParticle>(shape.outline, manager, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP,
                                                 0.5f, kSparkDelay);
    poof.setClosedCurve(shape.closed);
    if (shape.angular) poof.setBending(0);
    poof.color = shape.color;
    poof.setCurveScale(16, 400 - Rand(150.0f));
    poof.rotateCurve(Scatter(90));
    poof.setAdditive(true);
    poof.setPosition(end.x, end.y);
    poof.setRandomness(0.1f);
    poof.setParticleSpeed(2, 8);
    poof.setDestinationVectorMultiply(1, 1);
    poof.setGravity(4);
    poof.setAngleSpeed(4);
    poof.setFadeSpeed(0.015f);

    board_.AddPopEffect(end, ShotOf(marble_), false);
    // The volume varies from 0.72 to 0.8, so that several rockets do not sound alike.
    Board::PlaySound(SOUND_FIREWORK_POP, (Rand(0.1f) + 0.9f) * 0.8f);
    Board::PlaySound(SOUND_MARBLE_POP, 0.8f);
}

void BallFireworkParticle::draw(Graphics* g) {
    if (!IsMarble(marble_)) return;
    const Point center = evaluate();
    // The scale runs from 0.25 to 1 and the flames' opacity from 0 to 0.75. At progress 0.5 they
    // are 0.625 and 0.375.
    const float scale = 0.75f * progress + 0.25f;
    const auto drawFlames = [&](float degrees) {
        const ScopedDrawMode additive(g, DrawMode::Additive);
        const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(0.75f * progress)));
        g->DrawImageRotatedAndScaledF(IMAGE__GAME_INTERFACE_FIRE_CIRCLE, center.x, center.y, degrees, 0.35f * scale,
                                      0.35f * scale);
    };
    const ScopedDrawMode normal(g, DrawMode::Normal);
    drawFlames(rotation_);
    // Drawn between two flame passes that turn opposite ways. Each pass restores the draw mode
    // when it returns, so the marble is blended normally.
    g->DrawImageScaledF(board_.cellImages[marble_].Image(), center.x, center.y, scale, scale, kMarblePivot,
                        kMarblePivot);
    drawFlames(-rotation_);
}
