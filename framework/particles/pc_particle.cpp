/*
 * Gives particles a push that wears off: one call records its direction and size, and later
 * updates apply it with falling strength.
 */
#include "framework/particles/pc_particle.h"

#include <algorithm>

namespace {

// A push lasts 50 ticks and, at one tick an update, moves the particle 25.5 times its vector in
// all.
constexpr float kPushDecayPerTick = 0.02f;

}  // namespace

void PCParticle::addDirectionalEffect(int /*effectKind*/, float fromX, float fromY, float radiusSquared, float strength,
                                      float /*extra*/) {
    const Point away{x - fromX, y - fromY};
    const float distanceSquared = away.LengthSquared();
    // A particle right on the point has no direction to go. These checks also keep a radius of 0
    // from reaching the division.
    if (distanceSquared == 0 || distanceSquared > radiusSquared) return;
    // Halfway out, the push has 1 - 0.25 = 0.75 of the strength. It replaces any earlier push.
    push = away.Normalized() * ((1 - distanceSquared / radiusSquared) * strength);
    pushStrength = 1;
}

void PCParticle::applyEffect(float dt) {
    moveBy(push * pushStrength);
    pushStrength = std::max(pushStrength - kPushDecayPerTick * dt, 0.0f);
}

void PCParticle::setStartSound(const SoundEffect* sound, float volume) {
    startSound_ = sound;
    startSoundVolume_ = volume;
}
