/*
 * Keeps a picture or a render target in a GL texture. A picture's constructor only stores the
 * future; its first Bind makes the texture, waits for the pixels and uploads them. A render target
 * gets its texture and framebuffer at once and has no future to wait for. The window is held
 * weakly, so a texture may outlive it and then makes no GL calls when destroyed.
 */
#include "engine/sdl/gl_texture.h"

#include "engine/log.h"
#include "engine/sdl/window.h"

namespace engine {

AnalysedPicture AnalysedPicture::Of(DecodedPixels pixels, Size size) {
    std::unique_ptr<const Coverage> coverage = pixels ? Coverage::Of(pixels.get(), size) : nullptr;
    return {std::move(pixels), std::move(coverage)};
}

GlTexture::GlTexture(const std::shared_ptr<Window>& window, std::string path, Size size, PendingPicture picture)
    : Texture(std::move(path), size), window_(window), pending_(std::move(picture)) {}

GlTexture::GlTexture(const std::shared_ptr<Window>& window, Size size) : Texture("", size), window_(window) {
    Allocate();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

GlTexture::~GlTexture() {
    const std::shared_ptr<Window> window = window_.lock();
    if (!window) return;  // The names went with the context.
    // Queued draws may still use this texture, so they go out before its name is deleted. A
    // picture's framebuffer_ is 0, which GL ignores.
    window->FlushPendingDraws();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

const GlTexture* GlTexture::From(const Texture* texture) {
    const auto* own = dynamic_cast<const GlTexture*>(texture);
    return own && !own->window_.expired() ? own : nullptr;
}

bool GlTexture::Bind() const {
    Allocate();  // Before waiting for the picture: fresh memory takes about as long as the decoding.
    glBindTexture(GL_TEXTURE_2D, name_);
    // get() leaves the future invalid, so later binds skip the upload and rely on damaged_.
    if (pending_.valid()) Upload(pending_.get());
    if (damaged_) return false;

    // Empty at first, so the first good bind sets a filter: GL's default one needs mipmaps, and
    // none are made here.
    if (appliedFilter_ != GetFilter()) {
        appliedFilter_ = GetFilter();
        const GLint filter = GetFilter() == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return true;
}

void GlTexture::Allocate() const {
    if (name_ != 0) return;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL ES 2 samples sizes that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void GlTexture::Upload(AnalysedPicture picture) const {
    damaged_ = !picture.pixels;
    if (damaged_) return Log("The picture {} is damaged", Path());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.get());
    coverage_ = std::move(picture.coverage);
}

}  // namespace engine
