/*
 * Converts between grid cells, field pixels and screen pixels. Field and screen differ in y by the
 * scroll kept in descent: it comes off on the way to the screen and is added on the way back.
 * Lookups that yield a whole cell share one clamping helper, so a point outside the grid still
 * gives a usable cell.
 */
#include <algorithm>
#include <cmath>

#include "game/playfield/game_board.h"

namespace {

// The row decides the column, as odd rows are shifted. Points beyond the grid get its nearest cell.
GridPos CellUnder(int x, int fieldY) {
    const int row = fieldY / kRowPitch;
    const int insideRow = std::clamp(row, 0, kGridRows - 1);
    // The column comes from the unclamped row, so a point past the grid keeps its own row's shift;
    // only the width is the clamped row's.
    return {std::clamp(ColumnAt(x, row), 0, RowWidth(insideRow) - 1), insideRow};
}

}  // namespace

Point GameBoard::toScreenF(GridPos pos) const { return descent.ToScreen(pos.TopLeft()); }

Point GameBoard::drawOffset(GridPos pos) const { return pos.IsInside() ? cells[pos].DrawOffset() : Point{}; }

Point GameBoard::GetDrawPos(GridPos pos, bool withOffsets) const {
    return withOffsets ? toScreenF(pos) + drawOffset(pos) : toScreenF(pos);
}

Point GameBoard::GetDrawCenter(GridPos pos) const { return GetDrawPos(pos) + kCellCenter; }

Point GameBoard::toScreen(GridPos pos) const {
    return {pos.Center().x, static_cast<float>(pos.CenterY() - descent.WholeScroll())};
}

int GameBoard::worldToGridY(float y) const { return CellUnder(0, static_cast<int>(y)).row; }

int GameBoard::worldToGridX(Point field) const {
    return CellUnder(static_cast<int>(field.x), static_cast<int>(field.y)).col;
}

GridPos GameBoard::ScreenToGrid(Point point) const {
    // Adds the scroll before cutting the fraction, while toGrid cuts y first, so the two can
    // differ near a row border.
    return CellUnder(static_cast<int>(point.x), static_cast<int>(point.y + descent.scroll));
}

GridPos GameBoard::toGrid(Point point) const {
    return CellUnder(static_cast<int>(point.x), static_cast<int>(point.y) + descent.WholeScroll());
}

// Bounded only from above the field: the row may lie past the last one.
int GameBoard::screenToGridY(int y) const { return std::max((descent.WholeScroll() + y) / kRowPitch, 0); }

int GameBoard::distance(Point point, GridPos pos) const {
    const int dx = pos.CenterX() - static_cast<int>(point.x);
    const int dy = pos.CenterY() - static_cast<int>(point.y) - descent.WholeScroll();
    return static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
}

float GameBoard::GetGroundY(float x) const { return layout.ground.closestY(x); }
