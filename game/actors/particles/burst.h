#pragma once

#include "framework/particles/particle_manager.h"

// A puff of untinted particles that fly outward and then fall.
struct Burst {
    enum class Look {
        Debris,  // Spins.
        Dust,    // Spins and glows.
        Glow,
    };

    PCImage** image = nullptr;
    Look look = Look::Debris;
    int count = 0;
    float power = 0;
    float radius = 0;  // Where they start; a negative one means anywhere up to that far.
    Point drift{};

    void AddTo(ParticleManager& layer, Point center) const {
        layer.addPoffEffect(center.x, center.y, image, count, power, 255, 255, 255, drift.x, drift.y, radius,
                            look != Look::Glow, look != Look::Debris);
    }
};
