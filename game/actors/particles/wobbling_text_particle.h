#pragma once

#include "framework/particles/fading_particles.h"

// A text that sways more and more as it rises.
class WobblingTextParticle : public MovingFadingParticle {
public:
    WobblingTextParticle(float x, float y, PCImage** image);

    bool update(float dt) override;
    void draw(Graphics* g) override;

private:
    float swayPhase_;
};
