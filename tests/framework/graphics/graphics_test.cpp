/*
 * Checks drawing without looking at pixels: how quads are gathered into the draw calls that the
 * driver records, and where text breaks into lines.
 */
#include <gmock/gmock.h>

#include "framework/graphics/image_font.h"
#include "framework/graphics/line_breaker.h"
#include "framework/graphics/pc_image.h"
#include "tests/framework/graphics/graphics_fixture.h"

namespace {

using GraphicsTest = GraphicsFixture;

TEST_F(GraphicsTest, QuadsOfOneTextureShareADrawCall) {
    const auto& draws = driver_.Recorded().draws;
    const PCImage image("quarters.png");
    for (int i = 0; i < 1500; ++i) {
        g_.SetColor(i % 256, 0, 0);
        g_.Translate(1, 0);
        g_.SetDrawMode(DrawMode::Normal);
        g_.DrawImage(&image, 0, 0);
    }
    // A quad takes six vertices and a batch holds 6000, so after 1500 quads one batch has gone out
    // and 500 quads wait; the change of texture sends those as 3000 vertices.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), 6000u);

    g_.DrawImage(std::make_unique<PCImage>("font.png").get(), 0, 0);  // Deleted while its quad waits.
    g_.FlushQuads();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].vertices.size(), 3000u);
    EXPECT_THAT(draws[2].texturePath, testing::EndsWith("font.png"));
}

TEST_F(GraphicsTest, LinesBreakAfterBlanksAndNewlines) {
    struct Case {
        std::string_view text;
        int width;
        std::vector<std::string_view> lines;
    };
    // An a is 12 wide and a blank 10, and a trailing blank does not count: aa aa is 58, which fits
    // 59 but not 58. A word of 60 in a box of 30 is kept whole on a line of its own.
    const Case cases[] = {
        {"aa aa aa", 59, {"aa aa ", "aa"}},
        {"aa aa", 58, {"aa ", "aa"}},  // A line must be narrower than the box.
        {"a\n\na\n", 100, {"a\n", "\n", "a\n", ""}},
        {"aaaaa a", 30, {"", "aaaaa ", "a"}},
        {"a aaaaa aaaaa a", 30, {"a ", "aaaaa ", "", "aaaaa ", "a"}},
        {"aaaaa", 30, {"", "aaaaa", ""}},
        {"a a", 0, {}},
        {"", 100, {}},
    };
    const ImageFont font("font.fnt");
    for (const Case& c : cases) EXPECT_EQ(BreakLines(font, c.text, c.width, true), c.lines) << c.text;

    g_.SetFont(&font);
    EXPECT_EQ(g_.WordWrappedHeight("a\na", 100), 40);
    EXPECT_EQ(g_.WordWrappedLines("a\na", 100), 1);
    EXPECT_EQ(g_.WordWrappedLines(std::string(1000, 'a'), 20000), 1);
}

}  // namespace
