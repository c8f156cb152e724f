/*
 * Answers where a layout's elements are and how large their pictures are, and draws them plain or
 * scaled about their centres. Size and Center build on the element's picture, and the scaled
 * DrawElement builds on Center. The free functions draw headlines, the menu background and the
 * pointing hand, and keep no state: the caller advances the angles.
 */
#include "game/screens/common/screen_layout.h"

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/board.h"
#include "game/assets/menu_assets.h"

PCImage** ScreenLayout::Handle(std::string_view name) const {
    return Piece(name) ? FindImageInfoWithName(name) : nullptr;
}

IntPoint ScreenLayout::Position(std::string_view element) const {
    const LayoutElement& found = Element(element);
    return {found.x, found.y};
}

IntPoint ScreenLayout::Size(std::string_view element) const {
    const PCImage* image = Element(element).Image();
    // An element without a picture has no size, so Center then returns its corner.
    return image ? IntPoint{image->GetWidth(), image->GetHeight()} : IntPoint{};
}

IntPoint ScreenLayout::Center(std::string_view element) const {
    const IntPoint corner = Position(element);
    const IntPoint size = Size(element);
    return {corner.x + size.x / 2, corner.y + size.y / 2};
}

void ScreenLayout::DrawElement(Graphics* g, std::string_view element) const {
    const LayoutElement& found = Element(element);
    g->DrawImage(found.Image(), found.x, found.y);
}

void ScreenLayout::DrawElement(Graphics* g, std::string_view element, Point scale) const {
    const IntPoint center = Center(element);
    g->DrawImageScaledF(Element(element).Image(), center.x, center.y, scale.x, scale.y);
}

// The two sides move a quarter turn apart: at a depth of 0.03, angle 0 gives 1.03 by 1 and a
// quarter turn gives 1 by 0.97.
Point Breathing(float angle, float depth) { return {1 + depth * std::cos(angle), 1 - depth * std::sin(angle)}; }

void DrawBreathing(Graphics* g, const PCImage* image, Point corner, Point scale) {
    g->DrawImageScaledF(image, corner.x + image->GetWidth() / 2.0f, corner.y + image->GetHeight() / 2.0f, scale.x,
                        scale.y);
}

void DrawMenuBackground(Graphics* g) {
    const int spare = Board::mHeight - IMAGE__BG->GetHeight();
    if (spare < 0) {
        // A background 1100 high on a 960 high screen starts at -70 and loses 70 at each end.
        g->DrawImage(IMAGE__BG, 0, spare / 2);
    } else {
        g->DrawBackgroundImage(IMAGE__BG);
    }
}

void DrawPointingHand(Graphics* g, Point tip, float phase, float degrees) {
    constexpr Point kFingertip{-54, -46};  // From the centre of the picture.
    // The absolute value makes two pulses in each turn of the phase, from 1.25 at phase 0 down to
    // 1 at a quarter turn.
    const float scale = 1 + 0.25f * std::abs(std::sin(phase + kPi / 2));
    g->DrawImageRotatedAndScaledF(IMAGE__PERM_HAND, tip.x, tip.y, degrees, scale, scale, kFingertip.x, kFingertip.y);
}
