#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/bytes.h"
#include "engine/picture.h"
#include "engine/renderer.h"

// What a back end provides. The rules (caching, matrices, ids, pausing, the lifecycle) live above these interfaces,
// so that they are the same with a window and without one.
namespace engine {

// The desktop around the game.
class Platform {
public:
    virtual ~Platform() = default;

    virtual bool OpenAddress(const std::string& address) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

// Makes textures and turns triangles into pixels. A null target is the window.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual Size WindowSize() const = 0;
    virtual std::shared_ptr<Texture> CreateTexture(const std::string& path, Size size, Bytes file) = 0;
    virtual std::shared_ptr<Texture> CreateRenderTarget(Size size) = 0;

    virtual void BeginFrame() = 0;
    virtual void Clear(const Texture* target, Color color) = 0;
    virtual bool WantsDraws(const Texture* target) const = 0;  // False when they would be thrown away.
    virtual void Draw(const RenderState& state, const Texture* texture, std::span<const Vertex> vertices) = 0;
    virtual Picture ReadPixels(const Texture* target) = 0;
    virtual void Finish() {}  // Waits until all that was drawn has become pixels.

    // While this is off, nobody will look at the window, and the device may skip what is drawn to it.
    virtual void SetWindowWatched(bool /*watched*/) {}
};

// Plays files by their full paths, under ids that the caller chooses. It ignores an id that it is not playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Preload(const std::string& /*path*/) {}
    virtual void Unload(const std::string& /*path*/) {}
    virtual void StartEffect(AudioId id, const std::string& path, float volume) = 0;
    virtual void StartMusic(AudioId id, const std::string& path, bool loop, float volume) = 0;

    virtual bool HasEnded(AudioId id) = 0;
    virtual void Stop(AudioId id) = 0;
    virtual void SetPaused(AudioId id, bool paused) = 0;
    virtual void SetVolume(AudioId id, float volume) = 0;
};

struct Backend {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<GraphicsDevice> graphics;
    std::unique_ptr<AudioDevice> audio;
};

}  // namespace engine
