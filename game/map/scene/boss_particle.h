#pragma once

#include "framework/particles/pc_particle.h"

class PCImage;

// A mote that wiggles outward from a boss figure on the map. It is drawn about the origin.
class BossParticle : public PCParticle {
public:
    // Speed and fade are per tick.
    BossParticle(const PCImage* image, float distance, float speed, float fade, bool additive);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    // Stretches the paths of all such particles.
    static void setScale(float sx, float sy);

private:
    static inline float sScaleX = 1;
    static inline float sScaleY = 1;

    const PCImage* image_;
    int cel_;
    float angle_;
    float distance_;
    float speed_;
    float fade_;
    float life_ = 1;
    float fadeIn_ = 0;
    bool additive_;
    float wiggle_;
    float wiggleAmplitude_;
};
