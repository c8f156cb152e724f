#include "tools/autoplay/tuning/level_tuning.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/scene/board.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/levels/level_trial.h"
#include "tools/autoplay/tuning/speed_search.h"

namespace autoplay {
namespace {

constexpr double kSlowest = 0.05;
constexpr double kEasing = 0.85;  // Of the speed, when a level proves too hard after all.
constexpr int kMostEasings = 4;
constexpr int kScoreStep = 500;
// Less than one star is a loss, and whoever clears a level without finding its jackpot has not lost.
constexpr double kMostForOneStar = 50000;

// From 0 at the start of the campaign to 1 at its end. The bonus levels are played at about the second world.
double Progress(int world, double along) {
    return ((world == kAchievementWorld ? kMysticalJungle : world) - kFirstWorld + along) / kLastWorld;
}

// A short level may be won at any speed, but should not feel like a later world's for that.
double Fastest(int world, double along) { return std::lerp(0.22, 0.7, std::sqrt(Progress(world, along))); }

double Quantile(const std::vector<int>& sorted, double share) {
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

// Rounded down, but so that each is above the one before.
template <std::size_t kCount>
std::array<int, kCount> Rising(const std::array<double, kCount>& scores) {
    std::array<int, kCount> rounded{};
    int last = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        rounded[i] = last = std::max(static_cast<int>(scores[i]) / kScoreStep * kScoreStep, last + kScoreStep);
    }
    return rounded;
}

// Runs the attempts at one level. Its speeds are in pixels per tick until the result is given.
class Tuner {
public:
    Tuner(LevelNumber level, int tries)
        : trial_(level, {.record = false, .framesPerDraw = 15}),
          tries_(tries),
          along_((level.number - 0.5) / gPlayerProfile.LevelCount(level.world)),
          wanted_(WantedWinChance(level.world, along_)),
          fastest_(Fastest(level.world, along_)) {
        // Every finish counts, and nothing of an earlier tuning has a say in this one.
        trial_.info.oneStarScore = 1;
        trial_.info.twoStarScore = 100000;
        trial_.info.threeStarScore = 200000;
    }

    LevelTuning Run() {
        tuning_.speed = SearchSpeed();
        for (int easings = 0; !Measure() && easings < kMostEasings; ++easings) {
            tuning_.speed = std::max(tuning_.speed * kEasing, kSlowest);
        }
        if (!expertScores_.empty()) SetScores(tuning_, casualScores_, expertScores_);
        tuning_.speed /= kCatalogueSpeedUnit;
        return tuning_;
    }

private:
    PlayResult Play(const Skill& skill, double speed, int speedLevel = 0) {
        trial_.info.speed = static_cast<float>(speed) * AspectSpeedFactor(Board::GetScreenAspect());
        return trial_.Play(skill, speedLevel, ++seed_);
    }

    double SearchSpeed() {
        constexpr double kTellingChance = 0.75;  // A sure win says little about where the losses begin.
        SpeedSearch search(0.35);
        for (int i = 0; i < 2 * tries_; ++i) {
            const double speed = std::max(search.SpeedFor(std::min(wanted_, kTellingChance)), kSlowest);
            search.Record(speed, Play(kCasual, speed).Won());
            if (i >= tries_ / 2 && search.SpeedFor(wanted_) > 1.4 * fastest_) break;
        }
        return std::clamp(search.SpeedFor(wanted_), kSlowest, fastest_);
    }

    std::vector<int> WinningScores(const Skill& skill, int tries) {
        std::vector<int> scores;
        for (int i = 0; i < tries; ++i) {
            if (const PlayResult result = Play(skill, tuning_.speed); result.Won()) scores.push_back(result.score);
        }
        return scores;
    }

    // Twice, or a check with other luck might not.
    bool ExpertWinsAt(int speedLevel) {
        int wins = 0;
        for (int i = 0; i < 4 && wins < 2; ++i) wins += Play(kExpert, tuning_.speed, speedLevel).Won();
        return wins == 2;
    }

    // False when the level is too hard at this speed.
    bool Measure() {
        constexpr int kExpertTries = 7;
        constexpr double kLeastCasualShare = 0.3;
        casualScores_ = WinningScores(kCasual, tries_);
        expertScores_ = WinningScores(kExpert, kExpertTries);
        tuning_.casualWins = static_cast<int>(casualScores_.size());
        tuning_.casualTries = tries_;
        tuning_.expertWins = std::ssize(expertScores_) > kExpertTries / 2 && ExpertWinsAt(10) && ExpertWinsAt(-10);
        return tuning_.expertWins && tuning_.casualWins >= kLeastCasualShare * tries_;
    }

    LevelTrial trial_;
    const int tries_;
    const double along_;
    const double wanted_;
    const double fastest_;
    unsigned seed_ = 1000;  // Apart from the seeds that the levels are checked with.
    LevelTuning tuning_;
    std::vector<int> casualScores_;
    std::vector<int> expertScores_;
};

}  // namespace

double WantedWinChance(int world, double along) {
    constexpr double kGentleStart = 0.06;  // Each world begins a little easier than the last one ended.
    return std::min(std::lerp(0.95, 0.45, Progress(world, along)) + kGentleStart * (0.5 - along), 0.97);
}

void SetScores(LevelTuning& tuning, std::vector<int> casual, std::vector<int> expert) {
    if (casual.empty()) casual = expert;
    std::ranges::sort(casual);
    std::ranges::sort(expert);
    const double lowest = std::min(casual.front(), expert.front());
    const double usual = Quantile(casual, 0.5);
    const double masterly = Quantile(expert, 0.5);

    // Three stars are a casual player's very good day, and the expert's ordinary one.
    const double three = std::min(std::max(Quantile(casual, 0.9), std::midpoint(usual, masterly)), 0.93 * masterly);
    const double one = std::min(0.5 * lowest, kMostForOneStar);
    tuning.stars = Rising<3>({one, std::max(std::min(0.9 * usual, 0.8 * three), 1.2 * one), three});
    tuning.rivals = Rising<4>(
        {0.7 * lowest, std::min(0.9 * usual, 0.75 * three), three, std::max(Quantile(expert, 0.8), 1.15 * three)});
    std::ranges::reverse(tuning.rivals);
}

LevelTuning TuneLevel(LevelNumber level, int tries) { return Tuner(level, tries).Run(); }

}  // namespace autoplay
