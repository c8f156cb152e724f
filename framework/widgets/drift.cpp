/*
 * Turns two steadily growing phases into an offset that stays within the amplitude on each axis.
 */
#include "framework/widgets/drift.h"

#include <cmath>

#include "framework/util/random.h"
#include "framework/util/scatter.h"

void Drift::RandomizePhases() {
    phase1 = RandomRadians();
    phase2 = RandomRadians();
}

void Drift::RandomizeFactors(float least) {
    factor1 = least + Rand(0.5f);
    factor2 = least + Rand(0.5f);
    if (OneIn(2)) factor1 = -factor1;
    if (OneIn(2)) factor2 = -factor2;
}

// The phases are not wrapped: Offset multiplies them by fractions, so dropping a full turn would
// make the position jump.
void Drift::Update(float dt) {
    phase1 += 0.005f * dt;
    phase2 += 0.01f * dt;
}

Point Drift::Offset() const {
    const float wave1 = phase1 * factor1;
    const float wave2 = phase2 * factor2;
    return {amplitude.x * std::cos(2 * wave1) * std::sin(0.6f * wave2),
            amplitude.y * std::cos(1.25f * wave2) * std::sin(1.3f * wave1)};
}
