// Draws through real GL and looks at the result.

#include <cstdlib>

#include "engine/renderer.h"
#include "framework/graphics/buffered_graphics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "tests/framework/graphics/graphics_fixture.h"

namespace {

class PixelsTest : public GraphicsFixture {
protected:
    struct Sample {
        int x;
        int y;
        engine::Pixel pixel;
    };

    // Opens the first frame; Expect opens the next ones, so the draws between two checks are
    // judged alone.
    PixelsTest() : GraphicsFixture(autoplay::Display::Offscreen) { engine::renderer().BeginFrame(); }

    // Checks what has been drawn, and starts a new frame.
    void Expect(std::string_view what, std::initializer_list<Sample> samples) {
        // Quads wait in a batch, and without this the latest ones would be missing from the
        // picture.
        g_.FlushQuads();
        const engine::Picture picture = engine::renderer().ReadPixels();
        for (const auto& [x, y, wanted] : samples) {
            const engine::Pixel got = picture.At(x, y);
            const int error = std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) + std::abs(got.b - wanted.b);
            EXPECT_LE(error, 4) << what << " at " << x << ", " << y << " is " << +got.r << " " << +got.g << " "
                                << +got.b;
        }
        engine::renderer().BeginFrame();
    }

    PCImage image_{"quarters.png"};
};

TEST_F(PixelsTest, ImagesPiecesAndCelsLandWhereAsked) {
    g_.DrawImage(&image_, 100, 200);
    Expect("whole",
           {{100, 200, kRed}, {139, 200, kGreen}, {100, 239, kBlue}, {99, 200, kNothing}, {100, 240, kNothing}});

    {
        // The centre goes to (150, 110), so the 40 x 40 image covers 130 to 169 across and 90 to
        // 129 down.
        const ScopedTranslate moved(&g_, 50, 10);
        g_.DrawImageCenteredF(&image_, 100, 100);
    }
    g_.DrawImage(nullptr, 0, 0);
    Expect("centred and moved", {{130, 90, kRed}, {169, 129, kFull}, {129, 90, kNothing}});

    image_.LoadAtlas("quarters.xml");
    PCImage piece(&image_, "bottom");
    piece.SetCols(2);
    // Cel -1 would land at x 50 and cel 2 at x 200; both are out of range for two columns and draw
    // nothing.
    for (const int cel : {-1, 0, 1, 2}) g_.DrawImageCel(&piece, 100 + 50 * cel, 0, cel);
    Expect("cels of a piece", {{60, 10, kNothing}, {110, 10, kBlue}, {160, 10, kFull}, {210, 10, kNothing}});

    g_.DrawScreen(&image_);
    Expect("screen", {{0, 0, kRed}, {639, 0, kGreen}, {0, 959, kBlue}, {639, 959, kFull}});
}

TEST_F(PixelsTest, TransformsWorkAboutThePivot) {
    g_.DrawImageRotatedF(&image_, 100, 100, 90);
    Expect("a quarter turn left", {{90, 90, kGreen}, {110, 90, kFull}, {90, 110, kRed}});

    // The offset moves the pivot from the image's centre to its top left corner. The middle of the
    // doubled red quarter, 20 right and 20 down, turns to 20 right and 20 up: (120, 80).
    g_.DrawImageRotatedAndScaledF(&image_, 100, 100, 90, 2, 2, -20, -20);
    Expect("about the top left corner", {{120, 80, kRed}, {120, 40, kGreen}, {160, 80, kBlue}, {95, 105, kNothing}});

    g_.DrawImageScaledF(&image_, 100, 100, -2, 1);
    Expect("mirrored", {{65, 90, kGreen}, {135, 90, kRed}, {55, 90, kNothing}});

    g_.DrawImageShearedF(&image_, 100, 100, 1, 0);
    Expect("sheared", {{128, 85, kGreen}, {72, 115, kBlue}, {85, 85, kNothing}});

    g_.SetScale(5, 5, 0, 0);
    {
        // This scale replaces the earlier 5 instead of multiplying it: the image is 80 wide and
        // ends before 180.
        const ScopedScale doubled(&g_, 2, 2, 100, 100);
        g_.DrawImage(&image_, 100, 100);
    }
    Expect("the second scale alone", {{102, 102, kRed}, {178, 178, kFull}, {182, 182, kNothing}});
}

TEST_F(PixelsTest, PieAndGaugeShowTheirShare) {
    // Angles run clockwise on the screen with 270 at the top, so 270 to 360 is the top right
    // quarter. The last pie stops at 420, which is 60 past the right: (338, 38) lies at 45 and is
    // drawn, (322, 38) lies at about 84 and is not.
    g_.DrawImagePieF(&image_, 0, 0, 270, 360);
    g_.DrawImagePieF(&image_, 100, 0, 270, 630);
    g_.DrawImagePieF(&image_, 200, 0, 270, 270);
    g_.DrawImagePieF(&image_, 300, 0, 270, 420);
    Expect("pies", {{38, 1, kGreen},
                    {30, 30, kNothing},
                    {10, 10, kNothing},
                    {101, 1, kRed},
                    {101, 38, kBlue},
                    {138, 38, kFull},
                    {230, 10, kNothing},
                    {338, 38, kFull},
                    {322, 38, kNothing}});

    const PCImage white("font.png");
    g_.DrawPercentFromBottom(&white, &image_, 0, 0, 0.5f);
    Expect("gauge", {{5, 4, kFull}, {5, 28, kBlue}});
}

TEST_F(PixelsTest, ClipsIgnoreTheTranslationAndComeBackWithTheState) {
    g_.SetClipRect(10, 100, 50, 50);
    {
        const ScopedState saved(&g_);
        g_.ClearClipRect();
        g_.SetColor(255, 0, 0);
    }
    g_.Translate(5, 5);
    g_.FillRect(0, 0, 600, 600);
    // The box moves to the other side of its top edge: y 99 is now painted and y 149 is left
    // white.
    g_.FlipClipRect();
    g_.SetColor(0, 0, 255);
    g_.FillRect(0, 0, 600, 600);
    Expect("clips", {{10, 100, kFull},
                     {59, 149, kFull},
                     {60, 149, kNothing},
                     {10, 150, kNothing},
                     {10, 99, kBlue},
                     {9, 99, kNothing}});

    g_.ClearClipRect();
    g_.Translate(-5, -5);
    g_.SetColor(255, 0, 0);
    g_.FillRect(200, 200, -50, 50);
    g_.FillRect(200, 200, 50, -50);
    g_.FillRect(300, 300, 10, 10);
    Expect("rectangles without an area", {{175, 225, kNothing}, {225, 175, kNothing}, {305, 305, kRed}});
}

TEST_F(PixelsTest, ColourTintsImagesOnlyWhenAskedAndAdditiveAdds) {
    g_.SetColor(0, 0, 0, 0);
    g_.DrawImage(&image_, 0, 0);
    {
        const ScopedTint tint(&g_, Color(0, 255, 0, 128));
        g_.DrawImage(&image_, 100, 0);
    }
    {
        const ScopedDrawMode glow(&g_, DrawMode::Additive);
        g_.DrawImage(&image_, -20, 0);
    }
    // Blue replaces the green below it here; were the additive mode still on, the two would add up
    // to cyan.
    g_.DrawImage(&image_, 20, -20);
    Expect("modes", {{130, 30, {0, 128, 0}}, {10, 10, {255, 255, 0}}, {30, 10, kBlue}});
}

TEST_F(PixelsTest, TextIsTintedAlignedAndTurned) {
    const ImageFont font("font.fnt");
    g_.SetFont(&font);
    g_.SetColor(255, 0, 0);
    g_.WriteString("a?a", 100, 0);
    g_.WriteString("aa", 100, 50, Align::Center);
    g_.WriteString("aa", 100, 100, Align::Right);
    // The third glyph starts at 124 but would pass 130, so it is left out whole, not cut.
    g_.WriteStringCropped("aaaa", 100, 150, 30);
    g_.DrawImage(&image_, 200, 0);
    Expect("lines", {{100, 0, kRed},
                     {110, 0, kNothing},
                     {112, 19, kRed},
                     {88, 50, kRed},
                     {87, 50, kNothing},
                     {76, 100, kRed},
                     {100, 100, kNothing},
                     {115, 150, kRed},
                     {126, 150, kNothing},
                     {230, 30, kFull}});

    // The first line is aaa with its blank, 46 wide, so it starts at 160 - 46 = 114; the second is
    // 24 wide and starts at 136.
    g_.WriteStringWordWrapped("aaa aa", 100, 0, 60, Align::Right);
    Expect("wrapped", {{114, 0, kRed}, {113, 0, kNothing}, {136, 39, kRed}, {135, 39, kNothing}});

    // The text turns about the middle of its top edge.
    g_.WriteStringRotated("aaaa", 100, 100, 90);
    Expect("turned", {{118, 120, kRed}, {102, 80, kRed}, {90, 110, kNothing}});
}

TEST_F(PixelsTest, RenderTargetsTakeDirectAndRecordedDraws) {
    PCImage target(80, 40);
    const auto show = [&] { g_.DrawPercentFromBottom(&target, &target, 100, 100, 1); };

    target.BeginDraw(&g_);
    g_.DrawImage(&image_, 0, 0);
    target.EndDraw(&g_);
    show();
    Expect("direct", {{110, 110, kRed}, {110, 130, kBlue}, {170, 110, {64, 64, 64}}, {10, 10, kNothing}});

    const auto recorder = target.GetGraphics();
    const ImageFont font("font.fnt");
    recorder->SetFont(&font);
    // This string is gone by the time of EndDraw, so the recorder may not keep a mere view of it.
    recorder->WriteString(std::string("a"), 0, 0);
    recorder->DrawImageRotated(&image_, 60, 20, 180);
    // Replaying twice must give the same picture, so EndDraw may not use up the recording. The
    // blue that the direct draw left at (110, 130) has to be gone as well.
    for (int replay = 0; replay < 2; ++replay) {
        recorder->EndDraw();
        show();
        Expect("recorded", {{105, 110, kFull}, {110, 130, kNothing}, {170, 130, kRed}});
    }
}

}  // namespace
