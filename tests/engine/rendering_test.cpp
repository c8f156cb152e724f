#include <GLES2/gl2.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/renderer.h"
#include "engine/sdl/window.h"
#include "engine/texture.h"
#include "tests/support/engine_fixtures.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kGreen{0, 255, 0};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kHalfWhite{255, 255, 255, 128};

// The whole texture over the square from (0, 0) to (100, 100), with v = 0 at the top.
void DrawSquare(const Texture& texture) {
    const Vertex vertices[] = {{0, 0, 0, 1}, {100, 0, 1, 1},   {100, 100, 1, 0},
                               {0, 0, 0, 1}, {100, 100, 1, 0}, {0, 100, 0, 0}};
    renderer().DrawTriangles(texture, vertices);
}

// Measured from the bottom left, as the renderer does.
Pixel PixelAt(int x, int y) {
    const Picture picture = renderer().ReadPixels();
    return picture.At(x, picture.size.height - 1 - y);
}

TEST_F(PixelTest, DrawsTexturesUprightMirroredAndFiltered) {
    AddPicture("corners.png", {{2, 2}, {kRed, kGreen, kBlue, kHalfWhite}});
    const auto texture = LoadTexture("corners.png");
    DrawSquare(*texture);
    EXPECT_TRUE(IsNear(PixelAt(50, 99), {125, 130, 0}));
    EXPECT_EQ(PixelAt(0, 99), kRed);

    texture->SetFilter(Filter::Nearest);
    renderer().PushMatrix();
    renderer().Translate(400, 200);
    renderer().Scale(-2, 1);
    DrawSquare(*texture);
    renderer().PopMatrix();
    EXPECT_EQ(PixelAt(301, 251), kRed);
    EXPECT_EQ(PixelAt(299, 251), kGreen);
    EXPECT_EQ(PixelAt(301, 249), kBlue);
    EXPECT_TRUE(IsNear(PixelAt(299, 249), {128, 128, 128}));
    EXPECT_EQ(renderer().DrawCalls(), 2);
}

TEST_F(PixelTest, BlendsInsideARenderTarget) {
    const auto target = CreateRenderTarget({4, 4});
    const std::pair<Blend, Pixel> cases[] = {{Blend::Normal, {128, 0, 128, 128}},
                                             {Blend::Additive, {128, 0, 255, 191}},
                                             {Blend::Erase, {0, 0, 128, 64}},
                                             {Blend::Composite, {128, 0, 128, 191}}};
    renderer().Translate(50, 50);
    renderer().BeginTarget(*target);
    for (const auto& [blend, expected] : cases) {
        renderer().Clear({0, 0, 1, 0.5f});
        renderer().SetBlend(blend);
        renderer().DrawSolidRect({0, 0}, {4, 4}, {1, 0, 0, 0.5f});
        EXPECT_TRUE(IsNear(PixelAt(1, 1), expected)) << static_cast<int>(blend);
    }
    renderer().EndTarget();

    DrawSquare(*target);
    EXPECT_TRUE(IsNear(PixelAt(140, 140), {96, 0, 96}));
    EXPECT_EQ(PixelAt(40, 40), kBlack);
}

TEST_F(PixelTest, ScissorAndMaskLimitDrawsButNotTheNextFramesClear) {
    renderer().SetScissor(Box{10, 20, 30, 40});
    renderer().SetColorMask({.red = false, .blue = false});
    renderer().DrawSolidRect({0, 0}, {640, 960}, {});
    EXPECT_EQ(PixelAt(10, 20), kGreen);
    EXPECT_EQ(PixelAt(39, 59), kGreen);
    EXPECT_EQ(PixelAt(40, 59), kBlack);
    EXPECT_EQ(PixelAt(39, 60), kBlack);

    renderer().Clear({});
    EXPECT_EQ(driver.Capture().At(300, 300), kBlack);
}

TEST_F(PixelTest, UncachedTextureKeepsDrawingWhileTheFileIsReadAfresh) {
    AddPicture("a.png", Picture::Filled({3, 5}, kRed));
    const auto old = LoadTexture("a.png");
    AddPicture("a.png", Picture::Filled({7, 1}, kBlue));
    EXPECT_EQ(LoadTexture("a.png"), old);

    UncacheTexture(*old);
    const auto fresh = LoadTexture("a.png");
    EXPECT_EQ(fresh->Width(), 7);
    UncacheTexture(*old);
    EXPECT_EQ(LoadTexture("a.png"), fresh);
    DrawSquare(*old);
    EXPECT_EQ(PixelAt(50, 50), kRed);
}

TEST_F(PixelTest, RefusesCutAndOversizedDownloads) {
    const std::string path = WritableFolder() + "download.png";
    AddPicture(path, Picture::Filled({kMaxPictureSide + 1, 1}, kRed));
    EXPECT_FALSE(LoadTexture(path));

    AddPicture(path, Picture::Filled({8, 8}, kRed));
    const Bytes whole = ReadFile(path).value();
    for (const std::size_t length : {0, 10, 20, 40, 50}) {
        WriteFile(path, std::span(whole).first(length));
        EXPECT_FALSE(LoadTexture(path)) << length;
    }
}

TEST(PictureTest, FindsAJpegsSizeBehindOtherSegments) {
    constexpr auto kHeader = "\xff\xd8\xff\xe0\0\4xx\xff\xff\xc2\0\x11\x08\x01\x2c\x02\x80"sv;
    EXPECT_EQ(ReadPictureSize(AsBytes(kHeader)), (Size{640, 300}));
    for (std::size_t length = 0; length < kHeader.size(); ++length) {
        EXPECT_FALSE(ReadPictureSize(AsBytes(kHeader.substr(0, length)))) << length;
    }
}

TEST(WindowTest, LetterboxKeepsThePicturesShape) {
    EXPECT_EQ(Letterbox({640, 960}, {1000, 480}), (Box{340, 0, 320, 480}));
    EXPECT_EQ(Letterbox({640, 960}, {1280, 2000}), (Box{0, 40, 1280, 1920}));
}

TEST(WindowTest, PictureKeepsToTheShapesThatTheGameCanLayOut) {
    // Wider than 640 : 960, or narrower than 640 : 1386, as asked or as a window manager made it.
    EXPECT_EQ(PictureFor({1400, 800}, {1400, 800}), (Size{533, 800}));
    EXPECT_EQ(PictureFor({640, 1136}, {1400, 800}), (Size{451, 800}));
    EXPECT_EQ(PictureFor({400, 1200}, {1400, 800}), (Size{369, 800}));
    EXPECT_EQ(PictureFor({1000, 2168}, {1000, 2168}), (Size{1000, 2166}));
    // Rounded to the taller side, so that the virtual screen comes out 1386 high and not 1385.
    EXPECT_EQ(PictureFor({400, 1200}, {400, 1200}), (Size{400, 867}));
    EXPECT_EQ(PictureFor({400, 1200}, {1400, 801}), (Size{369, 801}));
    // A drawable of a pixel, which a window manager may make of a window, still gets a picture.
    EXPECT_EQ(PictureFor({400, 1200}, {1, 1}), (Size{1, 1}));

    // Between them, and at them (the virtual height is rounded down), the window's own.
    for (const Size window :
         {Size{640, 960}, {640, 1136}, {721, 1300}, {800, 1386}, {640, 1386}, {1000, 2166}, {1000, 2167}}) {
        EXPECT_EQ(PictureFor(window, window), window);
    }
    EXPECT_EQ(PictureFor({640, 1136}, {1280, 2272}), (Size{1280, 2272}));
}

// Where the mouse lands in a wide, a narrow and an in-between window. The offscreen driver's drawable is the window.
TEST(WindowTest, MouseMapsIntoTheLetterboxedPicture) {
    struct Case {
        Size window;
        Box viewport;  // From the bottom left.
        int top;       // The picture's first row, from the window's top.
    };
    for (const auto& [size, viewport, top] :
         {Case{{1400, 800}, {433, 0, 533, 800}, 0}, Case{{400, 1200}, {0, 166, 400, 867}, 167},
          Case{{720, 1280}, {0, 0, 720, 1280}, 0}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        const auto window = Window::Open(Window::Kind::Offscreen, size);
        ASSERT_TRUE(window);
        const Size picture{viewport.width, viewport.height};
        EXPECT_EQ(window->PictureSize(), picture);
        EXPECT_EQ(window->Viewport(), viewport);

        // From the picture's top left, in window pixels.
        const auto mouse = [&](int right, int down) { return window->ToPicture(viewport.x + right, top + down); };
        const auto [width, height] = picture;
        EXPECT_EQ(mouse(0, 0), (Point{0, static_cast<float>(height)}));
        EXPECT_EQ(mouse(width / 2, height / 2),
                  (Point{static_cast<float>(width / 2), static_cast<float>(height - height / 2)}));
        EXPECT_EQ(mouse(width - 1, height - 1), (Point{static_cast<float>(width - 1), 1}));
        // A captured mouse beyond the picture stays at its edge.
        EXPECT_EQ(mouse(-100, height / 2), (Point{0, static_cast<float>(height - height / 2)}));
        EXPECT_EQ(mouse(width + 100, -100), (Point{static_cast<float>(width - 1), static_cast<float>(height)}));
    }
}

// A click in a bar is a click beside the game, though a captured mouse that leaves the picture while its press goes on
// keeps aiming at the picture's edge.
TEST(WindowTest, APressThatBeginsInABarTouchesNothing) {
    using Mouse = std::array<int, 2>;  // In the window, from its top left.
    struct Case {
        Size window;
        std::array<Mouse, 2> bars;     // Just beyond the picture's two sides.
        std::array<Mouse, 2> borders;  // Just on them.
        std::array<Mouse, 2> outside;  // Of the window, beyond those sides.
    };
    for (const auto& [size, bars, borders, outside] :
         {Case{{1400, 800}, {{{432, 400}, {966, 400}}}, {{{433, 400}, {965, 400}}}, {{{-20, 400}, {1420, 400}}}},
          Case{{400, 1200}, {{{200, 166}, {200, 1034}}}, {{{200, 167}, {200, 1033}}}, {{{200, -20}, {200, 1220}}}}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        auto window = Window::Open(Window::Kind::Offscreen, size);
        ASSERT_TRUE(window);
        const auto touch = [&](TouchPhase phase, Mouse mouse) { return window->TouchAt(phase, mouse[0], mouse[1]); };
        const auto picture = [&](Mouse mouse) { return window->ToPicture(mouse[0], mouse[1]); };
        for (std::size_t side = 0; side < 2; ++side) {
            EXPECT_FALSE(touch(TouchPhase::Began, bars[side]));
            EXPECT_FALSE(touch(TouchPhase::Moved, borders[side]));
            EXPECT_FALSE(touch(TouchPhase::Ended, borders[side]));

            // Begun on the picture, it aims beyond it and is let go outside the window.
            for (const auto& [phase, mouse] : {std::pair{TouchPhase::Began, borders[side]},
                                               {TouchPhase::Moved, bars[side]},
                                               {TouchPhase::Ended, outside[side]}}) {
                const std::optional<Touch> made = touch(phase, mouse);
                ASSERT_TRUE(made) << static_cast<int>(phase);
                EXPECT_EQ(made->phase, phase);
                EXPECT_EQ(made->position, picture(borders[side]));
            }
        }
    }
}

// A window of another shape than the picture's, with bars beside it.
class LetterboxedPixelTest : public EngineTest {
protected:
    // A picture of 320 x 480 in the middle, its edges on the rasteriser's blocks, so that an opaque picture over it
    // is drawn as one rectangle. The offscreen driver's drawable is the window.
    static constexpr Size kWindow{1600, 480};

    LetterboxedPixelTest() : EngineTest(autoplay::Display::Offscreen, kWindow) {}
};

// A swapped or reallocated back buffer may hold anything, so the bars must be cleared even when an opaque picture
// covers the whole virtual screen.
TEST_F(LetterboxedPixelTest, BarsAreClearedUnderAPictureThatCoversTheScreen) {
    const Size picture = WindowSize();
    const Box viewport = Letterbox(picture, kWindow);
    ASSERT_EQ(viewport, (Box{640, 0, 320, 480}));
    AddPicture("blue.png", Picture::Filled(picture, kBlue));  // Texel for texel, as backgrounds are drawn.
    const auto background = LoadTexture("blue.png");

    glClearColor(1, 0, 1, 1);  // What an old frame might have left.
    glClear(GL_COLOR_BUFFER_BIT);
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    const Vertex vertices[] = {{0, 0, 0, 1}, {width, 0, 1, 1},      {width, height, 1, 0},
                               {0, 0, 0, 1}, {width, height, 1, 0}, {0, height, 0, 0}};
    renderer().DrawTriangles(*background, vertices);

    // Read by GL itself: the renderer reads only the picture. Rows come bottom first.
    Picture drawable = Picture::Filled(kWindow, {});
    glReadPixels(0, 0, kWindow.width, kWindow.height, GL_RGBA, GL_UNSIGNED_BYTE, drawable.pixels.data());
    int wrong = 0;
    for (int y = 0; y < kWindow.height; ++y) {
        for (int x = 0; x < kWindow.width; ++x) {
            const bool inside = x >= viewport.x && x < viewport.x + viewport.width;
            Pixel pixel = drawable.At(x, y);
            pixel.a = 255;  // The window has no alpha, but the driver may give it.
            wrong += pixel != (inside ? kBlue : kBlack);
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << kWindow.height * (kWindow.width - viewport.width) << " pixels in the bars";
}

TEST(RestartTest, EngineRunsAgainAndIgnoresTexturesOfEarlierRuns) {
    std::shared_ptr<Texture> leftOver;
    for (const auto display :
         {autoplay::Display::Offscreen, autoplay::Display::Headless, autoplay::Display::Offscreen}) {
        const autoplay::Driver driver({.display = display});
        renderer().DrawSolidRect({0, 0}, {100, 100}, {0, 1, 0});
        if (leftOver) DrawSquare(*leftOver);
        EXPECT_EQ(PixelAt(50, 50), display == autoplay::Display::Offscreen ? kGreen : kBlack);
        if (!leftOver) leftOver = CreateRenderTarget({1, 1});
    }
}

}  // namespace
}  // namespace engine
