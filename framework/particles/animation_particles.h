#pragma once

#include <optional>

#include "framework/particles/fading_particles.h"
#include "framework/particles/nv_animation.h"

// Each kind here plays its own copy of an animation. setAnimation restarts the copy and moves the particle up and
// left by half a cel, so that the point it was given becomes the centre of the picture.

// A particle that lives as long as its animation runs.
class AnimationParticle : public PCParticle {
public:
    AnimationParticle(float x, float y, const NVAnimation* source = nullptr);

    bool update(float dt) override { return animation.updateF(dt); }
    void draw(Graphics* g) override;

    void setAnimation(const NVAnimation* source);
    void setAnimationSpeed(float speed) { animation.setSpeed(speed); }
    void setColor(int r, int g, int b, int a = 255) { color = Color{r, g, b, a}; }
    void setAdditive(bool on) { additive = on; }

    NVAnimation animation;
    std::optional<Color> color;
    bool additive = false;
};

using MovingAnimationParticle = Moving<AnimationParticle>;

// An animation that lives until it has faded away.
class FadingAnimationParticle : public FadingParticle {
public:
    FadingAnimationParticle(float x, float y, const NVAnimation* source);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void setAnimation(const NVAnimation* source);
    void setAnimationSpeed(float speed) { animation.setSpeed(speed); }

    NVAnimation animation;
};

// A fading animation that also moves, and follows its scale.
class MovingFadingAnimationParticle : public MovingFadingParticle {
public:
    MovingFadingAnimationParticle(float x, float y, const NVAnimation* source);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void setAnimation(const NVAnimation* source);
    void setAnimationSpeed(float speed) { animation.setSpeed(speed); }

    NVAnimation animation;
};
