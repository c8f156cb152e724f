/*
 * Runs the particle celebrations on a map's dots. The drop of the stars is timed: StartStarsEffect
 * notes the dot, Update moves the time on, and StarsLanded turns it into the progress that a
 * painter can scale and fade by. The landing sets off a ring of particles. The unlock burst needs
 * no timing and joins the same particle manager at once.
 */
#include "game/map/dots/dot_effects.h"

#include "engine/log.h"
#include "framework/particles/tail_particle.h"
#include "game/assets/menu_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/map/dots/level_dot.h"

namespace {

constexpr float kStarsStart = -0.5f;  // Below 0, so that they wait for the map to zoom in.
constexpr float kStarsSpeed = 0.02f;

void BurstFrom(const LevelDot& dot, CurvePoofParticle& poof) {
    constexpr int kFootToCenter = 36;
    poof.setClosedCurve(true);
    poof.setAdditive(true);
    poof.setPosition(dot.foot.x, dot.foot.y - kFootToCenter);
    poof.setDestinationVectorMultiply(1, 1);
}

}  // namespace

void DotEffects::StartStarsEffect(const LevelDot& dot) {
    // Kept by address, and StarsLanded compares addresses too, so the dot must stay in place until
    // its stars land. A second call drops the first dot, whose stars then count as landed.
    starsDot_ = &dot;
    starsTime_ = kStarsStart;
}

float DotEffects::StarsLanded(const LevelDot& dot) const { return &dot == starsDot_ ? ClampToUnit(starsTime_) : 1; }

void DotEffects::Update(float ticks) {
    UpdateStarsEffect(ticks);
    particles_.update(ticks);
}

void DotEffects::UpdateStarsEffect(float ticks) {
    if (!starsDot_) return;
    // From -0.5 at 0.02 a tick, the stars stay unseen for 25 ticks and land after 75.
    starsTime_ += kStarsSpeed * ticks;
    // Clearing the pointer makes the burst come once, and StarsLanded answers 1 for the dot from
    // then on.
    if (starsTime_ >= 1) AddLandingPoof(*std::exchange(starsDot_, nullptr));
}

void DotEffects::AddLandingPoof(const LevelDot& dot) {
    if (dot.contest) engine::Trace("ADDING CONTEST LEVEL STAR EFFECT");
    auto& ring = particles_.add<CurvePoofParticle>(std::span(CIRCLE_POLYGON).first(8), &particles_,
                                                   &IMAGE__PERM_WHITE_PARTICLES, /*life=*/1.1f, /*delay=*/0.005f);
    BurstFrom(dot, ring);
    ring.normalizeCurve();
    ring.scaleCurve(1, 0.75f);
    ring.setCurveScale(32, 116);
    ring.setRandomness(0.5f);
    ring.setParticleSpeed(4, 2);
    ring.setFadeSpeed(0.01f);
}

void DotEffects::AddLevelUnlockEffect(const LevelDot& dot) {
    auto& keyhole = particles_.add<CurvePoofParticle>(std::span(KEYHOLE_POLYGON), &particles_,
                                                      &IMAGE__PERM_STAR_PARTICLES, /*life=*/0.5f, /*delay=*/0.0015f);
    BurstFrom(dot, keyhole);
    keyhole.setCurveScale(8, 200);
    keyhole.setRandomness(0.25f);
    keyhole.setParticleSpeed(0, 6);
    keyhole.setGravity(0);
    keyhole.setAngleSpeed(4);
    keyhole.setColor(255, 128, 0, 255, 0, 255);
}
