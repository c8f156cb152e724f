/*
 * Sets up what the graphics tests share: an engine driver on a temporary resource folder, a
 * Graphics to draw with, and the picture, atlas and font files that the tests load by name. The
 * constructor starts the driver first and then writes the files by their bare names. A derived
 * test can pass another display, as the pixel tests do to read back what was drawn.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/picture.h"
#include "framework/graphics/graphics.h"
#include "tools/autoplay/driver.h"

// A 640 x 960 screen whose resource folder holds a few tiny pictures and a font.
class GraphicsFixture : public testing::Test {
protected:
    static constexpr int kHeight = 960;
    static constexpr engine::Pixel kRed{255, 0, 0};
    static constexpr engine::Pixel kGreen{0, 255, 0};
    static constexpr engine::Pixel kBlue{0, 0, 255};
    static constexpr engine::Pixel kFull{255, 255, 255};
    static constexpr engine::Pixel kNothing{0, 0, 0};

    // The font: every glyph is a solid white block 20 high, with an advance of 10 (the blank, which is empty) or 12.
    static constexpr std::string_view kGlyphs =
        "chars count=4\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n"
        "char id=97 x=2 y=2 width=10 height=20 xoffset=0 yoffset=0 xadvance=12\n"
        "char id=228 x=2 y=2 width=10 height=20 xoffset=1 yoffset=4 xadvance=12\n"
        "char id=300 x=2 y=2 width=10 height=99 xoffset=0 yoffset=0 xadvance=12\n";

    // Pieces are looked up by the part of the name before the first dot, so the second one is
    // found as bottom. The mixed line endings and the extra frameX attribute have to be tolerated.
    static constexpr std::string_view kAtlas =
        "<atlas>\n"
        "<piece name=\"top.png\" x=\"0\" y=\"0\" width=\"40\" height=\"20\"/>\r\n"
        "<piece name=\"bottom.b.png\" x=\"0\" y=\"20\" width=\"40\" height=\"20\" frameX=\"7\"/>\n"
        "</atlas>\n";

    explicit GraphicsFixture(autoplay::Display display = autoplay::Display::Headless)
        : driver_({.display = display, .height = kHeight, .resourceFolder = folder_.Path()}) {
        g_.SetInvertY(true);
        engine::SavePng(Quarters(), "quarters.png");
        Write("quarters.xml", kAtlas);
        engine::SavePng(engine::Picture::Filled({32, 32}, kFull), "font.png");
        Write("font.fnt", kGlyphs);
        Write("font.txt", "\n");
    }

    static void Write(std::string_view name, std::string_view text) { engine::WriteFile(name, engine::AsBytes(text)); }

    // Declared before the driver, whose initialiser takes its path, and so destroyed after it.
    engine::TemporaryFolder folder_;
    autoplay::Driver driver_;
    Graphics g_{autoplay::kVirtualWidth, kHeight};

private:
    // 40 x 40: red and green above blue and white.
    static engine::Picture Quarters() {
        engine::Picture picture = engine::Picture::Filled({40, 40}, kFull);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                picture.At(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kFull);
        }
        return picture;
    }
};
