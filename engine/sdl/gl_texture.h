#pragma once

#include <GLES2/gl2.h>

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/coverage.h"
#include "engine/sdl/picture_codec.h"
#include "engine/texture.h"

namespace engine {

class Window;

// Decoded pixels, and where they are transparent or opaque.
struct AnalysedPicture {
    DecodedPixels pixels;
    std::unique_ptr<const Coverage> coverage;

    // Leaves out the coverage of a damaged picture.
    static AnalysedPicture Of(DecodedPixels pixels, Size size);
};

// A texture in a window's GL context. Its pixels may still be on their way: they are uploaded when first needed.
class GlTexture : public Texture {
public:
    using PendingPicture = std::future<AnalysedPicture>;

    GlTexture(const std::shared_ptr<Window>& window, std::string path, Size size, PendingPicture picture);

    // A render target, whose framebuffer is left bound.
    GlTexture(const std::shared_ptr<Window>& window, Size size);

    ~GlTexture() override;

    // Null for a texture that is left over from an earlier run of the engine.
    static const GlTexture* From(const Texture* texture);

    // False when the file turned out to be damaged.
    bool Bind() const;
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint Name() const { return name_; }

    // Null for a render target, whose pixels change, and until the picture has been bound.
    const Coverage* GetCoverage() const { return coverage_.get(); }

private:
    void Allocate() const;
    void Upload(AnalysedPicture picture) const;

    std::weak_ptr<Window> window_;
    GLuint framebuffer_ = 0;
    mutable GLuint name_ = 0;
    mutable bool damaged_ = false;
    mutable PendingPicture pending_;
    mutable std::unique_ptr<const Coverage> coverage_;
    mutable std::optional<Filter> appliedFilter_;
};

}  // namespace engine
