// The ParticleManager's ready-made bursts.

#include <cmath>

#include "framework/curves/spline.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

// The sideways speed of a poff particle blends to its final value while the vertical speed blends
// to this, so even a particle thrown upward ends up falling.
constexpr float kPoffFallSpeed = 2;
constexpr float kPoffBlendStep = 0.015f;

// The image's cel is centred only for the rotating kind. A spinning particle starts at any angle
// and turns 2 to 8 degrees an update.
MovingFadingParticle& AddPoffParticle(ParticleManager& manager, Point at, PCImage** image, bool rotating) {
    if (!rotating) return manager.addFirst<MovingFadingParticle>(at.x, at.y, image);
    const float angle = Rand(360.0f);
    const float spin = 2 + Rand(6.0f);
    return manager.addFirst<RMFParticle>(at.x, at.y, image, angle, spin);
}

}  // namespace

void ParticleManager::addPoffEffect(float x, float y, PCImage** image, int count, float power, int r, int g, int b,
                                    float vx, float vy, float radius, bool rotating, bool additive) {
    for (int i = 0; i < count; ++i) {
        // One particle to a sector keeps a small burst from clumping on one side.
        const float sector = 2 * kPi / count;
        // With a count of 8 each sector is 45 degrees, so particle 2 heads somewhere between 90
        // and 135 degrees. A count of 0 skips the loop and with it the division.
        const Point heading = Heading(i * sector + Rand(sector));
        // A radius of -20 makes Rand give a value from -20 to 0, and the minus sign turns that
        // into a distance of 0 to 20.
        const float distance = radius >= 0 ? radius : -Rand(radius);
        MovingFadingParticle& particle = AddPoffParticle(*this, Point{x, y} + heading * distance, image, rotating);
        particle.setRandomCel();
        particle.setColor(r, g, b);

        // The boost lies within an eighth of the power either way. It multiplies the power again
        // below, so a power of 4 gives a boost of 3.5 to 4.5 and a starting speed of 14 to 18,
        // before vx and vy.
        const float boost = power + Rand(power / 4) - power / 8;
        particle.setSrcVector(heading * power * boost + Point{vx, vy});
        particle.setDstVector((heading.x * power + vx) * 0.5f, kPoffFallSpeed);
        particle.setVectorSpd(kPoffBlendStep);
        // A speed of 3 gives about 85 ticks of life, against some 67 for the velocity blend, so
        // the slowest to fade finish their turn to falling before they vanish.
        particle.setSpeed(3 + Rand(3));
        particle.setAdditive(additive);
    }
}

void ParticleManager::addCurvePoofEffect(float x, float y, PCImage** image, int count, std::span<const Point> shape,
                                         float size, float seconds, float outward, float scale, bool additive) {
    for (int i = 0; i < count; ++i) {
        // The position runs from 0 up to, but not including, 1. On a closed curve 1 is the
        // starting point again and would get two particles.
        const Point outline = ccurveEvaluate(shape, static_cast<float>(i) / count, /*closed=*/true, /*tension=*/0);
        const Point at = Point{x, y} + outline * scale * size;
        auto& particle = addFirst<RMFParticle>(at.x, at.y, image, 0, 0);
        particle.setAdditive(additive);
        particle.setRandomCel();

        const Point scatter = RandomHeading();
        // At 1 or -1 the random part drops out, and at 0 it is all that is left. The scale
        // multiplies the outline's part twice, and size affects only where particles start.
        particle.setSrcVector((outline * (outward * scale) + scatter * (1 - std::abs(outward))) * scale);
        particle.setDstVector(0, 0);
        particle.setFadeInAndOut(true);
        // One second gives a step of 0.01: 50 ticks to fade in at double speed, then 100 to fade
        // out.
        particle.setCombinedSpeed(0.01f / seconds);
    }
}
