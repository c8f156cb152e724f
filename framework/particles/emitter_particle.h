#pragma once

#include <optional>

#include "framework/particles/pc_particle.h"

class MovingFadingParticle;
class ParticleManager;
class PCImage;

// An invisible particle that leaves others behind in a manager. It holds the settings that every emitter has.
class EmitterParticle : public PCParticle {
public:
    struct Range {
        float start = 1;
        float end = 1;
    };

    void setAdditive(bool on) { additive = on; }
    // From 0 to 1.
    void setRandomness(float share) { randomness = share; }
    void setParticleSpeed(float speed) { particleSpeed = speed; }
    // An emitted particle ends at its first velocity times the multipliers, or falling at the gravity if one is set.
    void setDestinationVectorMultiply(float mx, float my) { destinationMultiplier = {mx, my}; }
    void setGravity(float speed) { gravity = speed; }
    // As a share of full opacity a tick.
    void setFadeSpeed(float speed) { fadeSpeed = speed; }
    // Makes the emitted particles spin, in degrees an update.
    void setAngleSpeed(float speed) { angleSpeed = speed; }

    ParticleManager* manager;
    PCImage** image;
    float emissionTimer = 0;
    float particleDelay;  // Ticks between two particles. At 0 nothing is emitted.
    float fadeSpeed;
    float randomness = 0.5f;
    float particleSpeed = 2;
    bool additive = false;
    Point destinationMultiplier;
    std::optional<float> gravity;
    std::optional<float> angleSpeed;
    std::optional<Range> particleScale;

protected:
    EmitterParticle(ParticleManager* manager, PCImage** image, float particleDelay, float fadeSpeed)
        : manager(manager), image(image), particleDelay(particleDelay), fadeSpeed(fadeSpeed) {}

    // Takes one particle's time off the timer, if it has gathered that much.
    bool takeEmission(float delay) {
        if (delay <= 0 || emissionTimer < delay) return false;
        emissionTimer -= delay;
        return true;
    }
};
