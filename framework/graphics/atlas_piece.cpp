/*
 * Turns a line of an atlas description into a named rectangle, and divides such a rectangle into
 * equal cels.
 */
#include "framework/graphics/atlas_piece.h"

#include <cmath>

#include "framework/graphics/resource_files.h"
#include "framework/util/strings.h"

Rect AtlasPiece::GetCelRect(int col, int row) const {
    if (col < 0 || col >= cols || row < 0 || row >= rows) return rect;
    // Cels have whole sizes: 100 pixels in 3 columns give cels of 33 at offsets 0, 33 and 66, and
    // the last pixel column belongs to none.
    const float width = std::trunc(rect.width / cols);
    const float height = std::trunc(rect.height / rows);
    return {rect.x + col * width, rect.y + row * height, width, height};
}

std::optional<AtlasPiece> ParseAtlasPiece(std::string_view line) {
    const auto name = GetValueByName(line, "name", /*quoted=*/true);
    if (!name) return std::nullopt;

    const auto measure = [line](std::string_view key) -> float {
        // A missing key reads as -1, so the sign check below drops the line.
        return ParseMeasure(GetValueByName(line, key, /*quoted=*/true).value_or("-1"));
    };
    const Rect rect{measure("x"), measure("y"), measure("width"), measure("height")};
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0) return std::nullopt;
    // "star.png" becomes "star"; without a dot, find gives npos and the whole name stays.
    return AtlasPiece{name->substr(0, name->find('.')), rect};
}
