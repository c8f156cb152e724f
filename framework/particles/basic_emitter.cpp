/*
 * Releases particles that fly outward from a moving or resting point. Each update adds the elapsed
 * time to a timer and emits once for every delay that takeEmission grants, so one long step can
 * release several. The manager creates the particles, and emit then sets their motion, fade and
 * look. SpiroEmitter adds a path and a limited life.
 */
#include "framework/particles/basic_emitter.h"

#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

// A life of 1 lasts 1 / 0.0025 = 400 ticks.
constexpr float kSpiralLifePerTick = 0.0025f;

}  // namespace

BasicEmitter::BasicEmitter(ParticleManager* manager, PCImage** image, float x, float y)
    : EmitterParticle(manager, image, /*particleDelay=*/0.1f, /*fadeSpeed=*/0) {
    moveBy({x, y});
}

bool BasicEmitter::update(float dt) {
    emissionTimer += dt;
    while (takeEmission(particleDelay)) emit();
    return true;
}

float BasicEmitter::varied(float value) const { return value * (1 + Rand(randomness) - randomness / 2); }

MovingFadingParticle& BasicEmitter::addAt(Point position) {
    // Without an angle speed the particle does not spin, and particleScale is ignored.
    if (!angleSpeed) return manager->add<MovingFadingParticle>(position.x, position.y, image);
    const float angle = Rand(360.0f);
    auto& particle = manager->add<RMFParticle>(position.x, position.y, image, angle, varied(*angleSpeed));
    if (particleScale) particle.setScale(particleScale->start, particleScale->end);
    return particle;
}

void BasicEmitter::emit() {
    const Point heading = RandomHeading();
    const float distance = varied(spread);
    const float speed = varied(particleSpeed);
    const float fade = varied(fadeSpeed);

    // Offset and speed share one heading, so particles move straight away from the centre.
    MovingFadingParticle& particle = addAt(Point{x, y} + heading * distance);
    particle.setSrcVector(heading * speed);
    particle.setDstVector(0, 0);
    particle.setCombinedSpeed(fade);
    particle.setRandomCel();
    particle.setAdditive(additive);
    particle.kind = kind;
}

bool SpiroEmitter::update(float dt) {
    // Emits before moving, so new particles start from the position of the previous update.
    BasicEmitter::update(dt);
    spiralAngle += spiralAngleSpeed * dt;
    spiralRadius += radiusSpeed * dt;
    life -= kSpiralLifePerTick * dt;
    // Worked out afresh from spiralCentre, so changes made to x and y elsewhere are overwritten.
    const Point position = spiralCentre + Heading(spiralAngle) * spiralRadius;
    x = position.x;
    y = position.y;
    return life >= 0;
}
