// The drawing context's state. Its image draws are in graphics_images.cpp, its text in graphics_text.cpp.

#include "framework/graphics/graphics.h"

#include <cmath>

#include "engine/application.h"
#include "engine/renderer.h"
#include "framework/graphics/pc_image.h"
#include "framework/graphics/texture_drawing.h"

namespace {

// There is one renderer, so all contexts share what stands between them and it.
QuadBatch gBatch;
// Pairs each PushMatrix with one PopMatrix, even when different contexts set and reset the scale.
bool gScalePushed = false;

engine::Blend BlendFor(DrawMode mode) {
    switch (mode) {
        case DrawMode::Additive: return engine::Blend::Additive;
        case DrawMode::Erase: return engine::Blend::Erase;
        case DrawMode::Normal: break;
    }
    return engine::Blend::Normal;
}

int RealHeight() { return engine::WindowSize().height; }

}  // namespace

// Creating a context also touches the shared renderer: ResetDraw flushes waiting quads, lifts the
// scissor and pops a pushed scale.
Graphics::Graphics(int width, int height) : width_(width), height_(height) { ResetDraw(); }

Graphics::Graphics(const PCImage* target) : Graphics(target->GetRealWidth(), target->GetRealHeight()) {
    invertY_ = true;
}

void Graphics::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

Rect Graphics::GetRect(int x, int y, int w, int h) const {
    const Point corner = Scaled(x, y);
    const Point size = Scaled(w, h);
    return {corner.x, corner.y, size.x, size.y};
}

// The translation is already in scaled units, so it is added after scaling. With a coordinate
// scale of 2 and a translation of 10, x = 5 lands at 20.
Point Graphics::ToOutput(float x, float y) const {
    const Point moved = Scaled(x, y) + state_.translation;
    return {moved.x, OutputY(moved.y)};
}

// With inverted y the top edge is the larger y, so the height is taken off to reach the quad's
// lower corner. On a height of 600, a quad at y = 100 that is 50 high starts at 450.
Quad Graphics::PlaceQuad(float x, float y, float width, float height) const {
    return MakeQuad(ToOutput(x, y) - Point{0, invertY_ ? height : 0}, width, height);
}

void Graphics::SetDrawMode(DrawMode mode) {
    if (mode == state_.mode) return;
    // Waiting quads were added under the old mode and must be drawn before the blend changes.
    FlushQuads();
    // Later drawing must not fill in the alpha that was erased.
    if (state_.mode == DrawMode::Erase) engine::renderer().SetColorMask({.alpha = false});
    state_.mode = mode;
    engine::renderer().SetBlend(BlendFor(mode));
}

void Graphics::Translate(float dx, float dy) { state_.translation += Scaled(dx, dy); }

void Graphics::SetScale(float sx, float sy, float cx, float cy) {
    ResetScale();
    // A scale of 1 still pushes a matrix, so HasScale can be false while gScalePushed is true.
    hasScale_ = sx != 1 || sy != 1;
    gScalePushed = true;

    // Moving the centre to the origin and back keeps it fixed: about 100 with a scale of 2, a
    // point at 110 goes to 120.
    Point center = Scaled(cx, cy);
    center.y = OutputY(center.y);
    engine::Renderer& renderer = engine::renderer();
    renderer.PushMatrix();
    renderer.Translate(center.x, center.y);
    renderer.Scale(sx, sy);
    renderer.Translate(-center.x, -center.y);
}

void Graphics::ResetScale() {
    // The flush comes before the pop, since the waiting quads belong under the matrix that is
    // about to go.
    FlushQuads();
    if (gScalePushed) engine::renderer().PopMatrix();
    gScalePushed = false;
    hasScale_ = false;
}

void Graphics::SetClipRect(int x, int y, int w, int h) {
    state_.clipped = true;
    // The scissor box is measured from the bottom of the window. In a window 600 high at display
    // scale 1, y = 100 and h = 50 give a box from 450 to 500.
    state_.clip = {ToScreenX(x), static_cast<int>(RealHeight() - displayScale_.y * (y + h)), ToScreenX(w),
                   ToScreenY(h)};
    ApplyClip();
}

void Graphics::FlipClipRect() {
    FlushQuads();
    if (!state_.clipped) return;
    const engine::Box& clip = state_.clip;
    const int top = clip.y + clip.height;
    // Only the scissor changes. state_.clip keeps the original rectangle, which the next ApplyClip
    // puts back.
    engine::renderer().SetScissor(engine::Box{clip.x, top, clip.width, RealHeight() - top});
}

void Graphics::ClearClipRect() {
    state_.clipped = false;
    ApplyClip();
}

void Graphics::SetClipRectScreen(int x, int y, int w, int h) {
    // Not recorded in state_, so the next ApplyClip replaces it.
    engine::renderer().SetScissor(engine::Box{x, RealHeight() - y - h, w, h});
}

void Graphics::ApplyClip() {
    FlushQuads();
    engine::renderer().SetScissor(state_.clipped ? std::optional(state_.clip) : std::nullopt);
}

void Graphics::PushState() { savedStates_.push_back(state_); }

void Graphics::PopState() {
    if (savedStates_.empty()) return;
    // Restore works on a reference into the stack, so the entry is removed only afterwards.
    Restore(savedStates_.back());
    savedStates_.pop_back();
}

void Graphics::ResetDraw() {
    Restore({});
    ResetScale();
}

void Graphics::Restore(const State& state) {
    // This must precede the assignment: SetDrawMode compares with the old state_.mode and would
    // otherwise return early, leaving the old blend set. ApplyClip in turn needs the new state.
    SetDrawMode(state.mode);
    state_ = state;
    ApplyClip();
}

void Graphics::AddQuad(const PCImage* image, const Quad& quad, const Rect& source, bool flipped) {
    // The tint is fixed here, so a later SetColor does not change quads already waiting.
    if (image && image->IsValid()) gBatch.Add(image->GetTexture(), quad, source, QuadColor(), flipped);
}

void Graphics::FlushQuads() { gBatch.Flush(); }

void Graphics::ClearQuads() { gBatch.Clear(); }

void Graphics::FillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // The rectangle bypasses the batch, so earlier images are drawn first to stay beneath it.
    FlushQuads();
    const Rect area = GetRect(x, y, w, h);
    // Both the corner and its sum with the translation are cut to whole units: 10.7 moved by 0.6
    // gives 10.
    const float left = std::trunc(state_.translation.x + std::trunc(area.x));
    const float top = std::trunc(state_.translation.y + std::trunc(area.y));
    const float height = std::trunc(area.height);
    // The lower y edge of the output: with inverted y, a height_ of 600, top 100 and height 50
    // give 450.
    const float bottom = invertY_ ? height_ - (top + height) : top;
    engine::renderer().DrawSolidRect({left, bottom}, {left + std::trunc(area.width), bottom + height},
                                     ToEngineColor(state_.color));
}
