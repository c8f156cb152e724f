/*
 * Takes a snapshot of the settled pieces in the constructor and answers questions about it. Types,
 * colours and crowded cells are kept apart, so that the forecasts can look them up quickly. The
 * flood and the fall search both walk from neighbour to neighbour over this snapshot.
 */
#include "tools/autoplay/player/field_view.h"

#include <algorithm>

#include "game/actors/bosses/boss.h"

namespace autoplay {

FieldView::FieldView(const GameBoard& board)
    : board(board), topRow(board.descent.firstVisibleRow), lowestRow(board.MaxGridY()) {
    for (GridPos pos : Grid::Row(0)) crowded_.set(pos.Index());
    for (GridPos pos : Grid::Rows(0, lowestRow)) {
        const GridPiece& piece = board.cells[pos];
        if (piece.HasSpecial()) crowded_.set(pos.Index());
        // A piece that is not settled leaves its cell Empty for `TypeAt`, though a special in it
        // has already made the cell crowded.
        if (!piece.IsSettled()) continue;

        types_[pos.Index()] = piece.type;
        if (IsMarble(piece.type)) colors_[pos.Index()] = piece.type;
        // Each settled cell of a big marble gets its colour, so a flood can enter it from any
        // side.
        if (piece.owner && IsBigMarble(piece.owner->Kind())) colors_[pos.Index()] = piece.owner->MarbleColor();
        crowded_.set(pos.Index());
        for (GridPos neighbor : pos.Neighbors()) {
            if (neighbor.IsInside()) crowded_.set(neighbor.Index());
        }
    }
}

const BigObstacle* FieldView::OwnerAt(GridPos pos) const {
    return TypeAt(pos) == CellType::Empty ? nullptr : board.cells[pos].owner;
}

int FieldView::FloodGroup(GridPos pos, CellType marble, CellSet& group) const {
    int marbles = 1;
    group.Add(pos);
    // By index, because the group grows during the loop and iterators would not survive that. Pass
    // in an empty group, or its old members are flooded from too.
    for (int next = 0; next < group.Size(); ++next) {
        for (GridPos neighbor : group[next].Neighbors()) {
            const bool matches = ColorAt(neighbor) == marble || TypeAt(neighbor) == CellType::Rainbow;
            if (!matches || neighbor.row < topRow || !group.Add(neighbor)) continue;
            const BigObstacle* big = OwnerAt(neighbor);
            // A big marble counts once, at its base cell, however many of its cells join. A lone
            // marble at `pos` answers 1, and with two matching neighbours 3.
            marbles += !big || neighbor == big->Base();
        }
    }
    return marbles;
}

// Spreads from the anchor row and from floating bosses; whatever is not reached falls. With
// `topRow` 10 the anchor is row 6, with 2 it is row 0.
std::vector<GridPos> FieldView::Fallers(const CellSet& gone) const {
    // What is this far out of sight is taken to hold.
    const int anchorRow = std::max(topRow - 4, 0);
    std::array<bool, kCellCount> reached{};
    std::array<GridPos, kCellCount> queue;
    int queued = 0;
    // Marked as reached beforehand, the gone cells neither pass the hold on nor show up among the
    // fallers.
    for (GridPos pos : gone) reached[pos.Index()] = true;
    const auto hold = [&](GridPos pos) {
        if (pos.row < anchorRow || TypeAt(pos) == CellType::Empty || reached[pos.Index()]) return;
        reached[pos.Index()] = true;
        queue[queued++] = pos;
    };

    std::ranges::for_each(Grid::Row(anchorRow), hold);
    for (const Boss* boss : Boss::BossTraverser()) {
        if (boss->CanFloat()) hold({boss->hoverBaseX(), boss->hoverBaseY()});
    }
    for (int next = 0; next < queued; ++next) std::ranges::for_each(queue[next].Neighbors(), hold);

    std::vector<GridPos> fallers;
    for (GridPos pos : Grid::Rows(anchorRow, lowestRow)) {
        if (types_[pos.Index()] != CellType::Empty && !reached[pos.Index()]) fallers.push_back(pos);
    }
    return fallers;
}

}  // namespace autoplay
