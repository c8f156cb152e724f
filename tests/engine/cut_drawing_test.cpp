// Cutting draws into what needs blending and what does not must change no pixel that a player could tell: the same
// scene, drawn through real GL with and without it, must come out the same, but that a few colours may move by a
// step or two. A cut quad's pieces sample a hair away from where the whole quad does, and a linear filter can round
// that the other way.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <ranges>
#include <vector>

#include "engine/coverage.h"
#include "engine/draw_batches.h"
#include "engine/quad_cutter.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "tests/support/engine_fixtures.h"

namespace engine {
namespace {

constexpr Size kPictureSize{300, 260};

// Noise, so that any filtering that differs shows: a wholly transparent margin, a soft rim, an opaque inside with a
// transparent hole, and a translucent corner.
Picture MakePicture() {
    Picture picture = Picture::Filled(kPictureSize, {});
    unsigned seed = 7;
    const auto next = [&] {
        seed = seed * 1103515245 + 12345;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (int y = 0; y < kPictureSize.height; ++y) {
        for (int x = 0; x < kPictureSize.width; ++x) {
            const int edge = std::min({x, y, kPictureSize.width - 1 - x, kPictureSize.height - 1 - y});
            Pixel& pixel = picture.At(x, y);
            pixel = {next(), next(), next(), 0};
            if (edge >= 40)
                pixel.a = 255;
            else if (edge >= 20)
                pixel.a = static_cast<std::uint8_t>(40 + 10 * (edge - 20));
            if (std::hypot(x - 150, y - 130) < 25) pixel.a = 0;
            if (x > 230 && y > 200 && edge >= 40) pixel.a = 128;
        }
    }
    return picture;
}

struct Placement {
    const char* name;
    Point at;     // Of the picture's centre.
    Point scale;  // Negative mirrors.
    float turn;   // Radians.
    Box source;   // In texels, from the top left.
};

constexpr Box kWhole{0, 0, 300, 260};

constexpr Placement kPlacements[] = {
    {"texel for texel", {170, 150}, {1, 1}, 0, kWhole},
    {"between pixels", {480.3f, 150.7f}, {1, 1}, 0, kWhole},
    {"enlarged", {170, 450}, {1.125f, 1.125f}, 0, kWhole},
    {"shrunk and mirrored", {480, 420}, {-0.6f, 0.6f}, 0, kWhole},
    {"upside down", {480, 650}, {1, -1}, 0, kWhole},
    {"turned", {170, 750}, {0.8f, 0.8f}, 0.5f, kWhole},
    {"turned a quarter", {480, 900}, {0.7f, 0.7f}, std::numbers::pi_v<float> / 2, kWhole},
    {"a piece of it", {150, 1000}, {1, 1}, 0, {30, 50, 120, 90}},
    {"over the edge", {620, 20}, {1, 1}, 0, kWhole},
};

// Lower left, lower right, upper right and upper left, as the framework's quads come.
std::array<Vertex, 6> Place(const Placement& placement, Color color) {
    const auto& [name, at, scale, turn, source] = placement;
    const float halfWidth = static_cast<float>(source.width) / 2 * scale.x;
    const float halfHeight = static_cast<float>(source.height) / 2 * scale.y;
    const auto corner = [&](float dx, float dy, int texelX, int texelY) {
        const float x = at.x + dx * std::cos(turn) - dy * std::sin(turn);
        const float y = at.y + dx * std::sin(turn) + dy * std::cos(turn);
        return Vertex{x, y, static_cast<float>(texelX) / kPictureSize.width,
                      static_cast<float>(texelY) / kPictureSize.height, color};
    };
    const int left = source.x;
    const int right = source.x + source.width;
    const int top = source.y;
    const int bottom = source.y + source.height;
    const Vertex lowerLeft = corner(-halfWidth, -halfHeight, left, bottom);
    const Vertex lowerRight = corner(halfWidth, -halfHeight, right, bottom);
    const Vertex upperRight = corner(halfWidth, halfHeight, right, top);
    const Vertex upperLeft = corner(-halfWidth, halfHeight, left, top);
    return {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft};
}

// Sprites in rows, each over the rims of its neighbours, as a map draws its many in one batch.
std::vector<Vertex> Sprites(int rows, float turn = 0) {
    constexpr float kSpacing = 225;
    std::vector<Vertex> sprites;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Point at{150 + kSpacing * static_cast<float>(column), 150 + kSpacing * static_cast<float>(row)};
            const auto quad = Place({"", at, {1, 1}, turn, kWhole}, {1, 1, 1, 1});
            sprites.insert(sprites.end(), quad.begin(), quad.end());
        }
    }
    return sprites;
}

void DrawScene(const Texture& picture) {
    Renderer& renderer = engine::renderer();
    const Vertex ground[] = {{0, 0, 0, 1, {0.2f, 0.3f, 0.5f, 1}},      {640, 0, 1, 1, {0.9f, 0.3f, 0.1f, 1}},
                             {640, 1136, 1, 0, {0.1f, 0.8f, 0.2f, 1}}, {0, 0, 0, 1, {0.2f, 0.3f, 0.5f, 1}},
                             {640, 1136, 1, 0, {0.1f, 0.8f, 0.2f, 1}}, {0, 1136, 0, 0, {0.5f, 0.5f, 0.5f, 1}}};
    renderer.DrawTriangles(picture, ground);

    const Color colors[] = {{1, 1, 1, 1}, {1, 0.5f, 0.25f, 1}, {1, 1, 1, 0.5f}};
    const Blend blends[] = {Blend::Normal, Blend::Additive, Blend::Erase};
    for (std::size_t index = 0; index < std::size(kPlacements); ++index) {
        renderer.SetBlend(blends[index % std::size(blends)]);
        if (index == 4) renderer.SetScissor(Box{300, 560, 300, 120});
        if (index == 5) renderer.SetScissor(std::nullopt);
        if (index == 6) renderer.SetColorMask({.green = false});
        if (index == 7) renderer.SetColorMask({});
        // Two at once, overlapping, as a batch of quads is drawn.
        std::vector<Vertex> batch;
        for (const Color& color : {colors[index % std::size(colors)], colors[(index + 1) % std::size(colors)]}) {
            const auto quad = Place(kPlacements[index], color);
            batch.insert(batch.end(), quad.begin(), quad.end());
            for (Vertex& vertex : batch | std::views::drop(batch.size() - 6)) vertex.x += 37;
        }
        renderer.DrawTriangles(picture, batch);
    }
    renderer.SetBlend(Blend::Normal);
    renderer.DrawTriangles(picture, Sprites(4));

    // Into a render target, and back.
    const std::shared_ptr<Texture> target = CreateRenderTarget({256, 256});
    renderer.BeginTarget(*target);
    renderer.SetBlend(Blend::Composite);
    renderer.DrawTriangles(picture, Place({"", {128, 128}, {0.8f, 0.8f}, 0, kWhole}, {1, 1, 1, 1}));
    renderer.SetBlend(Blend::Normal);
    renderer.EndTarget();
    const Vertex shown[] = {{300, 1000, 0, 0}, {556, 1000, 1, 0},    {556, 1130, 1, 0.5f},
                            {300, 1000, 0, 0}, {556, 1130, 1, 0.5f}, {300, 1130, 0, 0.5f}};
    renderer.DrawTriangles(*target, shown);
}

Picture DrawnWith(bool cutting, autoplay::DriverOptions options) {
    if (cutting) {
        unsetenv("ZINGBOLT_UNCUT_DRAWS");
    } else {
        setenv("ZINGBOLT_UNCUT_DRAWS", "1", /*overwrite=*/1);
    }
    const LogCapture log;
    const TemporaryFolder resources;
    EXPECT_TRUE(SavePng(MakePicture(), resources.Path() + "/scene.png"));
    options.display = autoplay::Display::Offscreen;
    options.resourceFolder = resources.Path();
    autoplay::Driver driver(options);
    const std::shared_ptr<Texture> picture = LoadTexture("scene.png");
    EXPECT_TRUE(picture);
    if (!picture) return {};
    renderer().BeginFrame();
    DrawScene(*picture);
    Picture drawn = renderer().ReadPixels();
    unsetenv("ZINGBOLT_UNCUT_DRAWS");
    return drawn;
}

class CutDrawingTest : public testing::TestWithParam<autoplay::DriverOptions> {};

TEST_P(CutDrawingTest, ChangesNoPixelOfPicturesPlacedAndBlendedEveryWay) {
    const Picture uncut = DrawnWith(false, GetParam());
    const Picture cut = DrawnWith(true, GetParam());
    ASSERT_EQ(cut.size, uncut.size);
    int differing = 0;
    int coloured = 0;
    for (std::size_t index = 0; index < cut.pixels.size(); ++index) {
        const Pixel& got = cut.pixels[index];
        const Pixel& wanted = uncut.pixels[index];
        const int difference =
            std::max({std::abs(got.r - wanted.r), std::abs(got.g - wanted.g), std::abs(got.b - wanted.b)});
        EXPECT_LE(difference, 2) << "at " << index % cut.size.width << ", " << index / cut.size.width
                                 << " from the top left";
        differing += difference > 0 ? 1 : 0;
        coloured += wanted == Pixel{0, 0, 0} ? 0 : 1;
    }
    EXPECT_LE(differing, coloured / 1000);
    EXPECT_GT(coloured, static_cast<int>(cut.pixels.size()) / 2);
}

// The virtual screen as it is, and in a larger window, where nothing is drawn texel for texel.
INSTANTIATE_TEST_SUITE_P(Windows, CutDrawingTest,
                         testing::Values(autoplay::DriverOptions{},
                                         autoplay::DriverOptions{
                                             .height = 1137, .pixelScale = 1.125f, .window = Size{720, 1280}}));

// Each sprite's opaque middle lies over the soft rims of its neighbours, yet within the surface the unblended middles
// and the blended rims go in a few runs, not in a pair for each sprite. Turned sprites that reach beyond the surface go
// through software GL's clipper, which finds rectangles by where a draw began; so each sprite's middle and its rims
// stay in the runs that they came in, each drawn alone.
TEST(CutQuadsTest, SharesRunsOfOverlappingSpritesWithinTheSurfaceAndKeepsThemBeyondIt) {
    const Picture picture = MakePicture();
    const auto coverage = Coverage::Of(picture.pixels.data(), picture.size);
    ASSERT_TRUE(coverage);
    CutDraw within;
    CutQuads(*coverage, Sprites(4), /*mayReplace=*/true, {.area = {2000, 2000}}, within);
    ASSERT_GT(std::ranges::count(within.runs, true, &CutDraw::Run::opaque), 0);
    EXPECT_LE(within.runs.size(), 4u);

    const std::vector<Vertex> turned = Sprites(4, 0.1f);
    CutDraw turnedWithin;
    CutQuads(*coverage, turned, /*mayReplace=*/true, {.area = {2000, 2000}}, turnedWithin);
    ASSERT_FALSE(turnedWithin.runs.empty());
    CutDraw beyond;
    CutQuads(*coverage, turned, /*mayReplace=*/true, {.area = {200, 200}}, beyond);
    EXPECT_EQ(beyond.vertices.size(), turnedWithin.vertices.size());
    EXPECT_GE(beyond.runs.size(), 3 * turnedWithin.runs.size());
}

// Small sprites in a row across a window's right edge: within it, partly beyond and wholly beyond. In a window, whose
// clipper leaves them uncut, their run is shared and only the one wholly beyond is left out; in a texture, which
// software GL cuts at its edges, the run is drawn whole, as it came.
TEST(CutQuadsTest, LeavesOutOfASharedRunOnlyWhatLiesWhollyBeyondTheSurface) {
    const Picture picture = MakePicture();
    const auto coverage = Coverage::Of(picture.pixels.data(), picture.size);
    ASSERT_TRUE(coverage);
    const auto sprite = [](float x) { return Place({"", {x, 500}, {0.3f, 0.3f}, 0, kWhole}, {1, 1, 1, 1}); };
    const auto cutVertices = [&](std::span<const Vertex> quads, const PixelMapping& pixels) {
        CutDraw cut;
        CutQuads(*coverage, quads, /*mayReplace=*/true, pixels, cut);
        return cut.vertices.size();
    };
    std::vector<Vertex> row;
    std::vector<std::size_t> alone;
    for (const float x : {100.0f, 630.0f, 700.0f}) {
        const auto quad = sprite(x);
        row.insert(row.end(), quad.begin(), quad.end());
        alone.push_back(cutVertices(quad, {.area = {2000, 2000}}));
        ASSERT_GT(alone.back(), 0u);
    }
    struct Case {
        bool guardBand;
        std::size_t vertices;
    };
    for (const Case& kase : {Case{true, alone[0] + alone[1]}, Case{false, alone[0] + alone[1] + alone[2]}}) {
        EXPECT_EQ(cutVertices(row, {.area = {640, 1136}, .guardBand = kase.guardBand}), kase.vertices)
            << "guard band " << kase.guardBand;
    }
}

// A piece with a position that is no number, or infinitely far, might cover any pixel. Ahead of a blended piece and an
// opaque one, over it or apart from it, it must not let the opaque one go ahead of either, as if they were apart.
TEST(DrawBatchesTest, APieceOfNoKnownPlaceKeepsTheOrderOfThoseAfterIt) {
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // A square 100 wide from (left, 100); u tells the pieces apart.
    const auto square = [](float u, float left) {
        const float right = left + 100;
        const std::array<Vertex, kVerticesPerQuad> six = {Vertex{left, 100, u, 0}, {right, 100, u, 0},
                                                          {right, 200, u, 0},      {left, 100, u, 0},
                                                          {right, 200, u, 0},      {left, 200, u, 0}};
        return six;
    };
    struct Case {
        std::size_t vertex;  // Of the first piece, which is put nowhere known.
        Point at;
        float opaqueLeft;  // Over the blended piece, or apart from it.
    };
    for (const auto& [vertex, at, opaqueLeft] : {Case{0, {kNoNumber, 100}, 100}, Case{0, {100, kNoNumber}, 300},
                                                 Case{5, {100, kNoNumber}, 300}, Case{0, {-kFar, 100}, 300}}) {
        SCOPED_TRACE(testing::Message() << "vertex " << vertex << " at " << at.x << ", " << at.y);
        auto nowhere = square(1, 100);
        nowhere[vertex].x = at.x;
        nowhere[vertex].y = at.y;
        DrawBatches batches({.area = {640, 1136}});
        batches.Add(nowhere, /*opaque=*/false, /*exact=*/false);
        batches.Add(square(2, 100), /*opaque=*/false, /*exact=*/false);
        batches.Add(square(3, opaqueLeft), /*opaque=*/true, /*exact=*/false);
        CutDraw cut;
        batches.AppendTo(cut);

        std::vector<float> order;  // Of the pieces, by their first vertices.
        for (std::size_t first = 0; first < cut.vertices.size(); first += kVerticesPerQuad) {
            order.push_back(cut.vertices[first].u);
        }
        EXPECT_EQ(order, (std::vector<float>{1, 2, 3}));
    }
}

TEST(CoverageTest, FindsTheVisibleBoundsAndTheLargestOpaqueRectangle) {
    // Transparent but for an opaque block of 6 by 4 at (2, 3), with one translucent texel in it, and a faint texel.
    Picture picture = Picture::Filled({16, 12}, {0, 0, 0, 0});
    for (int y = 3; y < 7; ++y) {
        for (int x = 2; x < 8; ++x) picture.At(x, y).a = 255;
    }
    picture.At(2, 3).a = 200;
    picture.At(12, 9).a = 1;
    const auto coverage = Coverage::Of(picture.pixels.data(), picture.size);
    ASSERT_TRUE(coverage);

    struct Case {
        TexelBox within;
        Coverage::Parts parts;
    };
    const Case cases[] = {
        {{0, 0, 16, 12}, {{2, 3, 13, 10}, {3, 3, 8, 7}}},   {{0, 0, 10, 12}, {{2, 3, 8, 7}, {3, 3, 8, 7}}},
        {{4, 4, 6, 6}, {{4, 4, 6, 6}, {4, 4, 6, 6}}},       {{8, 0, 12, 8}, {}},
        {{-5, -5, 40, 40}, {{2, 3, 13, 10}, {3, 3, 8, 7}}},  // Clamped to the picture.
    };
    for (const auto& [within, parts] : cases) {
        EXPECT_EQ(coverage->Within(within), parts)
            << within.x0 << "," << within.y0 << " " << within.x1 << "," << within.y1;
    }
    EXPECT_EQ(coverage->Classify({0, 0, 2, 12}), Coverage::Kind::Transparent);
    EXPECT_EQ(coverage->Classify({3, 3, 8, 7}), Coverage::Kind::Opaque);
    EXPECT_EQ(coverage->Classify({0, 0, 16, 12}), Coverage::Kind::Mixed);

    const Picture photograph = Picture::Filled({5, 5}, {10, 20, 30, 255});
    const auto opaque = Coverage::Of(photograph.pixels.data(), photograph.size);
    EXPECT_EQ(opaque->Within({1, 1, 4, 4}), (Coverage::Parts{{1, 1, 4, 4}, {1, 1, 4, 4}}));
    EXPECT_EQ(opaque->Classify({0, 0, 5, 5}), Coverage::Kind::Opaque);
}

// Against a texel-by-texel count, in boxes all over a picture of scattered runs: several a row, some at its ends.
TEST(CoverageTest, AnswersAsTheTexelsDoInEveryBox) {
    constexpr Size kSize{70, 24};
    Picture picture = Picture::Filled(kSize, {});
    unsigned seed = 3;
    const auto next = [&](unsigned below) {
        seed = seed * 1103515245 + 12345;
        return (seed >> 16) % below;
    };
    for (Pixel& pixel : picture.pixels) {
        const unsigned roll = next(10);
        pixel.a = roll < 4 ? 0 : roll < 8 ? 255 : static_cast<std::uint8_t>(1 + next(254));
    }
    for (int y = 0; y < kSize.height; y += 5) {
        for (int x = 0; x < kSize.width; ++x) picture.At(x, y).a = y % 2 ? 0 : 255;  // Whole rows of each.
    }
    const auto coverage = Coverage::Of(picture.pixels.data(), picture.size);
    ASSERT_TRUE(coverage);

    const auto all = [&](const TexelBox& box, auto test) {
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                if (!test(picture.At(x, y).a)) return false;
            }
        }
        return true;
    };
    const auto opaque = [](std::uint8_t alpha) { return alpha == 255; };
    const auto transparent = [](std::uint8_t alpha) { return alpha == 0; };
    const auto area = [](const TexelBox& box) { return box.Empty() ? 0 : (box.x1 - box.x0) * (box.y1 - box.y0); };

    for (int trial = 0; trial < 300; ++trial) {
        const int x0 = static_cast<int>(next(kSize.width));
        const int y0 = static_cast<int>(next(kSize.height));
        const TexelBox box{x0, y0, x0 + 1 + static_cast<int>(next(kSize.width - x0)),
                           y0 + 1 + static_cast<int>(next(kSize.height - y0))};
        SCOPED_TRACE(testing::Message() << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1);

        TexelBox visible{box.x1, box.y1, box.x0, box.y0};
        int largest = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                if (picture.At(x, y).a == 0) continue;
                visible = {std::min(visible.x0, x), std::min(visible.y0, y), std::max(visible.x1, x + 1), y + 1};
            }
        }
        if (visible.Empty()) visible = {};
        for (int top = visible.y0; top < visible.y1; ++top) {
            for (int left = visible.x0; left < visible.x1; ++left) {
                for (int bottom = top + 1; bottom <= visible.y1; ++bottom) {
                    for (int right = left + 1; right <= visible.x1; ++right) {
                        const TexelBox candidate{left, top, right, bottom};
                        if (area(candidate) > largest && all(candidate, opaque)) largest = area(candidate);
                    }
                }
            }
        }
        const Coverage::Parts parts = coverage->Within(box);
        EXPECT_EQ(parts.visible, visible);
        EXPECT_EQ(area(parts.opaque), largest);
        EXPECT_TRUE(all(parts.opaque, opaque));

        const Coverage::Kind kind = all(box, transparent) ? Coverage::Kind::Transparent
                                    : all(box, opaque)    ? Coverage::Kind::Opaque
                                                          : Coverage::Kind::Mixed;
        EXPECT_EQ(coverage->Classify(box), kind);
    }
}

}  // namespace
}  // namespace engine
