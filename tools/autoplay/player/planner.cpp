#include "tools/autoplay/player/planner.h"

#include <algorithm>
#include <cmath>

#include "tools/autoplay/player/judge.h"

namespace autoplay {
namespace {

// From the vertical, a little inside what the launcher allows.
constexpr float kWidestDegrees = 65;
constexpr float kWidestSteelDegrees = 26;

bool IsGuided(ShotKind kind) { return IsOneOf(kind, ShotKind::FlyingBomb, ShotKind::FireBall); }

// Weighs the shots of one turn against each other.
class Planner {
public:
    Planner(const GameBoard& board, const Skill& skill, std::mt19937& random)
        : board_(board),
          skill_(skill),
          random_(random),
          view_(board),
          weaknesses_(view_),
          judge_(view_, weaknesses_, skill.looksAhead),
          triesWalls_(Chance(skill.bankShare)) {}

    Plan Choose() {
        const ShotKind loaded = board_.launcher.loaded.kind;
        const ShotKind next = board_.launcher.next.kind;
        best_.tap = TapFor(0);
        ConsiderBall(loaded, next);
        if (board_.swapAvailable && next != loaded && Chance(skill_.swapShare)) ConsiderBall(next, loaded);
        return best_;
    }

private:
    bool Chance(float share) { return std::bernoulli_distribution(share)(random_); }

    // Near the launcher, where the aim help reaches furthest, but clear of the buttons.
    Point TapFor(float degrees) const {
        constexpr float kReach = 200;
        const Point tap = board_.layout.LauncherCenter() + Heading(ToRadians(degrees - 90)) * kReach;
        return {std::round(tap.x), std::round(tap.y)};
    }

    void ConsiderBall(ShotKind kind, ShotKind other) {
        if (!IsGuided(kind)) return Sweep(kind, other);
        for (GridPos pos : GuidedTargets(view_, kind)) {
            const Flight flight{.kind = kind, .landing = pos};
            Consider(kind, board_.CellCenter(pos), flight, judge_.WorthOf(flight, other));
        }
    }

    // Neighbouring directions with the same outcome are one shot, and its middle is the safest aim.
    void Sweep(ShotKind kind, ShotKind other) {
        const float widest = kind == ShotKind::SteelBall ? kWidestSteelDegrees : kWidestDegrees;
        const float step = 2 * widest / static_cast<float>(skill_.aims);
        const float start = -widest + std::uniform_real_distribution<float>(0, step)(random_);
        const auto degreesOf = [&](int aim) { return start + step * static_cast<float>(aim); };

        std::vector<Flight> flights;
        flights.reserve(skill_.aims);
        for (int aim = 0; aim < skill_.aims; ++aim) {
            flights.push_back(ForecastFlight(view_, weaknesses_, kind, TapFor(degreesOf(aim))));
        }
        for (int first = 0, end = 0; first < skill_.aims; first = end) {
            while (end < skill_.aims && flights[end] == flights[first]) ++end;
            if (flights[first].banked && !triesWalls_) continue;
            const float error = skill_.aimError * std::normal_distribution<float>()(random_);
            const float degrees = std::lerp(degreesOf(first), degreesOf(end - 1), 0.5f) + error;
            const float worth = judge_.WorthOf(flights[first], other);
            Consider(kind, TapFor(std::clamp(degrees, -widest, widest)), flights[first],
                     worth - std::abs(worth) * RiskOf(step * static_cast<float>(end - first)));
        }
    }

    // A narrow window is easily missed.
    float RiskOf(float windowDegrees) const {
        const float spread = 0.15f + skill_.aimError;
        return spread / (spread + windowDegrees);
    }

    void Consider(ShotKind kind, Point tap, const Flight& flight, float worth) {
        if (worth <= best_.worth || Chance(skill_.overlooks)) return;
        best_ = {.swap = kind != board_.launcher.loaded.kind, .tap = tap, .flight = flight, .worth = worth};
    }

    const GameBoard& board_;
    const Skill& skill_;
    std::mt19937& random_;
    const FieldView view_;
    const Weaknesses weaknesses_;
    const Judge judge_;
    const bool triesWalls_;
    Plan best_;
};

}  // namespace

Plan PlanShot(const GameBoard& board, const Skill& skill, std::mt19937& random) {
    return Planner(board, skill, random).Choose();
}

}  // namespace autoplay
