/*
 * Fits a map's ground into the scrollable area and animates its decorations. FitTo measures the
 * first layer's tiles under a projection without offset, then stores the offset, size and scroll
 * limit, so the layers must be filled before it runs and positions are only final after it.
 * Animate starts a decoration's movement, Update steps it, and SortDecorations compares depths on
 * the ground.
 */
#include "game/map/model/map_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/screens/common/screen_layout.h"

namespace {

constexpr int kMargin = 100;

// An unshifted projection will do, since an offset would move both sides of a comparison alike.
long Depth(const DecorImage& decor) { return std::lround(MapProjection{}.Foot(decor.position).y + decor.yOffset); }

// Around the blocks of the first layer; all zero when there are none.
Rect GroundBounds(const MapModel& map) {
    if (map.layers.empty()) return {};
    const MapModel::Layer& ground = map.layers.front();
    constexpr int kUnset = std::numeric_limits<int>::max();
    IntPoint min{kUnset, kUnset};
    IntPoint max;
    for (int i = 0; i < std::ssize(ground.tiles); ++i) {
        if (!ground.tiles[i].image) continue;
        const auto [x, y] = map.TilePosition(ground, i);
        min = {std::min(min.x, x), std::min(min.y, y)};
        max = {std::max(max.x, x), std::max(max.y, y)};
    }
    if (min.x == kUnset) return {};
    const Point corner = ToPoint(min);
    // The largest corner is still a top left one, so a block is added: corners (0, 0) and (82, 41)
    // give 246 by 208.
    const Point size = ToPoint(max) + ToPoint(MapProjection::kBlockSize) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void DecorImage::Animate(const DecorRule& rule) {
    // Odds of 1 or less skip the draw and always animate; a lost draw leaves the decoration still.
    if (rule.oneIn > 1 && !OneIn(rule.oneIn)) return;
    animation = rule.animation;
    amplitude = rule.amplitude;
    // A pulse at 1 is over, so Squash and Stretch rest until their random timer runs out; Sway
    // replaces this with a phase.
    value = 1;
    switch (animation) {
        case DecorAnimation::Sway:
            value = RandomRadians();
            speed = 0.01f;
            break;
        case DecorAnimation::Squash:
            speed = 0.0075f;
            timer = Rand(200.0f);
            break;
        case DecorAnimation::Stretch:
            speed = 0.015f;
            timer = Rand(300.0f);
            timer += 50 * Rand(5.0f);
            break;
        case DecorAnimation::None: break;
    }
}

void DecorImage::Update(float ticks) {
    if (animation == DecorAnimation::None) return;
    if (animation == DecorAnimation::Sway) {
        value = AdvancePhase(value, speed * ticks);
        return;
    }
    timer -= ticks;
    if (timer <= 0) {
        const bool stretch = animation == DecorAnimation::Stretch;
        // A squash lasts about 133 ticks and a stretch 67, both shorter than the new timer, so a
        // pulse ends before the next begins.
        value = 0;
        timer = stretch ? 400 + 50 * Rand(5.0f) : 200 + 50 * Rand(4.0f);
        if (stretch) pulsePhase = kPi;
    }
    value = std::min(value + speed * ticks, 1.0f);
    pulsePhase = AdvancePhase(pulsePhase, 0.2f * ticks);
}

bool SortDecorations(const DecorImage& a, const DecorImage& b) { return Depth(a) < Depth(b); }

IntPoint MapModel::TilePosition(const Layer& layer, int index) const {
    const Tile& tile = layer.tiles[index];
    const auto [column, row] = layer.Cell(index);
    const IntPoint corner = projection.TileCorner(column, row);
    return {corner.x + tile.offset.x, corner.y + tile.offset.y - tile.groundHeight};
}

void MapModel::FitTo(IntPoint screen) {
    // GroundBounds goes through TilePosition, which adds the offset, so an old one must be cleared
    // first.
    projection = {};
    const Rect bounds = GroundBounds(*this);
    const IntPoint corner = ToIntPoint({bounds.x, bounds.y});
    size = ToIntPoint({bounds.width, bounds.height});
    // With a screen 800 high, a ground of 500 gives an area of 1000, 250 above the ground and a
    // scroll limit of 200.
    const int areaHeight = std::max(screen.y, size.y) + 2 * kMargin;
    projection.offset = {kMargin - corner.x, (areaHeight - size.y) / 2 - corner.y};
    maxScroll = {size.x + 2 * kMargin - screen.x, areaHeight - screen.y};
}
