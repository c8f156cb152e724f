// The atlas, font and layout files: what they mean, and that no damage to them does harm.

#include <functional>

#include "engine/log.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/layout.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/board.h"
#include "tests/framework/graphics/graphics_fixture.h"

namespace {

// A 640 x 960 design: the piece "top" as the element "play" at (100, 480), and the picture font.png without a name.
std::string LayoutFile() {
    engine::ByteWriter file;
    const auto numbers = [&](std::initializer_list<int> values) {
        for (const int value : values) file.WriteI32(value);
    };
    const auto texts = [&](std::initializer_list<std::string_view> values) {
        for (const std::string_view value : values) {
            file.WriteI32(static_cast<int>(value.size()));
            file.WriteBytes(engine::AsBytes(value));
        }
    };
    numbers({640, 960, /*x guides*/ 1, 320, /*y guides*/ 0, /*pictures*/ 2});
    texts({"quarters.png", "font.png"});
    numbers({/*elements*/ 2});
    texts({"top"});
    numbers({100, 480});
    // An element is its picture, its position, its name and its text, so font.png here already
    // begins the second element.
    texts({"play", "Go!", "font.png"});
    numbers({0, 0});
    texts({"", ""});
    return std::string(engine::AsText(file.Data()));
}

class ReadersTest : public GraphicsFixture {
protected:
    ReadersTest() {
        // The screen is 176 higher than the design of 960, so centring shifts by 88 and stretching
        // takes 480 to 568.
        Board::mWidth = 640;
        Board::mHeight = 1136;
        Write("layout.bin", LayoutFile());
    }

    // Runs `read` on the file cut at every length, and with every byte spoilt in a few ways.
    void Damage(std::string_view name, std::string_view sound, const std::function<void()>& read) {
        // The sound text is not written back, so the file stays in its last spoilt state when this
        // returns.
        for (size_t at = 0; at < sound.size(); ++at) {
            Write(name, sound.substr(0, at));
            read();
            // The last one is too big for an int and also makes the file nine bytes longer, which
            // shifts all that follows.
            for (const std::string_view junk : {"\xff", "\x7f", "-", "9999999999"}) {
                Write(name, std::string(sound).replace(at, 1, junk));
                read();
            }
        }
    }

    engine::LogCapture log_;
};

TEST_F(ReadersTest, AtlasPiecesAreFoundByNameAndCutIntoCels) {
    PCImage atlas("quarters.png");
    ASSERT_TRUE(atlas.LoadAtlas("quarters.xml"));
    EXPECT_EQ(atlas.GetAtlasRect("bottom"), (Rect{0, 20, 40, 20}));
    // An index outside the atlas gives the whole picture, and without a MISSING entry in the log.
    EXPECT_EQ(PCImage(&atlas, -1).GetHeight(), 40);

    PCImage piece(&atlas, "top");
    // Three columns of 40 are 13 wide, so cel 2 starts at 26. Cel 3 does not exist and yields the
    // whole piece, and padding takes 4 off the width reported for a cel.
    piece.SetCols(3, /*padded=*/true);
    EXPECT_EQ(piece.GetCelRect(2), (Rect{26, 0, 13, 20}));
    EXPECT_EQ(piece.GetCelRect(3), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(piece.GetCelWidth(), 9);
    EXPECT_FALSE(log_.Contains("MISSING"));

    EXPECT_EQ(PCImage(&atlas, "middle").GetHeight(), 40);
    EXPECT_TRUE(log_.Contains("MISSING PCIMAGE: Atlas does NOT contain image middle"));
    EXPECT_FALSE(PCImage("absent.png").IsValid());
    EXPECT_TRUE(log_.Contains("MISSING pcimage could not load absent.png"));
}

TEST_F(ReadersTest, FontsMeasureByTheirGlyphsAndSettings) {
    // The glyph with id 300 is 99 high and does not count.
    EXPECT_EQ(ImageFont("font.fnt").GetHeight(), 20);

    Write("font.txt", "charspacing -2\nheight 40\nscale 50\nheight\n");
    ImageFont font("font.fnt");
    EXPECT_EQ(font.GetHeight(), 20);
    // Each of the two known glyphs is 12 - 2 = 10 wide, halved by the scale of 50, and the
    // question mark adds nothing. With asciiOnly the glyph 228 drops out as well.
    EXPECT_EQ(font.StringWidth("a?\xe4"), 10);
    EXPECT_EQ(font.StringWidth("a?\xe4", /*asciiOnly=*/true), 5);

    font.SetScale(2);
    // The temporary scale multiplies the lasting one: 20 x 2 x 0.75 = 30.
    font.SetTemporaryScale(0.75f);
    EXPECT_EQ(font.StringWidth("aa"), 30);
    font.RestoreScale();
    EXPECT_EQ(font.StringWidth("aa"), 40);
}

TEST_F(ReadersTest, LayoutsFitTheScreenAndFindTheirImages) {
    EXPECT_EQ(Layout("layout.bin", 0).Element("play").y, 480);
    EXPECT_EQ(Layout("layout.bin", kLayoutStretched).Element("play").y, 568);
    EXPECT_EQ(Layout("layout.bin", 0, /*loadImages=*/false).Element("play").image, nullptr);

    Layout layout("layout.bin", kLayoutCentered);
    EXPECT_EQ(layout.Element("").y, 88);
    EXPECT_EQ(layout.Element("").Image(), layout.FindImageWithName("font.png"));
    EXPECT_EQ(layout.Element("play").x, 100);
    EXPECT_EQ(layout.Element("play").text, "Go!");
    EXPECT_EQ(layout.Element("play").Image()->GetHeight(), 20);
    EXPECT_FALSE(log_.Contains("MISSING"));

    EXPECT_EQ(layout.GetElement("quit"), nullptr);
    // Unlike GetElement, Element gives an element without an image for an unknown name, so callers
    // can chain calls; the failure is logged.
    EXPECT_EQ(layout.Element("quit").Image(), nullptr);
    EXPECT_TRUE(log_.Contains("MISSING ERROR: Layout element quit not found"));
}

TEST_F(ReadersTest, ACutLayoutIsRejectedAndLeavesTheOldOne) {
    Layout layout("layout.bin", 0);
    const std::string file = LayoutFile();
    // The loop stops one byte short of the full file, since no shorter length may pass as valid.
    for (size_t length = 0; length < file.size(); ++length) {
        Write("cut.bin", file.substr(0, length));
        EXPECT_FALSE(layout.LoadLayout("cut.bin", 0)) << length;
    }
    EXPECT_EQ(layout.Element("play").x, 100);
}

TEST_F(ReadersTest, DamagedFilesLoadAndDrawWithoutHarm) {
    Damage("layout.bin", LayoutFile(), [&] { Layout("layout.bin", kLayoutCentered).Draw(&g_); });
    Damage("quarters.xml", kAtlas, [&] {
        PCImage atlas("quarters.png");
        atlas.LoadAtlas("quarters.xml");
        const PCImage piece(&atlas, "bottom");
        EXPECT_GE(piece.GetCelWidth(), 0);
        g_.DrawImageCel(&piece, 0, 0, 0);
    });
    const auto writeText = [&] {
        const ImageFont font("font.fnt");
        // The font dies with this call, so each run has to set its own before it writes.
        g_.SetFont(&font);
        g_.WriteStringWordWrapped("aa a\xe4\na", 0, 0, 30, Align::Center);
    };
    Damage("font.fnt", kGlyphs, writeText);
    Damage("font.txt", "charspacing -2\noffsetx 1\nheight 40\nscale 50\n", writeText);
    // No image is alive at this point, so a count above 0 would mean that a load of a damaged file
    // leaked one.
    EXPECT_EQ(PCImage::sRefCount, 0);
}

}  // namespace
