/*
 * Shows an image through a flying text, draws it into a recording driver and measures the recorded
 * corners, to check that the pulsing goes on when the same text is started again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "framework/graphics/pc_image.h"
#include "game/playfield/scoring/flying_text.h"
#include "tests/framework/graphics/graphics_fixture.h"

namespace {

using FlyingTextTest = GraphicsFixture;

TEST_F(FlyingTextTest, AnImageBreathesOnInTheRhythmOfItsSlot) {
    PCImage picture("quarters.png");  // 40 x 40.
    PCImage* image = &picture;
    FlyingText text;
    const auto show = [&] {
        text.init(&image, {100, 100}, 255, 40, 0);
        text.setScale(1, 1);  // Full size after one tick.
    };
    show();
    for (int tick = 0; tick < 10; ++tick) text.updateF(1);
    show();
    text.updateF(1);
    text.draw(&g_);
    g_.FlushQuads();

    const auto& corners = driver_.Recorded().draws.back().vertices;
    const auto [left, right] = std::ranges::minmax(corners, {}, &engine::Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &engine::Vertex::y);
    // Ten ticks before the second init and one after it make 11, so the angle is 0.825: about
    // 42.94 wide and 42.71 high. Starting over would give a width near 40.30.
    const float angle = 11 * 0.075f;
    EXPECT_NEAR(right.x - left.x, 40 * (1 + 0.1f * std::sin(angle)), 0.01f);
    EXPECT_NEAR(top.y - bottom.y, 40 * (1 + 0.1f * std::cos(angle)), 0.01f);
}

}  // namespace
