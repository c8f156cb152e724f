/*
 * Creates and moves the snow, bubbles and marbles of the world selection. Three timers decide what
 * is born in an update, and then both layers advance, the newcomers included. Marbles live in a
 * space that follows only a tenth of the scroll, so AddMarble and DrawMarbles must use the same
 * factor.
 */
#include "game/map/worlds/world_weather.h"

#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "game/actors/particles/scenery/bubble_particle.h"
#include "game/actors/particles/scenery/select_world_bg_particle.h"
#include "game/assets/atlas.h"
#include "game/assets/menu_assets.h"
#include "game/map/worlds/world_islands.h"

namespace {

constexpr float kTicksPerFlake = 5;
constexpr float kTicksPerBubble = 10;
constexpr float kMarbleParallax = 0.1f;
constexpr const char* kMarbles[] = {"bubble_marble_red_patterned",    "bubble_marble_cyan_patterned",
                                    "bubble_marble_yellow_patterned", "bubble_marble_green_patterned",
                                    "bubble_marble_pink_patterned",   "bubble_marble_blue_patterned",
                                    "bubble_marble_orange_patterned"};

}  // namespace

void WorldWeather::WarmUp(Point scroll) {
    constexpr int kSteps = 500;
    constexpr float kTicksPerStep = 2;
    // Small steps give the particles different ages. The 1000 ticks make 200 flakes and 100
    // bubbles, which one big step would release all at once.
    for (int step = 0; step < kSteps; ++step) UpdateParticles(kTicksPerStep, scroll);
}

void WorldWeather::UpdateParticles(float ticks, Point scroll) {
    // The remainder is kept, so the rate does not depend on the frame length: 12 ticks from 0 give
    // two flakes and leave 2.
    for (snowTimer_ += ticks; snowTimer_ >= kTicksPerFlake; snowTimer_ -= kTicksPerFlake) {
        const Point at = RandomPointOnRim(kIceyHills, 210, 0.45f);
        front.add<BubbleParticle>(&IMAGE__PERM_SNOW_PARTICLES, Rand(5), at.x, at.y, /*rises=*/false);
    }
    for (bubbleTimer_ += ticks; bubbleTimer_ >= kTicksPerBubble; bubbleTimer_ -= kTicksPerBubble) {
        const Point at = RandomPointOnRim(kDeepBlueReef, 30, 0.3f);
        front.add<BubbleParticle>(&IMAGE__PERM_BUBBLE_PARTICLES, Rand(3) + 2, at.x, at.y, /*rises=*/true);
    }
    marbleTimer_ -= ticks;
    // The timer starts at 0, so the first update sends a marble; later ones follow 250 to 450
    // ticks apart.
    if (marbleTimer_ < 0) {
        marbleTimer_ = Rand(200.0f) + 250;
        AddMarble(scroll);
    }
    front.update(ticks);
    back_.update(ticks);
}

// Somewhere on a third of an ellipse round the island.
Point WorldWeather::RandomPointOnRim(int world, float fromDegrees, float heightShare) const {
    const Rect island = islands_.Bounds(world);
    const Point heading = Heading(ToRadians(fromDegrees + Rand(120.0f)));
    // For an island 300 wide and 400 high, a share of 0.45 allows up to 120 sideways and 180 up or
    // down from the centre.
    return island.Center() + Point{heading.x * island.width * 0.4f, heading.y * island.height * heightShare};
}

void WorldWeather::AddMarble(Point scroll) {
    const int color = Rand(static_cast<int>(std::size(kMarbles)));
    const float scale = Rand(0.35f) + 0.4f;
    const float seconds = Rand(4.0f) + 19;
    auto& marble = back_.add<SelectWorldBGParticle>(color, scale, &back_, atlas_.Piece(kMarbles[color]),
                                                    &IMAGE__PERM_WHITE_PARTICLES, seconds);
    // The part of the marbles' space now on screen: at a scroll of 1000 it begins at 100.
    const Point view = scroll * kMarbleParallax;
    const float width = Board::mWidth;
    const bool leftwards = Rand(2) == 1;
    // The path starts 32 beyond one edge and ends 112 beyond the other, so a marble neither
    // appears nor vanishes in view.
    const float xs[] = {view.x + (leftwards ? width + 32 : -32), width / 2, view.x + (leftwards ? -112 : width + 112)};
    for (int i = 0; i < std::ssize(xs); ++i)
        marble.setPoint(i, xs[i], view.y + Rand(static_cast<float>(Board::mHeight)));
}

void WorldWeather::DrawMarbles(Graphics* g, Point scroll) {
    const ScopedTranslate parallax(g, -kMarbleParallax * scroll.x, -kMarbleParallax * scroll.y);
    back_.draw(g);
}
