#pragma once

#include <iterator>

// The game's one sequence of random numbers. Levels are dressed from a fixed seed, so the order of the
// draws matters: give each draw a statement of its own.

void SeedRand(unsigned seed);

// 0 .. |n| - 1; for n = 0 the generator's raw value.
int Rand(int n);

// One of 32000 steps from 0 towards x, never x itself.
float Rand(float x);

// True once in n times. For n below 1 it is false, and nothing is drawn.
bool OneIn(int n);

// One element of a container that is not empty.
auto RandomOf(const auto& elements) { return elements[Rand(static_cast<int>(std::size(elements)))]; }

// The same, taken out of its vector.
auto TakeRandom(auto& elements) {
    const auto chosen = elements.begin() + Rand(static_cast<int>(elements.size()));
    auto element = *chosen;
    elements.erase(chosen);
    return element;
}
