/*
 * Turns one angle into both a point on a flattened, tilted ellipse and a depth, so that size and
 * opacity follow the sparkle round its orbit. update() advances the orbit and the twinkle and
 * never ends the particle. draw() and drawSpecial() choose the tint and the scale, then share
 * DrawAt().
 */
#include "game/actors/particles/scenery/sphere_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/util/phase.h"
#include "game/actors/particles/particle_math.h"

namespace {

float UnitSine(float radians) { return Pulse(radians, 0.5f, 0.5f); }

}  // namespace

SphereParticle::SphereParticle(const PCImage* image, float centerX, float centerY, float radius, float tilt,
                               bool additive, int cel)
    : PCParticle(centerX, centerY),
      image_(image),
      cel_(cel == kRandomCel && image ? Rand(image->GetCelCount()) : cel),
      radius_(radius),
      tilt_(tilt),
      additive_(additive),
      aspect_(0.1f + Rand(0.5f)),
      speed_(0.01f + Rand(0.01f)),
      angle_(RandomRadians()),
      twinklePhase_(RandomRadians()),
      twinkleSpeed_(0.02f + Rand(0.01f)) {}

float SphereParticle::getZ() const { return UnitSine(angle_); }

bool SphereParticle::update(float dt) {
    angle_ = AdvancePhase(angle_, speed_ * dt);
    twinklePhase_ = AdvancePhase(twinklePhase_, twinkleSpeed_ * dt);
    return true;
}

void SphereParticle::draw(Graphics* g) {
    const float nearness = getZ() * 0.75f + 0.25f;
    // The twinkle spans 64 to 254. At the front it counts in full, while at the back nearness is
    // 0.25 and leaves an alpha of 16 to 63.
    const ScopedTint tint(g, kWhite.WithAlpha(static_cast<int>(nearness * (UnitSine(twinklePhase_) * 190 + 64))));
    DrawAt(g, nearness);
}

void SphereParticle::drawSpecial(Graphics* g) {
    const ScopedColor white(g, kWhite);
    DrawAt(g, getZ() * 0.25f + 0.5f);
}

void SphereParticle::DrawAt(Graphics* g, float scale) const {
    if (!image_) return;
    // Flattened first and rotated afterwards; the other way round, the ellipse would be squashed
    // along the screen's vertical and not along its own short axis.
    const Point orbit = (Point{std::cos(angle_), std::sin(angle_) * aspect_} * radius_).Rotated(tilt_);
    const ScopedDrawMode blending(g, additive_ ? DrawMode::Additive : DrawMode::Normal);
    g->DrawImageScaledF(image_, x + orbit.x * orbitScale_.x, y + orbit.y * orbitScale_.y, scale, scale,
                        image_->GetCelRect(cel_));
}
