/*
 * Loads pictures through the current engine's cache, keyed by full path, and makes render targets,
 * which are not put in it. Without a current engine, loading and creating give null and uncaching
 * does nothing.
 */
#include "engine/texture.h"

#include "engine/engine.h"
#include "engine/files.h"

namespace engine {
namespace {

std::shared_ptr<Texture> ReadTexture(GraphicsDevice& device, const std::string& fullPath) {
    std::optional<Bytes> file = ReadFile(fullPath);
    // The size is read before the file's bytes are moved to the device. An unreadable file or size
    // ends in null.
    const std::optional<Size> size = file ? ReadPictureSize(*file) : std::nullopt;
    return size ? device.CreateTexture(fullPath, *size, std::move(*file)) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;

    const std::string fullPath = FullPath(path);
    Engine::TextureCache& cache = engine->GetTextures();
    if (const auto cached = cache.find(fullPath); cached != cache.end()) return cached->second;

    std::shared_ptr<Texture> texture = ReadTexture(engine->GetGraphics(), fullPath);
    // A failure is not cached, so the next load of the path tries the file again.
    if (texture) cache.emplace(fullPath, texture);
    return texture;
}

void UncacheTexture(const Texture& texture) {
    Engine* engine = Engine::Current();
    if (!engine) return;

    // The path may have been loaded afresh since, and that texture is not ours to remove.
    Engine::TextureCache& cache = engine->GetTextures();
    const auto cached = cache.find(texture.Path());
    if (cached != cache.end() && cached->second.get() == &texture) cache.erase(cached);
}

std::shared_ptr<Texture> CreateRenderTarget(Size size) {
    Engine* engine = Engine::Current();
    return engine && IsValidPictureSize(size) ? engine->GetGraphics().CreateRenderTarget(size) : nullptr;
}

}  // namespace engine
