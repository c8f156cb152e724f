/*
 * Answers read-only questions about what a cell holds, for collision, aiming and obstacle logic.
 * The answers differ in what they count as solid: the ceiling above the first row, collectibles
 * and bubbles are each treated differently, so the queries are not interchangeable. All of them
 * read the same cells, and the pixel-based test turns its point into a cell with the whole scroll
 * first.
 */
#include "game/actors/big_obstacle.h"
#include "game/playfield/game_board.h"

namespace {

bool IsCeiling(GridPos pos) { return pos.row < 0 && pos.col >= 0 && pos.col < RowWidth(pos.row); }

}  // namespace

bool GameBoard::grid(GridPos pos) const { return IsCeiling(pos) || cells.IsSettled(pos); }

bool GameBoard::gridBallTest2(GridPos pos) const {
    if (IsCeiling(pos)) return true;
    if (!cells.IsSettled(pos)) return false;
    // Bubbles at the screen's top edge stay solid, so that no shot escapes through them.
    return !IsCollectible(cells[pos].type) || pos.row <= descent.passThroughRow;
}

// A cell with a special reports Outside whatever its type, so callers comparing with Empty reject
// it too.
CellType GameBoard::gridType(GridPos pos) const {
    return !pos.IsInside() || cells[pos].HasSpecial() ? CellType::Outside : cells[pos].type;
}

CellType GameBoard::obstacleGridTypeAt(GridPos pos) const {
    const CellType type = cells.TypeAt(pos);
    return IsBubble(type) ? CellType::Empty : type;
}

bool GameBoard::gridEmptyAt(GridPos pos) const { return pos.IsInside() && !cells[pos].IsOccupied(); }

bool GameBoard::gridTypeIsOkForMoley(GridPos pos) const {
    return IsMarble(cells.TypeAt(pos)) || gridType(pos) == CellType::Empty;
}

// Searches from the last row upward. With rows 0, 3 and 5 filled, nth 1 gives 5, nth 2 gives 3 and
// nth 4 gives -1.
int GameBoard::HighestGridYForColumn(int col, int nth) const {
    for (int row = kGridRows - 1; row >= 0; --row) {
        if (cells.TypeAt({col, row}) != CellType::Empty && --nth <= 0) return row;
    }
    return -1;
}

bool GameBoard::CanFallFree(GridPos pos) const {
    constexpr int kBlockingRows = 3;
    int blocked = 0;
    for (int row = pos.row + 1; row < kGridRows; ++row) {
        // Rows at an odd distance are shifted by half a cell, so a ball falling straight down
        // passes between two of their cells and either one blocks it.
        const bool straddled = (row - pos.row) % 2 == 1;
        const bool inTheWay =
            cells.IsSettled({pos.col, row}) || (straddled && cells.IsSettled({pos.BelowAslant().col, row}));
        if (inTheWay && ++blocked == kBlockingRows) return false;
    }
    return true;
}

bool GameBoard::ObstacleAt(int x, int y) const {
    if (x < kFieldMargin || x >= mWidth - kFieldMargin) return true;
    const int row = (y + descent.WholeScroll()) / kRowPitch;
    // The division rounds toward zero, so a y less than one row above the field still counts as
    // row 0.
    if (row < 0) return true;
    const GridPos pos{ColumnAt(x, row), row};
    return pos.col >= RowWidth(row) || obstacleGridTypeAt(pos) != CellType::Empty;
}

ObstacleKind GameBoard::GetBigObstacleType(GridPos pos) const {
    if (cells.TypeAt(pos) != CellType::Obstacle || !cells[pos].owner) return ObstacleKind::None;
    return cells[pos].owner->Kind();
}

// With several matches, the first in the order of Neighbors() wins.
std::optional<GridPos> GameBoard::closeToBigObstacleType(GridPos pos, ObstacleKind kind) const {
    for (GridPos neighbor : pos.Neighbors()) {
        if (cells.IsSettled(neighbor) && GetBigObstacleType(neighbor) == kind) return neighbor;
    }
    return std::nullopt;
}
