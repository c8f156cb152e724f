// The drawing context's text.

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/line_breaker.h"

namespace {

// How much of a width lies left of the point that it is aligned to.
float ShareToTheLeft(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

}  // namespace

// Pen movement for one character in virtual units. It reads font_ unchecked, so callers must test
// it first.
float Graphics::Advance(char c) const {
    return font_->GetScale() * (font_->GetGlyph(c).xAdvance + font_->GetCharSpacing()) / coordinateScale_.x;
}

// Lays the glyphs out in virtual units as an upright line, then turns each finished quad about one
// common anchor, so the line rotates as a whole. Without a font it draws nothing.
void Graphics::WriteLine(std::string_view text, Point at, Align align, float degrees) {
    if (!font_) return;
    const ScopedTint tint(this, GetColor());
    const float scale = font_->GetScale();
    const auto toVirtual = [&](float x, float y) {
        return Point{x / coordinateScale_.x, y / coordinateScale_.y} * scale;
    };
    const Point offset = font_->GetDrawOffset();
    // The centre of rotation is in output coordinates, like the quad corners, so the sign of the y
    // offset depends on invertY_.
    const Point anchor = ToOutput(at.x, at.y) + Point{offset.x, invertY_ ? -offset.y : offset.y};

    Point pen = at + toVirtual(offset.x, offset.y);
    pen.x -= ShareToTheLeft(align) * font_->StringWidth(text);
    for (const char c : text) {
        const ImageFont::Glyph& glyph = font_->GetGlyph(c);
        // A skipped character does not move the pen either. StringWidth leaves it out too, which
        // keeps the alignment right.
        if (!glyph.Exists()) continue;
        const Point topLeft = pen + toVirtual(glyph.xOffset, glyph.yOffset);
        Quad quad = PlaceQuad(topLeft.x, topLeft.y, glyph.rect.width * scale, glyph.rect.height * scale);
        if (degrees != 0) {
            for (Point& corner : quad) corner = anchor + (corner - anchor).Rotated(ToRadians(degrees));
        }
        AddQuad(font_->GetPicture(), quad, glyph.rect, false);
        pen.x += Advance(c);
    }
}

void Graphics::WriteStringF(std::string_view text, float x, float y, Align align) { WriteLine(text, {x, y}, align, 0); }

void Graphics::WriteStringRotated(std::string_view text, float x, float y, float degrees) {
    WriteLine(text, {x, y}, Align::Center, degrees);
}

// Takes whole characters from the front until the next would pass maxWidth; an exact fit stays.
// With advances of 10 and a limit of 25, it keeps two characters and a width of 20.
Graphics::CroppedText Graphics::Crop(std::string_view text, int maxWidth) const {
    if (!font_) return {};
    size_t length = 0;
    float width = 0;
    for (; length < text.size() && width + Advance(text[length]) <= maxWidth; ++length) {
        if (font_->GetGlyph(text[length]).Exists()) width += Advance(text[length]);
    }
    return {text.substr(0, length), width};
}

void Graphics::WriteStringCroppedF(std::string_view text, float x, float y, int maxWidth) {
    WriteStringF(Crop(text, maxWidth).text, x, y);
}

void Graphics::WriteStringCropped(std::string_view text, int x, int y, int maxWidth) {
    WriteStringCroppedF(text, x, y, maxWidth);
}

// The cast drops the fraction, so 20.7 becomes 20.
int Graphics::CroppedStringWidth(std::string_view text, int maxWidth) const {
    return static_cast<int>(Crop(text, maxWidth).width);
}

void Graphics::WriteStringWordWrapped(std::string_view text, int x, int y, int width, Align align) {
    if (!font_) return;
    // Moves x to the point each line is aligned to: for a centred box at 10 with width 200, that
    // is 110.
    const int alignedX = x + static_cast<int>(ShareToTheLeft(align) * width);
    for (const std::string_view line : BreakLines(*font_, text, width, /*breakAtNewlines=*/true)) {
        WriteString(line, alignedX, y, align);
        y += font_->GetHeight();
    }
}

// Must break lines exactly as WriteStringWordWrapped does, or the height would not fit the drawn
// text. Three lines of height 14 give 42.
int Graphics::WordWrappedHeight(std::string_view text, int width) const {
    if (!font_) return 0;
    return static_cast<int>(BreakLines(*font_, text, width, /*breakAtNewlines=*/true).size()) * font_->GetHeight();
}

// Passes false for breakAtNewlines, unlike the two methods above, so do not derive a drawn height
// from this count.
int Graphics::WordWrappedLines(std::string_view text, int width) const {
    return font_ ? static_cast<int>(BreakLines(*font_, text, width, /*breakAtNewlines=*/false).size()) : 0;
}
