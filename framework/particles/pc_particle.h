#pragma once

#include "framework/util/geometry.h"
#include "framework/util/int_code.h"

class Graphics;
class SoundEffect;

// A short-lived visual that advances and draws itself. A ParticleManager owns it and destroys it when it has ended.
// In every kind velocities and spins are per update, while fades, blends and timers are per tick.
class PCParticle {
public:
    explicit PCParticle(float x = 0, float y = 0) : x(x), y(y) {}
    virtual ~PCParticle() = default;

    // False when the particle has ended.
    virtual bool update(float /*dt*/) { return false; }
    virtual void draw(Graphics*) {}

    // Starts a push away from a point, the stronger the nearer. It moves only kinds whose update calls applyEffect.
    virtual void addDirectionalEffect(int effectKind, float fromX, float fromY, float radiusSquared, float strength,
                                      float extra);
    virtual void applyEffect(float dt);

    void setPause(float ticks) { pause = ticks; }
    void setStartSound(const SoundEffect* sound, float volume = 1);
    const SoundEffect* getStartSound() const { return startSound_; }
    float getStartSoundVolume() const { return startSoundVolume_; }

    void moveBy(Point step) {
        x += step.x;
        y += step.y;
    }

    IntCode kind;  // Free for the owner, to recognise its particles by.
    float x;
    float y;
    float pause = 0;  // Ticks until the particle starts.
    bool drawWhilePaused = false;
    Point push;
    float pushStrength = 0;

private:
    const SoundEffect* startSound_ = nullptr;
    float startSoundVolume_ = 1;
};
