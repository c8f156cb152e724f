/*
 * Turns a map model into flat lists of placed pictures and draws those near the view. Positions
 * are worked out once in the constructor, so the model's projection must be set by then. Tiles are
 * placed before decorations, because a decoration that wobbles looks for its tile among them.
 * After that only the decorations' animations change; the bobbing is computed from the clock at
 * each draw.
 */
#include "game/map/scene/landscape.h"

#include <cmath>
#include <limits>

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"

namespace {

constexpr float kWobbleHeight = 30;
constexpr CubicBezierCurve1D kPulseCurve{0, 1, 0.2f, 0};

// The cell scatters the phases, so that neighbours bob out of step.
float Wobble(std::optional<IntPoint> cell, float time) {
    if (!cell) return 0;
    // Cell (3, 1) gives 45 * 2 * 82 = 7380, and its neighbour (4, 1) gives 46 * 3 * 82 = 11316.
    // Cells with equal column and row share phase 0.
    const double phase = (cell->x + cell->y + 41.0) * (cell->x - cell->y) * MapProjection::kHalfTileWidth;
    return static_cast<float>(kWobbleHeight * std::sin(0.005 * (phase + time)));
}

Point AnimatedScale(const DecorImage& decor) {
    // Fits the picture to the editor's size; the image must not be null, which the constructor of
    // Landscape sees to.
    Point scale{decor.size.x / decor.image->GetCelWidth(), decor.size.y / decor.image->GetCelHeight()};
    if (decor.animation == DecorAnimation::Squash || decor.animation == DecorAnimation::Stretch) {
        // The curve is zero at 0 and 1, so a resting decoration keeps its plain scale. It peaks
        // near 0.49, which an amplitude of 0.05 turns into about 2.5 percent.
        const float pulse = kPulseCurve.evaluate(decor.value) * decor.amplitude;
        const float sideways = decor.animation == DecorAnimation::Stretch ? 0.25f : 1;
        scale.x *= 1 + sideways * pulse * std::cos(decor.pulsePhase);
        scale.y *= 1 + pulse * std::sin(decor.pulsePhase);
    }
    if (decor.flipped) scale.x = -scale.x;
    return scale;
}

// Everything turns and stretches about the foot, which so stays on the ground.
void DrawDecoration(Graphics* g, const DecorImage& decor, Point foot) {
    const auto [sx, sy] = AnimatedScale(decor);
    // A whole pixel, as the editor places pictures by whole pixels.
    const float pivotY = static_cast<float>(decor.image->GetCelHeight() / 2);
    // Rotation comes first, so a rotated decoration doesn't sway, though a pulse still reaches it
    // through the scale. The editor's clockwise degrees are negated for the draw call.
    if (decor.rotation != 0) {
        g->DrawImageRotatedAndScaledF(decor.image, foot.x, foot.y, -decor.rotation, sx, sy, 0, pivotY);
    } else if (decor.animation == DecorAnimation::Sway) {
        const float shear = std::sin(decor.value) * decor.amplitude;
        g->DrawImageShearedAndScaledF(decor.image, foot.x, foot.y, shear, 0, sx, sy, 0, pivotY);
    } else {
        g->DrawImageScaledF(decor.image, foot.x, foot.y, sx, sy, 0, pivotY);
    }
}

}  // namespace

Landscape::Landscape(const MapModel& map) {
    for (const MapModel::Layer& layer : map.layers) PlaceTiles(map, layer);
    for (const DecorImage& decor : map.decorations) {
        if (!decor.image) continue;
        // The offset is in pixels on the map, so it is added after the projection.
        const Point foot = map.projection.Foot(decor.position) + ToPoint({0, decor.yOffset});
        decorations_.push_back(
            {decor, foot, decor.shouldWobble ? NearestWobblyCell(map.projection, foot) : std::nullopt});
    }
}

void Landscape::PlaceTiles(const MapModel& map, const MapModel::Layer& layer) {
    for (int i = 0; i < std::ssize(layer.tiles); ++i) {
        const MapModel::Tile& tile = layer.tiles[i];
        if (!tile.image) continue;
        const Point corner = ToPoint(map.TilePosition(layer, i));
        const Point size = ToPoint({tile.image->GetWidth(), tile.image->GetHeight()});
        tiles_.push_back({tile.image,
                          {corner.x, corner.y, size.x, size.y},
                          tile.wobbly ? std::optional(layer.Cell(i)) : std::nullopt});
    }
}

std::optional<IntPoint> Landscape::NearestWobblyCell(const MapProjection& projection, Point foot) const {
    // Half a tile up and left of the foot is the corner of a tile centred on it, so comparing
    // corners compares centres. A foot at (170, 160) becomes (88, 119), about 7 from a tile corner
    // at (82, 123).
    const Point corner =
        ToPoint(ToIntPoint(foot)) - Point{MapProjection::kHalfTileWidth, MapProjection::kHalfTileHeight};
    std::optional<IntPoint> nearest;
    float least = std::numeric_limits<float>::max();
    for (const PlacedTile& tile : tiles_) {
        if (!tile.wobblyCell) continue;
        const float distance =
            (ToPoint(projection.TileCorner(tile.wobblyCell->x, tile.wobblyCell->y)) - corner).Length();
        // On a tie the tile placed first wins; without wobbly tiles the result stays empty.
        if (distance >= least) continue;
        least = distance;
        nearest = tile.wobblyCell;
    }
    return nearest;
}

void Landscape::UpdateDecors(float ticks) {
    for (PlacedDecor& placed : decorations_) placed.decor.Update(ticks);
}

void Landscape::DrawTiles(Graphics* g, const Rect& view, float time) const {
    // The bounds are those of the tile at rest, and it may bob 30 either way into view.
    const Rect reach = Grown(view, kWobbleHeight);
    for (const PlacedTile& tile : tiles_) {
        if (!Overlap(reach, tile.bounds)) continue;
        g->DrawImageF(tile.image, tile.bounds.x, tile.bounds.y + Wobble(tile.wobblyCell, time));
    }
}

void Landscape::DrawDecorations(Graphics* g, const Rect& view, float time) const {
    for (const auto& [decor, foot, ridesOn] : decorations_) {
        // However it is turned, no corner is further from the foot than the diagonal is long.
        if (!Grown(view, decor.size.Length() + kWobbleHeight).Contains(foot)) continue;
        // The same cell and clock as the tile's give the same height, so the decoration rises and
        // falls with it.
        DrawDecoration(g, decor, {foot.x, foot.y + Wobble(ridesOn, time)});
    }
}
