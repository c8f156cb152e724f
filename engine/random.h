#pragma once

namespace engine {

constexpr int kRandMax = 0x7fffffff;

// The game's one source of chance: 0..kRandMax. It gives the sequence of the GNU C library's rand(), but from a
// state of its own, which no library can disturb. Game thread only.
int Rand();
void SeedRand(unsigned seed);

}  // namespace engine
