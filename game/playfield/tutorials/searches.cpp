// What a level holds, and what of it the player can see.

#include <algorithm>

#include "game/playfield/game_board.h"
#include "game/playfield/tutorials/tutorial.h"

namespace {

// How far below the top of the HUD the view begins, so that the hand never points behind it.
constexpr int kViewTop = 170;
// Specials are searched for from 20 pixels higher up than settled types and big obstacles.
constexpr int kSpecialViewTop = 150;
constexpr int kViewRows = 8;

// The view starts at the row under viewTop and ends before the danger line's row or after eight
// rows, whichever comes first. With first = 5 and the danger line at row 20, end is 13 and the
// last row searched is 12.
std::span<const GridPos> CellsInView(const GameBoard& board, int viewTop) {
    const int first = board.screenToGridY(Board::GetTopInset() + viewTop);
    const int end = std::min(board.layout.dangerLineY / kRowPitch + board.descent.firstVisibleRow, first + kViewRows);
    return Grid::Rows(first, end - 1);
}

std::span<const GridPos> CellsOfLevel(const GameBoard& board) { return Grid::Rows(0, board.MaxGridY()); }

// The order of the positions decides which match wins, and no match gives nullopt.
std::optional<GridPos> First(std::span<const GridPos> positions, const auto& matches) {
    const auto found = std::ranges::find_if(positions, matches);
    return found == positions.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool GameBoard::LevelHasType(CellType type) const {
    return std::ranges::any_of(CellsOfLevel(*this), [&](GridPos pos) { return cells[pos].type == type; });
}

bool GameBoard::LevelHasSpecial(CellType special) const {
    return std::ranges::any_of(CellsOfLevel(*this), [&](GridPos pos) { return cells[pos].special == special; });
}

bool GameBoard::LevelHasBigObstacleType(ObstacleKind kind) const {
    return std::ranges::any_of(CellsOfLevel(*this), [&](GridPos pos) { return GetBigObstacleType(pos) == kind; });
}

// Stricter than LevelHasType: the cell must also be settled as that type, not just have it.
std::optional<GridPos> GameBoard::HasVisibleType(CellType type) const {
    return First(CellsInView(*this, kViewTop), [&](GridPos pos) { return cells[pos].IsSettled(type); });
}

// A special that is already popping is skipped, so that the hand does not point at something about
// to go.
std::optional<GridPos> GameBoard::HasVisibleSpecial(CellType special) const {
    return First(CellsInView(*this, kSpecialViewTop),
                 [&](GridPos pos) { return cells[pos].special == special && !cells[pos].IsPopping(); });
}

// Any cell of the obstacle in view is enough, since the cell leads to its owner. The result is
// null when none is in view.
BigObstacle* GameBoard::HasVisibleBigObstacle(ObstacleKind kind) const {
    const auto found =
        First(CellsInView(*this, kViewTop), [&](GridPos pos) { return GetBigObstacleType(pos) == kind; });
    return found ? cells[*found].owner : nullptr;
}

// Pass-through types are kept in a cell's special field, not in its type, so each kind needs its
// own search.
std::optional<GridPos> FindInView(const GameBoard& board, CellType type) {
    return IsPassThrough(type) ? board.HasVisibleSpecial(type) : board.HasVisibleType(type);
}
