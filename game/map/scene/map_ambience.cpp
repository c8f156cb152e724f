/*
 * Runs the weather particles of a map and draws its drifting overlay. UpdateParticles first takes
 * in the new scroll position, then spawns snow or bubbles as the theme asks, and last moves them
 * all. Particles are placed in map coordinates around the current scroll position, while the
 * overlay is laid over the screen and ignores scrolling.
 */
#include "game/map/scene/map_ambience.h"

#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "game/actors/particles/scenery/bubble_particle.h"
#include "game/assets/menu_assets.h"
#include "game/map/scene/map_art.h"

namespace {

constexpr float kTicksPerFlake = 5;
constexpr float kTicksPerBubble = 35;
constexpr float kSnowParallax = 0.25f;  // The share of the scrolling that the flakes go along with.
constexpr int kEdge = 100;
constexpr int kCels = 5;
constexpr int kFirstLargeCel = 2;

// Where the sea floor of the water map lets off bubbles.
constexpr Point kVents[] = {{4037, 1657}, {3710, 1656}, {3464, 1860}, {2808, 2022}, {2154, 2138}, {1903, 1984},
                            {1333, 1859}, {839, 1707},  {430, 1325},  {346, 957},   {1253, 682},  {1331, 462},
                            {1985, 487},  {2319, 557},  {3051, 753},  {2893, 1162}, {3132, 1287}, {2650, 1608},
                            {2235, 1662}, {1410, 1247}, {1741, 919},  {2314, 876},  {2063, 1079}, {3133, 1452}};

}  // namespace

void MapAmbience::UpdateParticles(float ticks, Point scroll) {
    // Stores the new position and yields the distance from the old one; it must precede the
    // spawning, which reads scroll_.
    const Point scrolled = scroll - std::exchange(scroll_, scroll);
    if (art_.theme.weather == Weather::Snow) {
        // When the map scrolls by 40, flakes move along by 10 and so shift 30 on the screen, which
        // makes them seem to float apart from the ground.
        for (const auto& flake : particles_) flake->moveBy(scrolled * kSnowParallax);
        if (SpawnDue(ticks, kTicksPerFlake)) AddSnowflake();
    }
    if (art_.theme.weather == Weather::Bubbles && SpawnDue(ticks, kTicksPerBubble)) AddBubbles();
    particles_.update(ticks);
}

// Starts again from zero, so a long step yields one spawn: 12 ticks at an interval of 5 give a
// single flake. One timer is enough, as a theme has one kind of weather.
bool MapAmbience::SpawnDue(float ticks, float interval) {
    spawnTimer_ += ticks;
    if (spawnTimer_ < interval) return false;
    spawnTimer_ = 0;
    return true;
}

void MapAmbience::AddSnowflake() {
    const int cel = Rand(kCels);
    const float x = scroll_.x + Rand(Board::mWidth);
    // From 100 above the view down to about 200 short of its bottom, so some flakes fall in from
    // outside.
    const float y = scroll_.y + Rand(Board::mHeight - kEdge) - kEdge;
    particles_.add<BubbleParticle>(&IMAGE__PERM_SNOW_PARTICLES, cel, x, y, /*rises=*/false);
}

void MapAmbience::AddBubbles() {
    const int cel = Rand(kCels);
    const float x = scroll_.x + Rand(Board::mWidth);
    // From the bottom edge up to about 100 below the top, which leaves a bubble some room to rise.
    const float y = scroll_.y + Board::mHeight - Rand(Board::mHeight - kEdge);
    particles_.add<BubbleParticle>(&IMAGE__PERM_BUBBLE_PARTICLES, cel, x, y, /*rises=*/true);

    const Point screen = ToPoint({Board::mWidth, Board::mHeight});
    // The margin lets vents just outside the view send bubbles into it.
    const Rect nearView = Grown({scroll_.x, scroll_.y, screen.x, screen.y}, kEdge);
    for (const Point vent : kVents) {
        if (!nearView.Contains(vent)) continue;
        // Picks cel 2, 3 or 4, so the vents never let off the first two.
        const int largeCel = kFirstLargeCel + Rand(kCels - kFirstLargeCel);
        particles_.add<BubbleParticle>(&IMAGE__PERM_BUBBLE_PARTICLES, largeCel, vent.x, vent.y, /*rises=*/true);
    }
}

void MapAmbience::DrawOverlay(Graphics* g, float mapTime) const {
    const PCImage* image = art_.overlay.get();
    if (!image || !image->IsValid()) return;
    const MapOverlay& overlay = art_.theme.overlay;
    // With the values of the fog, 178 and 40, this swings between 138 and 218.
    const float alpha = overlay.alpha + overlay.alphaSwing * std::sin(0.01f * mapTime);
    // The factor stays between 1.025 and 1.375, so the centred picture covers the whole screen and
    // its edges never show. The height changes at half the pace of the width.
    const float sx = (std::cos(0.005f * mapTime) * 0.175f + 1.2f) * Board::mWidth / image->GetWidth();
    const float sy = (std::sin(0.0025f * mapTime) * 0.175f + 1.2f) * Board::mHeight / image->GetHeight();
    const ScopedTint tint(g, kWhite.WithAlpha(static_cast<int>(alpha)));
    g->DrawImageScaledF(image, Board::mWidth * 0.5f, Board::mHeight * 0.5f, sx, sy);
}
