#include "game/playfield/model/grid.h"

#include <algorithm>

namespace {

constexpr int CellsAbove(int row) { return row * kGridColumns - row / 2; }

constexpr auto kPositions = [] {
    std::array<GridPos, CellsAbove(kGridRows)> positions;
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < RowWidth(row); ++col) positions[CellsAbove(row) + col] = {col, row};
    }
    return positions;
}();

}  // namespace

std::span<const GridPos> Grid::Rows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, kGridRows - 1);
    if (first > last) return {};
    return {kPositions.begin() + CellsAbove(first), kPositions.begin() + CellsAbove(last + 1)};
}

int Grid::LowestSettledRow() const {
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
