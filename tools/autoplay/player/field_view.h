#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "game/playfield/game_board.h"

namespace autoplay {

constexpr int kCellCount = kGridColumns * kGridRows;

// A set of cells that remembers their order.
class CellSet {
public:
    // False when it was there already.
    bool Add(GridPos pos) {
        if (Has(pos)) return false;
        members_.set(pos.Index());
        list_.push_back(pos);
        return true;
    }
    bool Has(GridPos pos) const { return pos.IsInside() && members_[pos.Index()]; }
    int Size() const { return static_cast<int>(list_.size()); }
    GridPos operator[](int index) const { return list_[index]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::bitset<kCellCount> members_;
    std::vector<GridPos> list_;
};

// The field as the player sees it at one moment, and what the rules would make of it. It never changes the board.
class FieldView {
public:
    explicit FieldView(const GameBoard& board);

    const GameBoard& board;
    const int topRow;  // The first in view.
    const int lowestRow;

    CellType TypeAt(GridPos pos) const { return pos.IsInside() ? types_[pos.Index()] : CellType::Empty; }
    const BigObstacle* OwnerAt(GridPos pos) const;
    // The marble that a cell matches, big marbles too; Empty for none.
    CellType ColorAt(GridPos pos) const { return pos.IsInside() ? colors_[pos.Index()] : CellType::Empty; }
    std::span<const GridPos> Cells() const { return Grid::Rows(topRow, lowestRow); }

    // Nothing is in the cell or next to it, so that a ball in it meets nothing.
    bool IsOpenAir(GridPos pos) const { return pos.row > lowestRow + 1 || !crowded_[pos.Index()]; }

    // Adds the group that a marble at `pos` would be part of, and answers how many marbles it counts as.
    int FloodGroup(GridPos pos, CellType marble, CellSet& group) const;
    // What loses its hold when `gone` is.
    std::vector<GridPos> Fallers(const CellSet& gone) const;

private:
    std::array<CellType, kCellCount> types_{};
    std::array<CellType, kCellCount> colors_{};
    std::bitset<kCellCount> crowded_;
};

}  // namespace autoplay
