/*
 * Runs the spinner from file-level state, so there is a single centre, angle and timer. UpdateF
 * drops sparks along a circle, and as older ones fade they form the tail. Sparks exist only
 * between Init and Terminate.
 */
#include "framework/widgets/thinker.h"

#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/shared_handles.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/util/phase.h"

namespace {

constexpr float kTicksPerSpark = 5;
// A full turn takes about 31 sparks, or 157 ticks.
constexpr float kRadiansPerSpark = 0.2f;
constexpr float kOrbitRadius = 30;
constexpr float kHalfSparkSize = 13;
constexpr float kSparkFadeSpeed = 8;

IntPoint sCentre;
float sTimer = 0;
float sAngle = 0;
std::optional<ParticleManager> sSparks;

void EmitSpark() {
    sAngle = AdvancePhase(sAngle, kRadiansPerSpark);
    const Point orbit = Heading(sAngle) * kOrbitRadius;
    auto& spark = sSparks->add<FadingParticle>(sCentre.x - kHalfSparkSize + orbit.x,
                                               sCentre.y - kHalfSparkSize + orbit.y, &IMAGE__PERM_THINKER_PARTICLE);
    spark.setSpeed(kSparkFadeSpeed);
}

}  // namespace

void Thinker::Init(int x, int y) {
    sCentre = {x, y};
    // A repeated Init only moves the centre; sparks already in flight are kept.
    if (!sSparks) sSparks.emplace();
}

void Thinker::Terminate() {
    sSparks.reset();
    sTimer = 0;
    sAngle = 0;
}

void Thinker::UpdateF(float dt) {
    if (!sSparks) return;
    // Catches up after a long step: from 0, a dt of 12 emits three sparks and leaves the timer at
    // 3.
    for (sTimer -= dt; sTimer <= 0; sTimer += kTicksPerSpark) EmitSpark();
    sSparks->update(dt);
}

void Thinker::Draw(Graphics* g) {
    g->DrawImageCentered(IMAGE__PERM_THINKER_FRAME, sCentre.x, sCentre.y);
    if (sSparks) sSparks->draw(g);
}
