/*
 * A back end without window or speakers, which notes what it is asked to do. Its platform,
 * graphics and audio devices write to one Recording that the caller owns, where draws and sounds
 * can be inspected. The enabled flag governs the listing of draws and sounds, while opened
 * addresses are noted regardless.
 */
#include "engine/headless/headless.h"

#include <algorithm>
#include <utility>

#include "engine/texture.h"

namespace engine {
namespace {

// Notes the addresses, and keeps a clipboard of its own.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(Recording& recording) : recording_(recording) {}

    bool OpenAddress(const std::string& address) override {
        recording_.openedAddresses.push_back(address);
        return true;
    }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

private:
    Recording& recording_;
    std::string clipboard_;
};

// A texture with a size and no pixels.
class HeadlessTexture : public Texture {
public:
    HeadlessTexture(std::string path, Size size) : Texture(std::move(path), size) {}
};

// Lists the draws of the latest frame.
class HeadlessGraphics : public GraphicsDevice {
public:
    HeadlessGraphics(Size windowSize, Recording& recording) : windowSize_(windowSize), recording_(recording) {}

    Size WindowSize() const override { return windowSize_; }

    // The file's bytes are ignored, so even ones that could not be decoded give a texture of the
    // size asked for.
    std::shared_ptr<Texture> CreateTexture(const std::string& path, Size size, Bytes /*file*/) override {
        return std::make_shared<HeadlessTexture>(path, size);
    }
    // The empty path means that a draw from a render target is listed like one without a texture.
    std::shared_ptr<Texture> CreateRenderTarget(Size size) override { return CreateTexture("", size, {}); }

    void BeginFrame() override { recording_.draws.clear(); }
    void Clear(const Texture* /*target*/, Color /*color*/) override {}
    // Draw does not check the flag itself, so a caller has to ask here first for it to have
    // effect.
    bool WantsDraws(const Texture* /*target*/) const override { return recording_.enabled; }

    void Draw(const RenderState& state, const Texture* texture, std::span<const Vertex> vertices) override {
        recording_.draws.push_back({texture ? texture->Path() : "", {vertices.begin(), vertices.end()}, state});
    }

    // The picture has the size of the target, or of the window when target is null, and shows
    // nothing of what was drawn.
    Picture ReadPixels(const Texture* target) override {
        return Picture::Filled(target ? Size{target->Width(), target->Height()} : windowSize_, {});
    }

private:
    Size windowSize_;
    Recording& recording_;
};

// Lists the sounds, whether or not their files exist.
class HeadlessAudio : public AudioDevice {
public:
    explicit HeadlessAudio(Recording& recording) : recording_(recording) {}

    void StartEffect(AudioId id, const std::string& path, float volume) override {
        if (recording_.enabled) recording_.sounds.push_back({.id = id, .path = path, .volume = volume});
    }

    void StartMusic(AudioId id, const std::string& path, bool loop, float volume) override {
        if (recording_.enabled) recording_.sounds.push_back({id, path, /*isMusic=*/true, loop, volume});
    }

    // No sound really plays, so none runs out with time: music lasts until Stop, and anything else
    // counts as ended at once. So does an unknown id, such as that of music started while
    // recording was disabled.
    bool HasEnded(AudioId id) override {
        const SoundRecord* sound = FindLive(id);
        return !sound || !sound->isMusic;
    }

    void Stop(AudioId id) override {
        // The record stays in the list, but FindLive passes over it from now on, so a later
        // SetPaused or SetVolume cannot revive or change it.
        if (SoundRecord* sound = FindLive(id)) sound->state = SoundState::Stopped;
    }

    void SetPaused(AudioId id, bool paused) override {
        if (SoundRecord* sound = FindLive(id)) sound->state = paused ? SoundState::Paused : SoundState::Playing;
    }

    void SetVolume(AudioId id, float volume) override {
        if (SoundRecord* sound = FindLive(id)) sound->volume = volume;
    }

private:
    SoundRecord* FindLive(AudioId id) {
        // The binary search needs the sounds in rising order of id. Starting a sound only appends,
        // so ids must be handed out in that order. With 3, 5 and 8 listed, a search for 6 lands on
        // 8, and the comparison of ids rejects it.
        const auto found = std::ranges::lower_bound(recording_.sounds, id, {}, &SoundRecord::id);
        const bool live = found != recording_.sounds.end() && found->id == id && found->state != SoundState::Stopped;
        return live ? &*found : nullptr;
    }

    Recording& recording_;
};

}  // namespace

// The devices keep a reference to the recording, so it must outlive the back end.
Backend CreateHeadlessBackend(Size windowSize, Recording& recording) {
    return {std::make_unique<HeadlessPlatform>(recording), std::make_unique<HeadlessGraphics>(windowSize, recording),
            std::make_unique<HeadlessAudio>(recording)};
}

}  // namespace engine
