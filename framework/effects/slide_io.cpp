/*
 * Turns the effect's parameter into a scale and a slide. Apply either scales about the pivot or
 * shifts the drawing first and then scales about the middle of the screen.
 */
#include "framework/effects/slide_io.h"

#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"

void SlideIO::DrawFade(Graphics* g) const {
    if (fadeColor_.a == 0) return;
    g->SetColor(fadeColor_.WithAlpha(static_cast<int>(param_ * fadeColor_.a)));
    g->FillRect(0, 0, Board::GetWidth(), Board::GetHeight());
}

void SlideIO::Apply(Graphics* g, float factor) const {
    const float scale = GetScale(factor);
    if (pivot_) {
        g->SetScale(scale, scale, pivot_->x, pivot_->y);
        return;
    }
    const Point slide = SlideOffset();
    g->Translate(slide.x, slide.y);
    g->SetScale(scale, scale, Board::GetWidth() / 2, Board::GetHeight() / 2);
}

Point SlideIO::SlideOffset() const {
    // Squaring drops the sign of the curve's x, so the direction alone picks the side: an x of
    // -0.5 gives a quarter of a screen.
    const float screens = curve_.x(param_) * curve_.x(param_);
    switch (direction_) {
        case SlideDirection::Up: return {0, -screens * Board::GetHeight()};
        case SlideDirection::Down: return {0, screens * Board::GetHeight()};
        case SlideDirection::Left: return {-screens * Board::GetWidth(), 0};
        case SlideDirection::Right: return {screens * Board::GetWidth(), 0};
    }
    return {};
}
