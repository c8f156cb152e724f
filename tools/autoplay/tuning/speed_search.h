#pragma once

#include <array>

namespace autoplay {

// Estimates, from wins and losses at various speeds, the speed at which a level is won with a wanted chance. The
// chance is taken to fall along a logistic curve of the speed's logarithm, so that only its middle is unknown.
class SpeedSearch {
public:
    // `guess` is the speed at which half the attempts are expected to be won.
    explicit SpeedSearch(double guess);

    void Record(double speed, bool won);
    double SpeedFor(double winChance) const;

private:
    static constexpr int kCandidates = 80;

    std::array<double, kCandidates> beliefs_{};  // In each candidate for the middle.
};

}  // namespace autoplay
