/*
 * Sets the scale and opacity for dialogs and screens from the linear parameter, one by a swinging
 * spline, the other by a cubic zoom.
 */
#include "framework/effects/zoom_effects.h"

#include "framework/curves/spline.h"
#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"

namespace {

// A damped swing, as the difference from the full size.
constexpr Point kSwing[] = {{-0.9f, -0.9f}, {0.25f, 0.25f}, {-0.05f, -0.05f}, {0.025f, 0.025f}, {0, 0}};
constexpr float kSwingTension = 0.2f;

}  // namespace

DialogScaleIO::DialogScaleIO(float baseScale)
    : DialogScaleIO(Board::GetWidth() / 2, Board::GetHeight() / 2, baseScale) {}

void DialogScaleIO::Apply(Graphics* g, float factor) const {
    // Five points make four spans, so a param_ of 0.5, squared to 0.25, lands exactly on the
    // second point: 1.25 times the base size.
    const Point swing = ccurveEvaluate(kSwing, param_ * param_, /*closed=*/false, kSwingTension);
    const float base = baseScale_ * factor;
    g->SetScale(base * (1 + swing.x), base * (1 + swing.y), centre_.x, centre_.y);
    FadeColor(g, param_);
}

void FadeZoomIO::Apply(Graphics* g, float factor) const {
    FadeColor(g, param_);
    const float scale = ZoomScale(zoom_) * factor;
    g->SetScale(scale, scale, Board::GetWidth() / 2, Board::GetHeight() / 2);
}
