#include "tools/autoplay/tuning/speed_search.h"

#include <cmath>

namespace autoplay {
namespace {

constexpr double kSteepness = 3.5;  // From 9 wins in 10 to 5 takes nearly twice the speed.
constexpr double kFlukes = 0.02;    // Of attempts that go against the odds at any speed.
constexpr double kGuessSpread = 0.7;

double LogMiddle(int candidate) { return std::log(0.03) + 0.06 * candidate; }

}  // namespace

SpeedSearch::SpeedSearch(double guess) {
    for (int i = 0; i < kCandidates; ++i) {
        beliefs_[i] = std::exp(-std::pow((LogMiddle(i) - std::log(guess)) / kGuessSpread, 2) / 2);
    }
}

void SpeedSearch::Record(double speed, bool won) {
    for (int i = 0; i < kCandidates; ++i) {
        const double chance = 1 / (1 + std::exp(kSteepness * (std::log(speed) - LogMiddle(i))));
        beliefs_[i] *= std::lerp(kFlukes, 1 - kFlukes, won ? chance : 1 - chance);
    }
}

double SpeedSearch::SpeedFor(double winChance) const {
    double sum = 0;
    double total = 0;
    for (int i = 0; i < kCandidates; ++i) {
        sum += beliefs_[i] * LogMiddle(i);
        total += beliefs_[i];
    }
    return std::exp(sum / total - std::log(winChance / (1 - winChance)) / kSteepness);
}

}  // namespace autoplay
