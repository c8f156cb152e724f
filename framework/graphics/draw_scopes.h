#pragma once

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"

// The base of the scopes below, each of which changes one piece of drawing state until the end of its block:
//
//     const ScopedTint tint(g, kWhite.WithAlpha(alpha));
//     const ScopedDrawMode glow(g, DrawMode::Additive);
//     g->DrawImageCenteredF(star, x, y);
class DrawScope {
public:
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

protected:
    explicit DrawScope(Graphics* g) : g_(g) {}
    ~DrawScope() = default;

    Graphics* const g_;
};

// Sets the colour of text and rectangles, then puts the old one back.
class ScopedColor : DrawScope {
public:
    [[nodiscard]] ScopedColor(Graphics* g, Color color) : DrawScope(g), old_(g->GetColor()) { g->SetColor(color); }
    ~ScopedColor() { g_->SetColor(old_); }

private:
    Color old_;
};

// Sets the colour and colourises images with it, then puts both settings back.
class ScopedTint : DrawScope {
public:
    [[nodiscard]] ScopedTint(Graphics* g, Color color) : DrawScope(g), color_(g, color), old_(g->GetColorizeImages()) {
        g->SetColorizeImages(true);
    }
    ~ScopedTint() { g_->SetColorizeImages(old_); }

private:
    ScopedColor color_;
    bool old_;
};

// Sets the draw mode, then puts the old one back.
class ScopedDrawMode : DrawScope {
public:
    [[nodiscard]] ScopedDrawMode(Graphics* g, DrawMode mode) : DrawScope(g), old_(g->GetDrawMode()) {
        g->SetDrawMode(mode);
    }
    ~ScopedDrawMode() { g_->SetDrawMode(old_); }

private:
    DrawMode old_;
};

// Moves the drawing, then moves it back.
class ScopedTranslate : DrawScope {
public:
    [[nodiscard]] ScopedTranslate(Graphics* g, float dx, float dy) : DrawScope(g), dx_(dx), dy_(dy) {
        g->Translate(dx, dy);
    }
    ~ScopedTranslate() { g_->Translate(-dx_, -dy_); }

private:
    float dx_;
    float dy_;
};

// Scales about a point, then leaves the drawing unscaled: scales do not nest.
class ScopedScale : DrawScope {
public:
    [[nodiscard]] ScopedScale(Graphics* g, float sx, float sy, float cx, float cy) : DrawScope(g) {
        g->SetScale(sx, sy, cx, cy);
    }
    ~ScopedScale() { g_->ResetScale(); }
};

// Clips to a rectangle, then leaves the drawing unclipped: clips do not nest.
class ScopedClip : DrawScope {
public:
    [[nodiscard]] ScopedClip(Graphics* g, int x, int y, int w, int h) : DrawScope(g) { g->SetClipRect(x, y, w, h); }
    ~ScopedClip() { g_->ClearClipRect(); }
};

// Puts back whatever the block does to the colour, colourising, draw mode, translation and clip.
class ScopedState : DrawScope {
public:
    [[nodiscard]] explicit ScopedState(Graphics* g) : DrawScope(g) { g->PushState(); }
    ~ScopedState() { g_->PopState(); }
};

// Selects a font at a multiple of its usual size, then gives the font its size back. The font stays selected.
class ScopedFont : DrawScope {
public:
    [[nodiscard]] ScopedFont(Graphics* g, ImageFont* font, float scale) : DrawScope(g), font_(font) {
        g->SetFont(font);
        if (font_) font_->SetTemporaryScale(scale);
    }
    ~ScopedFont() {
        if (font_) font_->RestoreScale();
    }

private:
    ImageFont* font_;
};
