#pragma once

#include <array>

#include "framework/util/geometry.h"

// The hexagonal layout, in field coordinates: y grows downward from the top of row 0.
// Odd rows are one cell shorter and sit half a cell to the right.

constexpr int kGridColumns = 10;
constexpr int kGridRows = 100;
constexpr int kColumnPitch = 61;
constexpr int kRowPitch = 53;
constexpr int kOddRowShift = 30;
constexpr int kFieldMargin = 15;  // From each side of the screen to the wall.
constexpr int kCellCenterX = 30;  // From a cell's top left.
constexpr int kCellCenterY = 26;
constexpr Point kCellCenter{kCellCenterX, kCellCenterY};

constexpr int RowWidth(int row) { return kGridColumns - row % 2; }
constexpr int RowShift(int row) { return row % 2 == 1 ? kOddRowShift : 0; }
constexpr int RowCenterY(int row) { return row * kRowPitch + kCellCenterY; }
// Not limited to the row: left of the wall it is 0 or less.
constexpr int ColumnAt(int x, int row) { return (x - kFieldMargin - RowShift(row)) / kColumnPitch; }

// A column and a row. It may lie outside the grid.
struct GridPos {
    int col = 0;
    int row = 0;

    constexpr bool operator==(const GridPos&) const = default;

    constexpr bool IsInside() const { return row >= 0 && row < kGridRows && col >= 0 && col < RowWidth(row); }

    // The single number by which files and cell lists name a cell.
    constexpr int Index() const { return col + kGridColumns * row; }
    static constexpr GridPos FromIndex(int index) { return {index % kGridColumns, index / kGridColumns}; }

    constexpr int Left() const { return kFieldMargin + col * kColumnPitch + RowShift(row); }
    constexpr int Top() const { return row * kRowPitch; }
    constexpr int CenterX() const { return Left() + kCellCenterX; }
    constexpr int CenterY() const { return RowCenterY(row); }
    constexpr Point TopLeft() const { return {static_cast<float>(Left()), static_cast<float>(Top())}; }
    constexpr Point Center() const { return {static_cast<float>(CenterX()), static_cast<float>(CenterY())}; }

    constexpr GridPos West() const { return {col - 1, row}; }
    constexpr GridPos East() const { return {col + 1, row}; }
    constexpr GridPos NorthWest() const { return {col - 1 + (row & 1), row - 1}; }
    constexpr GridPos NorthEast() const { return {col + (row & 1), row - 1}; }
    constexpr GridPos SouthWest() const { return {col - 1 + (row & 1), row + 1}; }
    constexpr GridPos SouthEast() const { return {col + (row & 1), row + 1}; }

    // Of the two neighbours above (or below), one shares this column and the other lies aslant.
    constexpr GridPos Above() const { return {col, row - 1}; }
    constexpr GridPos Below() const { return {col, row + 1}; }
    constexpr GridPos AboveAslant() const { return {row & 1 ? col + 1 : col - 1, row - 1}; }
    constexpr GridPos BelowAslant() const { return {row & 1 ? col + 1 : col - 1, row + 1}; }

    // In the order that every search tries them; at an edge some lie outside.
    constexpr std::array<GridPos, 6> Neighbors() const {
        return {West(), East(), Above(), Below(), AboveAslant(), BelowAslant()};
    }
};

constexpr GridPos kNoCell{-1, -1};
