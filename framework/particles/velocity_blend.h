#pragma once

#include <algorithm>

#include "framework/curves/curve_math.h"

// A velocity, in pixels an update, that changes evenly from a source to a destination.
struct VelocityBlend {
    Point source;
    Point destination;
    float blend = 0;
    float step = 0.01f;  // Of the blend, per tick.

    Point current() const { return Blend(source, destination, blend); }

    // This update's move.
    Point advance(float dt) {
        const Point move = current();
        blend = std::min(blend + step * dt, 1.0f);
        return move;
    }
};

// Adds a blending velocity to a kind of particle.
template <typename Particle>
class Moving : public Particle {
public:
    using Particle::Particle;

    bool update(float dt) override {
        this->moveBy(velocity.advance(dt));
        return Particle::update(dt);
    }

    // Sets the destination too: the velocity is constant until setDstVector is called.
    void setSrcVector(Point vector) { velocity.source = velocity.destination = vector; }
    void setSrcVector(float vx, float vy) { setSrcVector({vx, vy}); }
    void setDstVector(Point vector) { velocity.destination = vector; }
    void setDstVector(float vx, float vy) { setDstVector({vx, vy}); }
    void setVectorSpd(float step) { velocity.step = step; }

    VelocityBlend velocity;
};
