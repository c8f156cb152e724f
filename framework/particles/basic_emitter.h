#pragma once

#include "framework/particles/emitter_particle.h"

// Sprays particles all round its position for as long as its manager keeps it. They come to rest whatever the
// gravity and the destination multipliers are.
class BasicEmitter : public EmitterParticle {
public:
    BasicEmitter(ParticleManager* manager, PCImage** image, float x, float y);

    bool update(float dt) override;

    void setParticleDelay(float ticks) { particleDelay = ticks; }
    // Only spinning particles are scaled.
    void setScale(float start, float end) { particleScale = Range{start, end}; }
    // How far from the emitter the particles start.
    void setSpread(float distance) { spread = distance; }

    float spread = 0;

private:
    void emit();
    MovingFadingParticle& addAt(Point position);
    float varied(float value) const;
};

// An emitter that spirals outward from its starting point for four seconds.
class SpiroEmitter : public BasicEmitter {
public:
    SpiroEmitter(ParticleManager* manager, PCImage** image, float x, float y)
        : BasicEmitter(manager, image, x, y), spiralCentre{x, y} {}

    bool update(float dt) override;

    Point spiralCentre;
    float life = 1;
    float spiralAngle = 0;
    float spiralRadius = 0;
    float spiralAngleSpeed = 0.05f;
    float radiusSpeed = 1;
};
