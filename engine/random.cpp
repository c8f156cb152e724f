#include "engine/random.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

// An additive lagged Fibonacci generator: each word is the sum of those 3 and 31 places before it.
class Generator {
public:
    explicit Generator(unsigned seed) {
        std::int64_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
        for (std::uint32_t& slot : words_) {
            slot = static_cast<std::uint32_t>(word);
            word = word * kSeedMultiplier % kRandMax;
            if (word < 0) word += kRandMax;
        }
        for (int i = 0; i < kWarmUpDraws; ++i) Next();
    }

    int Next() {
        std::uint32_t& word = words_[(position_ + kShortLag) % kLongLag];
        word += words_[position_];
        position_ = (position_ + 1) % kLongLag;
        return static_cast<int>(word >> 1);  // The lowest bit is the least random.
    }

private:
    static constexpr int kShortLag = 3;
    static constexpr int kLongLag = 31;
    static constexpr int kWarmUpDraws = 10 * kLongLag;
    static constexpr int kSeedMultiplier = 16807;

    std::array<std::uint32_t, kLongLag> words_{};
    int position_ = 0;
};

Generator& TheGenerator() {
    static Generator generator(1);
    return generator;
}

}  // namespace

int Rand() { return TheGenerator().Next(); }

void SeedRand(unsigned seed) { TheGenerator() = Generator(seed); }

}  // namespace engine
