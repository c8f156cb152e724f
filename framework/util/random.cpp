/*
 * Draws whole numbers from the engine's generator and derives fractions and one-in-n chances from
 * them.
 */
#include "framework/util/random.h"

#include "engine/random.h"

void SeedRand(unsigned seed) { engine::SeedRand(seed); }

int Rand(int n) { return n == 0 ? engine::Rand() : engine::Rand() % n; }

float Rand(float x) {
    constexpr int kSteps = 32000;
    return static_cast<float>(Rand(kSteps)) * x / kSteps;
}

bool OneIn(int n) { return n >= 1 && Rand(n) == 0; }
