#pragma once

#include "framework/util/geometry_ops.h"

// The isometric projection from the map editor's grid to map points: pixels from the top left of the scrollable area.
struct MapProjection {
    static constexpr int kHalfTileWidth = 82;
    static constexpr int kHalfTileHeight = 41;
    static constexpr IntPoint kBlockSize{164, 167};

    // The top left corner of a tile's diamond, at ground level.
    constexpr IntPoint TileCorner(int column, int row) const {
        return {(column - row) * kHalfTileWidth + offset.x, (column + row) * kHalfTileHeight + offset.y};
    }

    // Where an object stands: the bottom centre of its picture.
    constexpr Point Foot(Point object) const {
        return {object.x - object.y + kHalfTileWidth + offset.x, (object.x + object.y) / 2 + offset.y};
    }

    IntPoint offset;
};
