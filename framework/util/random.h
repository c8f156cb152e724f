#pragma once

// The game's one sequence of random numbers. Levels are dressed from a fixed seed, so the order of the
// draws matters: give each draw a statement of its own.

void SeedRand(unsigned seed);

// 0 .. |n| - 1; for n = 0 the generator's raw value.
int Rand(int n);

// One of 32000 steps from 0 towards x, never x itself.
float Rand(float x);

// True once in n times. For n below 1 it is false, and nothing is drawn.
bool OneIn(int n);
