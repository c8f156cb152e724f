/*
 * Sets up a tail in one of the marble colours and draws the marble itself at the point of the path
 * that the base class evaluates.
 */
#include "game/actors/particles/scenery/select_world_bg_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "game/playfield/model/cell_type.h"

namespace {

constexpr Color kBandColors[kMarbleColors] = {{200, 16, 16},  {16, 200, 200}, {200, 200, 16}, {16, 200, 16},
                                              {200, 16, 200}, {64, 64, 200},  {200, 100, 16}};
constexpr float kMarblePivot = -4;  // The picture's shadow puts the marble off its centre.

}  // namespace

SelectWorldBGParticle::SelectWorldBGParticle(int colorIndex, float scale, ParticleManager* sparks,
                                             const PCImage* marble, PCImage** sparkImage, float seconds)
    : TailParticle(3, sparks, sparkImage, seconds, 0.02f), scale_(scale), marble_(marble) {
    // An index out of range, negative ones included, takes the last colour instead of reading past
    // the table.
    color = kBandColors[colorIndex >= 0 && colorIndex < kMarbleColors ? colorIndex : kMarbleColors - 1];
    setAdditive(true);
    setAngleSpeed(2);
    setFadeSpeed(0.005f);
    setParticleSpeed(0.05f);
    spreadWidth = 40 * scale;
    setUseDistanceAlpha(true);
}

// The base class's draw() is not called, so this method puts only the marble on the screen, at
// about three quarters of full opacity.
void SelectWorldBGParticle::draw(Graphics* g) {
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite.WithAlpha(192));
    const Point center = evaluate();
    g->DrawImageScaledF(marble_, center.x, center.y, scale_, scale_, kMarblePivot, kMarblePivot);
}
