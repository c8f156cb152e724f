#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/geometry.h"

namespace engine {

enum class Filter { Linear, Nearest };

// A picture that triangles can be drawn with, clamped at its edges. A loaded picture has its top row at v = 0; a
// render target has its bottom row there. A texture may outlive the engine, but then draws nothing.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Path() const { return path_; }  // The full path; empty for a render target.
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }

    Filter GetFilter() const { return filter_; }
    void SetFilter(Filter filter) { filter_ = filter; }

protected:
    Texture(std::string path, Size size) : path_(std::move(path)), size_(size) {}

private:
    std::string path_;
    Size size_;
    Filter filter_ = Filter::Linear;
};

// The PNG or JPEG file's texture, shared by all who load that path. Null when it cannot be read.
std::shared_ptr<Texture> LoadTexture(std::string_view path);

// Takes a texture out of the cache: its holders keep drawing with it, and the next load reads the file afresh.
void UncacheTexture(const Texture& texture);

// An RGBA texture for Renderer::BeginTarget, at first transparent. Null for an impossible size.
std::shared_ptr<Texture> CreateRenderTarget(Size size);

}  // namespace engine
