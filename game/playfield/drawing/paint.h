#pragma once

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/phase.h"

// Shorthands for the play field's drawing, where most opacities come from a fade or a sine.

// Adds what its block draws to the picture as coloured light.
class ScopedGlow {
public:
    [[nodiscard]] ScopedGlow(Graphics* g, Color color) : tint_(g, color), mode_(g, DrawMode::Additive) {}

private:
    ScopedTint tint_;
    ScopedDrawMode mode_;
};

inline void DrawAt(Graphics* g, const PCImage* image, Point topLeft, int cel = 0) {
    g->DrawImageCelF(image, topLeft.x, topLeft.y, cel);
}

inline void DrawTinted(Graphics* g, const PCImage* image, Point topLeft, Color color) {
    const ScopedTint tint(g, color);
    DrawAt(g, image, topLeft);
}

inline void DrawGlowing(Graphics* g, const PCImage* image, Point topLeft, Color color) {
    const ScopedGlow glow(g, color);
    DrawAt(g, image, topLeft);
}

inline void DrawCentered(Graphics* g, const PCImage* image, Point center, Point scale = {1, 1}, int cel = 0) {
    if (image) g->DrawImageScaledF(image, center.x, center.y, scale.x, scale.y, image->GetCelRect(cel));
}
