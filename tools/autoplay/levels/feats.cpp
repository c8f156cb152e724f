/*
 * Measures what attempts achieve towards missions and achievements, and reports which goals the
 * played levels can meet. FeatWatcher reads the board and the profile's pop counter at each look
 * and raises the maxima in a Feats. PrintGoals later compares those maxima, gathered per level,
 * with the table of goals.
 */
#include "tools/autoplay/levels/feats.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/levels/level_names.h"

namespace autoplay {
namespace {

struct Goal {
    const char* name;
    Feat feat;
    int needed;
    LevelNumber by;  // The player who is offered it may have come no further.
};

// Doubles as the mark for a goal without a limit. Other code tests only its number, so a real
// limit must not name a level with the number kMaxLevelsPerWorld.
constexpr LevelNumber kAnywhere{kLastWorld, kMaxLevelsPerWorld};

constexpr Goal kGoals[] = {
    {"marbles in 20 s", Feat::Pops20, 100, {1, 20}},
    {"marbles in 32 s", Feat::Pops32, 250, kAnywhere},
    {"marbles in 92 s", Feat::Pops92, 500, kAnywhere},
    {"points in one shot", Feat::Chain, 25000, {2, 19}},
    {"points in one shot", Feat::Chain, 75000, kAnywhere},
    {"points from a colour mine", Feat::ColorMine, 15000, {2, 24}},
    {"points from lightning", Feat::Lightning, 25000, {2, 34}},
    {"points from lightning", Feat::Lightning, 50000, {3, 1}},
    {"points from lightning", Feat::Lightning, 75000, {4, 1}},
    {"points from fire in the hole", Feat::FireInTheHole, 20000, {5, 39}},
    {"popping shots in a row", Feat::Streak, 10, {1, 9}},
};

constexpr std::pair<Feat, int> kPopWindows[] = {{Feat::Pops20, 20}, {Feat::Pops32, 32}, {Feat::Pops92, 92}};

// Pairs compare the world first, so 2-3 comes too late for a goal due by 1-20. Bonus levels have
// no place in that order and count only for goals without a limit.
bool IsInTime(LevelNumber level, LevelNumber by) {
    if (level.world == kAchievementWorld) return by.number == kAnywhere.number;
    return std::pair(level.world, level.number) <= std::pair(by.world, by.number);
}

void PrintGoal(const Goal& goal, std::span<const LevelFeats> played) {
    constexpr std::size_t kLevelsShown = 4;
    std::vector<LevelFeats> best;
    std::ranges::copy_if(played, std::back_inserter(best), [&](const auto& p) { return IsInTime(p.level, goal.by); });
    // The sort is stable, so levels with equal values stay in the order they were played.
    std::ranges::stable_sort(best, std::greater(), [&](const LevelFeats& p) { return p.feats[goal.feat]; });
    best.resize(std::min(best.size(), kLevelsShown));

    // The list is sorted from the highest value, so its front alone decides. No level in time
    // means a missed goal.
    const bool earned = !best.empty() && best.front().feats[goal.feat] >= goal.needed;
    const std::string by = goal.by.number == kAnywhere.number ? "" : " by " + NameOf(goal.by);
    fmt::print("{} {} {}{}:", earned ? "earned" : "MISSED", goal.needed, goal.name, by);
    for (const auto& [level, feats] : best) fmt::print(" {} ({})", NameOf(level), feats[goal.feat]);
    fmt::print("\n");
}

}  // namespace

void Feats::Raise(Feat feat, int value) { best_[static_cast<int>(feat)] = std::max((*this)[feat], value); }

// Calls must come with seconds that never decrease, because the search below needs the tallies in
// order.
void FeatWatcher::Look(const GameBoard& board, int second) {
    const Scoring& scoring = board.scoring;
    feats_.Raise(Feat::Streak, scoring.combo.streak);
    for (const BallInfo& shot : scoring.recentShots) {
        if (shot.colorMine) feats_.Raise(Feat::ColorMine, shot.score);
        if (shot.lightning) feats_.Raise(Feat::Lightning, shot.score);
        if (shot.fireInTheHole) feats_.Raise(Feat::FireInTheHole, shot.score);
    }
    for (const ScoreChain& chain : scoring.chains) {
        if (board.attempt.IsPlaying()) feats_.Raise(Feat::Chain, chain.total * 10);  // The clear-out is no shot.
    }

    // Goes in before the search, so that even the shortest window finds at least this entry and
    // first is never the end.
    tallies_.push_back({second, gPlayerProfile.TotalPops()});
    for (const auto& [feat, seconds] : kPopWindows) {
        // At second 50 the 20-second window starts from the first tally at second 30 or later. The
        // counter runs on across attempts, so only differences count.
        const auto first = std::ranges::lower_bound(tallies_, second - seconds, {}, &Tally::second);
        feats_.Raise(feat, tallies_.back().pops - first->pops);
    }
}

void PrintGoals(std::span<const LevelFeats> played) {
    constexpr int kPointsInADay = 250000;
    for (const Goal& goal : kGoals) PrintGoal(goal, played);
    int points = 0;
    // Score is raised only by a win, so a level that was never won adds 0.
    for (const auto& [level, feats] : played) points += level.world == kFirstWorld ? feats[Feat::Score] : 0;
    fmt::print("{} {} points in world 1: one win of each level makes {}\n",
               points >= kPointsInADay ? "earned" : "MISSED", kPointsInADay, points);
}

}  // namespace autoplay
