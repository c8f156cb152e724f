/*
 * Draws what dialogs are built from: atlas pieces, a progress bar, single lines and wrapped
 * paragraphs, all in the coordinates of the Graphics at hand. Both kinds of text pass through
 * Drawable first, so that what is measured is what is drawn.
 */
#include "desktop/stand_ins/dialogs/canvas.h"

#include <algorithm>

#include "framework/graphics/draw_scopes.h"
#include "framework/util/strings.h"

namespace desktop {
namespace {

constexpr int kParagraphWidth = 510;
constexpr float kParagraphScale = 0.9f;
// From the top of a line to the middle of its capitals.
constexpr float kHeadlineMiddle = 16;
constexpr float kTextMiddle = 13;

// The fonts hold Latin-1. Any other character shows as a question mark, so that the player sees it was typed.
std::string Drawable(std::string_view utf8) {
    std::string text;
    // A zero character ends the loop. U+00E9 becomes the single byte 0xE9, and U+20AC becomes a
    // question mark.
    while (const char32_t character = readNextChar(utf8))
        text += character <= 0xFF ? static_cast<char>(character) : '?';
    return text;
}

}  // namespace

void Canvas::Piece(std::string_view name, Point center, float scaleX, float scaleY) {
    g_->DrawImageScaledF(art_.atlas.Piece(name), center.x, center.y, scaleX, scaleY);
}

void Canvas::ProgressBar(Point center, float share) {
    Piece("bar_track", center);
    const PCImage* fill = art_.atlas.Piece("bar_fill");
    const Point size{static_cast<float>(fill->GetWidth()), static_cast<float>(fill->GetHeight())};
    const Point corner = center - size / 2;
    // The fill is cropped, not squeezed: at a share of 0.25 a fill 200 wide shows its left 50.
    // Shares above 1 count as full.
    g_->DrawImageF(fill, corner.x, corner.y, {0, 0, size.x * std::min(share, 1.0f), size.y});
}

float Canvas::Line(std::string_view text, Point at, const Lettering& lettering) {
    ImageFont& font = lettering.headline ? art_.headlineFont : art_.textFont;
    const std::string letters = Drawable(text);
    const auto width = static_cast<float>(font.StringWidth(letters));
    const float scale = std::min(lettering.scale, lettering.maxWidth / std::max(width, 1.0f));
    const ScopedFont scopedFont(g_, &font, scale);
    const ScopedColor color(g_, lettering.color);
    // The offset shrinks with the letters: a headline at scale 0.5 starts 8 above the point, not
    // 16.
    g_->WriteStringF(letters, at.x, at.y - scale * (lettering.headline ? kHeadlineMiddle : kTextMiddle),
                     lettering.align);
    return width * scale;
}

void Canvas::Paragraph(std::string_view text, Point center) {
    const std::string letters = Drawable(text);
    const ScopedFont font(g_, &art_.textFont, kParagraphScale);
    const int top = static_cast<int>(center.y) - g_->WordWrappedHeight(letters, kParagraphWidth) / 2;
    g_->WriteStringWordWrapped(letters, static_cast<int>(center.x) - kParagraphWidth / 2, top, kParagraphWidth,
                               Align::Center);
}

}  // namespace desktop
