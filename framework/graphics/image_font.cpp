/*
 * Loads a bitmap font from its text files and answers width questions about it. The constructor
 * reads glyph lines into a table indexed by byte value, then applies the settings, which may
 * replace what the glyphs established. Widths are summed in font pixels and scaled once at the
 * end, while drawing code takes the raw glyphs and the scale. The scale setters therefore also
 * switch on the flag that makes widths follow the scale.
 */
#include "framework/graphics/image_font.h"

#include <algorithm>

#include "framework/graphics/pc_image.h"
#include "framework/graphics/resource_files.h"
#include "framework/util/strings.h"

namespace {

// A missing file is logged and read as no lines, so the font is still built, with defaults for
// whatever the file would have set.
std::vector<std::string> ReadFontFile(std::string_view fontPath, const char* ending, bool withResolution) {
    const std::string path = ResolvedName(RemoveFileEnding(fontPath) + ending, withResolution);
    auto lines = ReadResourceLines(path);
    if (!lines) LogMissing("font file " + path);
    return std::move(lines).value_or(std::vector<std::string>{});
}

// The cast matters where char is signed: bytes from 128 up would be negative and pass the test.
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 128; }

}  // namespace

ImageFont::ImageFont(std::string_view path, bool withResolution)
    : ImageFont(path, RemoveFileEnding(path) + ".png", withResolution) {}

ImageFont::ImageFont(std::string_view path, std::string_view picturePath, bool withResolution)
    : picture_(std::make_unique<PCImage>(picturePath)) {
    for (const std::string& line : ReadFontFile(path, ".fnt", withResolution)) ReadGlyph(line);
    // Settings come second so that a height given there replaces the tallest glyph height found by
    // ReadGlyph.
    for (const std::string& line : ReadFontFile(path, ".txt", withResolution)) ReadSetting(line);
}

// Defined here because the header only declares PCImage, and unique_ptr needs the complete type to
// delete it.
ImageFont::~ImageFont() = default;

void ImageFont::ReadGlyph(std::string_view line) {
    if (!ContainsString(line, "char")) return;
    const auto measure = [line](std::string_view key, const char* fallback = "0") {
        return ParseMeasure(GetValueByName(line, key, /*quoted=*/false).value_or(fallback));
    };
    // A line without an id gets -1 and is dropped, as is an id beyond the 256 entries of the
    // table.
    const int id = measure("id", "-1");
    if (id < 0 || id >= std::ssize(glyphs_)) return;

    Glyph& glyph = glyphs_[id];
    glyph.rect.x = measure("x");
    glyph.rect.y = measure("y");
    glyph.rect.width = measure("width");
    glyph.rect.height = measure("height");
    glyph.xOffset = measure("xoffset");
    glyph.yOffset = measure("yoffset");
    glyph.xAdvance = measure("xadvance");
    lineHeight_ = std::max(lineHeight_, static_cast<int>(glyph.rect.height));
}

void ImageFont::ReadSetting(std::string_view line) {
    const std::string_view word = FirstWord(line);
    const std::string_view rest = line.substr(line.find(word) + word.size());
    // A word with no value leaves its setting untouched.
    if (AllDelimiters(rest)) return;

    const int value = ParseMeasure(rest);
    if (word == "charspacing") {
        charSpacing_ = value;
    } else if (word == "offsetx") {
        drawOffset_.x = value;
    } else if (word == "offsety") {
        drawOffset_.y = value;
    } else if (word == "height") {
        lineHeight_ = value;
    } else if (word == "scale") {
        // The file gives a percentage: 150 becomes 1.5, and 100 leaves widths unscaled.
        scale_ = value / 100.0f;
        scaling_ = value != 100;
    }
}

int ImageFont::Scaled(int width) const { return scaling_ ? static_cast<int>(scale_ * width) : width; }

int ImageFont::StringWidth(std::string_view text, bool asciiOnly) const {
    int width = 0;
    for (const char c : text) {
        const Glyph& glyph = GetGlyph(c);
        if (glyph.Exists() && (!asciiOnly || IsAscii(c))) width += glyph.xAdvance + charSpacing_;
    }
    // Scaling the sum loses less than scaling each glyph: three advances of 5 at 0.5 give 7, not 2
    // + 2 + 2.
    return Scaled(width);
}

int ImageFont::CharWidth(char c) const { return Scaled(GetGlyph(c).xAdvance + charSpacing_); }

void ImageFont::SetDrawOffset(int x, int y) { drawOffset_ = {static_cast<float>(x), static_cast<float>(y)}; }

void ImageFont::SetScale(float scale) {
    scale_ = baseScale_ = scale;
    scaling_ = savedScaling_ = true;  // Or a stray RestoreScale would leave widths unscaled for good.
}

void ImageFont::SetTemporaryScale(float factor) {
    savedScaling_ = scaling_;
    // Makes widths match the enlarged or reduced drawing even if they were unscaled before.
    scaling_ = true;
    scale_ = baseScale_ * factor;
}

void ImageFont::RestoreScale() {
    scale_ = baseScale_;
    scaling_ = savedScaling_;
}
