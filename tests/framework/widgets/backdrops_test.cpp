/*
 * Draws veils and a bubble without launching a game and reads the opacity from the recorded draws
 * or the graphics colour. The fixture therefore sets the board size itself.
 */
#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/widgets/clouds.h"
#include "framework/widgets/small_bubble.h"
#include "framework/widgets/wait_board.h"
#include "tests/support/point_matchers.h"
#include "tools/autoplay/driver.h"

namespace {

class Backdrops : public testing::Test {
protected:
    Backdrops() { Board::SetSize(640, 1136); }

    const std::vector<engine::DrawRecord>& Draws() {
        // Quads are batched, so without a flush the newest ones would be missing from the record.
        g.FlushQuads();
        return engine.Recorded().draws;
    }
    float LastOpacity() { return Draws().back().vertices.front().color.a * 255; }

    autoplay::Driver engine;
    Graphics g{640, 1136};
};

TEST_F(Backdrops, VeilsAreDrawnEvenWithoutTheirPictures) {
    Clouds::Draw(&g, 0);
    EXPECT_TRUE(Draws().empty());
    Clouds::Draw(&g, 0.5f);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_NEAR(LastOpacity(), 96, 0.1);

    WaitBoard("Please wait ...").Draw(&g);
    EXPECT_NEAR(LastOpacity(), 128, 0.1);
}

TEST_F(Backdrops, ABubbleStartsAtItsHomeAndPulsesOnceItHasAppeared) {
    PCImage picture(40, 40);
    PCImage* image = &picture;
    SmallBubble bubble(100, 100, &image, /*squash=*/false, /*centred=*/true);
    EXPECT_THAT(bubble.GetPosition(), IsNear(100, 100));
    g.SetColor(kBlack.WithAlpha(0));
    // Before its first update the bubble is still invisible, so drawing leaves the alpha at 0;
    // after 51 ticks it is at least 229.
    bubble.Draw(&g);
    EXPECT_EQ(g.GetAlpha(), 0);

    bubble.Update(51);
    bubble.Draw(&g);
    EXPECT_GE(g.GetAlpha(), 229);
}

}  // namespace
