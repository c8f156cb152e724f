#pragma once

#include <array>

#include "tools/autoplay/player/impact_forecast.h"

namespace autoplay {

// Tells a good shot from a bad one. Worth is counted in harmless marbles taken off the field.
class Judge {
public:
    // One who looks ahead also weighs what a marble that pops nothing prepares or spoils; `nextBall` follows it.
    Judge(const FieldView& view, const Weaknesses& weaknesses, bool looksAhead);

    float WorthOf(const Flight& flight, ShotKind nextBall) const;

private:
    void WeighCells();
    void WeighGoals();
    void WeighWayTo(std::span<const GridPos> goal, float worth);

    float WorthOfRemoving(const CellSet& popped, std::span<const GridPos> fallen) const;
    float WorthOfBossWork(const Flight& flight) const;
    float WorthOfSticking(GridPos pos, ShotKind kind, ShotKind nextBall) const;
    float WorthOfGroupAt(GridPos pos) const;

    const FieldView& view_;
    const Weaknesses& weaknesses_;
    const bool looksAhead_;
    std::array<float, kCellCount> weights_{};              // Of having the cell empty.
    mutable std::array<float, kCellCount> groupWorths_{};  // Remembered; 0 until asked for.
};

}  // namespace autoplay
