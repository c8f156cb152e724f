/*
 * Moves one mote along a straight ray from the origin while it swings from side to side. The angle
 * is fixed at birth; update lengthens the distance, turns the wiggle and uses up the life, and
 * draw turns these into a position and an alpha.
 */
#include "game/map/scene/boss_particle.h"

#include <cmath>

#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/screens/common/screen_layout.h"

BossParticle::BossParticle(const PCImage* image, float distance, float speed, float fade, bool additive)
    : image_(image),
      cel_(Rand(image->GetCelCount())),
      angle_(RandomRadians()),
      distance_(distance),
      speed_(speed),
      fade_(fade),
      additive_(additive),
      wiggle_(RandomRadians()),
      wiggleAmplitude_(8 + Rand(8.0f)) {}

// Stays in force until the next call, and stretches only the way outward, not the wiggle.
void BossParticle::setScale(float sx, float sy) {
    sScaleX = sx;
    sScaleY = sy;
}

bool BossParticle::update(float dt) {
    fadeIn_ = MoveTowards(fadeIn_, 1, 0.015f * dt);
    distance_ += speed_ * dt;
    life_ -= fade_ * dt;
    wiggle_ = AdvancePhase(wiggle_, speed_ * 0.05f * dt);
    // False once the life is used up: a fade of 0.01 allows about 100 ticks.
    return life_ > 0;
}

void BossParticle::draw(Graphics* g) {
    const Point outward = Heading(angle_) * distance_;
    // Turned by the ray's angle, the swing is square to the path.
    const Point sideways = Point{0, std::sin(wiggle_) * wiggleAmplitude_}.Rotated(angle_);
    // The two factors overlap, so a mote with a fade of 0.01 peaks at only about 0.375 of full
    // alpha, after 50 ticks.
    const ScopedTint tint(g, Faded(fadeIn_ * kFullAlpha * life_));
    const ScopedDrawMode mode(g, additive_ ? DrawMode::Additive : DrawMode::Normal);
    g->DrawImageCenteredF(image_, outward.x * sScaleX + sideways.x, outward.y * sScaleY + sideways.y,
                          image_->GetCelRect(cel_));
}
