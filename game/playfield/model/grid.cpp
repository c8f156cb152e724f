/*
 * Looks up rows, searches the cells and runs the decay that drives a wobble. A table built at
 * compile time lists the positions row by row, so a range of rows is one contiguous slice of it.
 */
#include "game/playfield/model/grid.h"

#include <algorithm>

#include "framework/curves/curve_math.h"

namespace {

// Each odd row above is one cell short: row 3 has 30 - 1 = 29 cells above it.
constexpr int CellsAbove(int row) { return row * kGridColumns - row / 2; }

constexpr auto kPositions = [] {
    std::array<GridPos, CellsAbove(kGridRows)> positions;
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < RowWidth(row); ++col) positions[CellsAbove(row) + col] = {col, row};
    }
    return positions;
}();

}  // namespace

// The step that ends the wait still answers 0: with a loss of 0.1, 1.05 falls to 0.95 and answers
// 0, and the next call answers 0.85.
float Wobble::Decay(float& strength, float loss) {
    const bool waiting = strength > 1;
    strength -= loss;
    if (waiting) return 0;
    strength = std::max(strength, 0.0f);
    return strength;
}

void Wobble::Step(float ticks) {
    const float pull = Decay(strength, speed * ticks);
    // At rest it is exactly 0: easing alone would end in denormal numbers, which are slow.
    constexpr float kAtRest = 1e-6f;
    const bool atRest = pull == 0 && offset.LengthSquared() < kAtRest;
    offset = atRest ? Point{} : Blend(offset, target * pull, kEasing);
}

std::span<const GridPos> Grid::Rows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, kGridRows - 1);
    if (first > last) return {};
    return {kPositions.begin() + CellsAbove(first), kPositions.begin() + CellsAbove(last + 1)};
}

int Grid::LowestSettledRow() const {
    // Index 0 needs no test, as the answer is row 0 either way.
    for (int index = kGridColumns * kGridRows - 1; index > 0; --index) {
        if (pieces_[index].IsSettled()) return GridPos::FromIndex(index).row;
    }
    return 0;
}

std::optional<GridPos> Grid::SettledNeighbor(GridPos pos, CellType type) const {
    for (GridPos neighbor : pos.Neighbors()) {
        if (SettledTypeAt(neighbor) == type) return neighbor;
    }
    return std::nullopt;
}

void Grid::ClearVisited() {
    for (GridPiece& piece : pieces_) piece.visited = false;
}

void Grid::ClearMarks() {
    for (GridPiece& piece : pieces_) piece.visited = piece.marked = false;
}
