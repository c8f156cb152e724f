/*
 * Stores draws as closures and later runs them against a temporary Graphics that is bound to the
 * target image. Cels and text are resolved here while recording, and EndDraw then replays the list
 * in the order it was recorded.
 */
#include "framework/graphics/buffered_graphics.h"

#include <string>

#include "engine/renderer.h"
#include "framework/graphics/pc_image.h"

BufferedGraphics::BufferedGraphics(PCImage* target)
    : target_(target), width_(target->GetWidth()), height_(target->GetHeight()) {}

void BufferedGraphics::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void BufferedGraphics::DrawImageCelF(const PCImage* image, float x, float y, int cel) {
    // The cel is looked up now, so changing the image's grid later does not alter a recorded draw.
    if (image) DrawImageF(image, x, y, image->WithoutPadding(image->GetCelRect(cel)));
}

void BufferedGraphics::DrawImageCelF(const PCImage* image, float x, float y, int col, int row) {
    if (image) DrawImageF(image, x, y, image->WithoutPadding(image->GetCelRect(col, row)));
}

void BufferedGraphics::WriteStringF(std::string_view text, float x, float y, Align align) {
    // The text is copied because the caller's view may be gone by the replay, and the font is the
    // one selected now.
    commands_.push_back([font = font_, copy = std::string(text), x, y, align](Graphics& g) {
        g.SetFont(font);
        g.WriteStringF(copy, x, y, align);
    });
}

void BufferedGraphics::EndDraw() {
    if (!target_->IsHomeMade() || !target_->GetTexture()) return;
    Graphics g(width_, height_);  // Made first, as it flushes the quads that are meant for the screen.
    g.SetInvertY(true);

    engine::Renderer& renderer = engine::renderer();
    renderer.BeginTarget(*target_->GetTexture());
    renderer.Clear({0, 0, 0, 0});
    Render(g);
    renderer.EndTarget();
}

void BufferedGraphics::Render(Graphics& g) const {
    engine::renderer().SetBlend(engine::Blend::Composite);
    for (const BufferedCmd& command : commands_) command(g);
    // The last quads must go out while the target is still bound and the composite blend is still
    // set.
    g.FlushQuads();
    engine::renderer().SetBlend(engine::Blend::Normal);
}
