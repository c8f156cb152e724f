#pragma once

#include "framework/util/geometry.h"

// A slow, wandering offset that keeps buttons and bubbles afloat: two waves of unrelated speeds on each axis.
struct Drift {
    float phase1 = 0;
    float phase2 = 0;
    float factor1 = 1;
    float factor2 = 1;
    Point amplitude;

    void RandomizePhases();
    // Each factor becomes `least` plus up to a half, in either direction.
    void RandomizeFactors(float least);
    void Update(float dt);
    Point Offset() const;
};
