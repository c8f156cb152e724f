#pragma once

#include <optional>
#include <vector>

#include "game/map/model/map_model.h"

class Graphics;

// The ground, the road and the decorations of a map. Only what is in view is drawn.
class Landscape {
public:
    explicit Landscape(const MapModel& map);

    void UpdateDecors(float ticks);
    // `time` is the map's clock, which bobs the wobbly tiles.
    void DrawTiles(Graphics* g, const Rect& view, float time) const;
    void DrawDecorations(Graphics* g, const Rect& view, float time) const;

private:
    struct PlacedTile {
        const PCImage* image;
        Rect bounds;
        std::optional<IntPoint> wobblyCell;
    };

    struct PlacedDecor {
        DecorImage decor;
        Point foot;
        std::optional<IntPoint> ridesOn;  // The cell of a wobbly tile.
    };

    void PlaceTiles(const MapModel& map, const MapModel::Layer& layer);
    std::optional<IntPoint> NearestWobblyCell(const MapProjection& projection, Point foot) const;

    std::vector<PlacedTile> tiles_;
    std::vector<PlacedDecor> decorations_;
};
