#pragma once

#include "framework/particles/tail_particle.h"

// A marble that drifts behind the worlds on a three-point path, leaving a band of its colour.
class SelectWorldBGParticle : public TailParticle {
public:
    SelectWorldBGParticle(int colorIndex, float scale, ParticleManager* sparks, const PCImage* marble,
                          PCImage** sparkImage, float seconds);

    void draw(Graphics* g) override;

private:
    float scale_;
    const PCImage* marble_;
};
