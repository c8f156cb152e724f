/*
 * Paints the backdrop in two layers, both driven by one eased amount: first the veil over the
 * whole board, then a cloud from each side. The veil's colour is shared state and stays set for
 * later draws until it is reset.
 */
#include "framework/widgets/clouds.h"

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/graphics/shared_handles.h"
#include "framework/scene/board.h"

namespace {

constexpr int kHalfOpaque = 128;
constexpr float kCloudStretch = 2;

constexpr Color kSkyBlue{174, 241, 255};

Color sVeilColor = kSkyBlue;

float CloudWidth(const PCImage* cloud) { return cloud ? kCloudStretch * cloud->GetWidth() : 0; }

void DrawCloud(Graphics* g, const PCImage* cloud, float left) {
    // A height of 0 would divide by zero below.
    if (!cloud || cloud->GetHeight() == 0) return;
    g->DrawImageScaledTLF(cloud, left, 0, kCloudStretch, static_cast<float>(Board::GetHeight()) / cloud->GetHeight());
}

}  // namespace

void Clouds::SetFadeColor(int r, int g, int b, int /*alpha*/) { sVeilColor = {r, g, b}; }

void Clouds::ResetFadeColor() { sVeilColor = kSkyBlue; }

void Clouds::Draw(Graphics* g, float amount) {
    if (amount <= 0) return;
    const float shown = QuadraticBezierCurve1D::zeroToOne(amount);
    // Half way, the alpha is 64.
    g->SetColor(sVeilColor.WithAlpha(static_cast<int>(shown * kHalfOpaque)));
    g->FillRect(0, 0, Board::GetWidth(), Board::GetHeight());

    g->SetColorizeImages(true);
    g->SetColor(kWhite.WithAlpha(kHalfOpaque));
    // A 200-pixel image is drawn 400 wide, so its left edge runs from -400 to 0.
    DrawCloud(g, IMAGE__FADE_CLOUD_LEFT, (shown - 1) * CloudWidth(IMAGE__FADE_CLOUD_LEFT));
    DrawCloud(g, IMAGE__FADE_CLOUD_RIGHT, Board::GetWidth() - shown * CloudWidth(IMAGE__FADE_CLOUD_RIGHT));
    g->SetColorizeImages(false);
}
