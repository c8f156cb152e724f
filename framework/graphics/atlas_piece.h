#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/util/geometry.h"

// A named rectangle of an atlas, in atlas pixels, which may be cut into cels.
struct AtlasPiece {
    void SetCols(int count) { cols = count > 0 ? count : 1; }
    void SetRows(int count) { rows = count > 0 ? count : 1; }
    // A cel outside the grid gives the whole piece.
    Rect GetCelRect(int cel) const { return GetCelRect(cel % cols, cel / cols); }
    Rect GetCelRect(int col, int row) const;

    std::string name;
    Rect rect{};
    int cols = 1;
    int rows = 1;
};

// Reads one line of an atlas description. Headers, closing tags and damaged lines give nothing.
std::optional<AtlasPiece> ParseAtlasPiece(std::string_view line);
