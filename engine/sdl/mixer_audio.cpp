/*
 * Plays effects and one music track through SDL_mixer, or swaps in a silent device when the sound
 * device cannot be opened. Callers know a sound by its id: the music's id is kept on its own, an
 * effect's in the slot of the channel that plays it. Later calls look the id up in both places,
 * and do nothing if it is in neither. Volumes are halved on the way into the mixer, and the
 * finished mix is doubled again with its peaks rounded.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/log.h"
#include "engine/sdl/effect_bank.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms.
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr float kHeadroom = 2;  // The mixer clips as it adds, so it works this much quieter than what is heard.

// Full volume becomes 64 of the mixer's 128 steps, and 0.5 becomes 32.
int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME / kHeadroom));
}

// Gives the headroom back, and rounds off the peaks of the moments when a whole field pops at once.
void AmplifyMix(void* /*context*/, Uint8* stream, int bytes) {
    // Levels up to the knee, about 22,937, are simply doubled. Above it tanh squeezes the excess
    // into the room left, so the result stays within 0.98 of the 16-bit range and the cast cannot
    // overflow. A sample of 16,000 doubles to 32,000 and comes out near 29,900.
    constexpr float kKnee = 0.7f * SDL_MAX_SINT16;
    constexpr float kRoomAboveKnee = 0.28f * SDL_MAX_SINT16;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        float level = std::abs(sample * kHeadroom);
        if (level > kKnee) level = kKnee + kRoomAboveKnee * std::tanh((level - kKnee) / kRoomAboveKnee);
        sample = static_cast<Sint16>(sample < 0 ? -level : level);
    }
}

// Stands in where there is no sound device.
class Silence : public AudioDevice {
public:
    void StartEffect(AudioId, const std::string&, float) override {}
    void StartMusic(AudioId, const std::string&, bool, float) override {}
    // True at once, so that waiting for a sound to end does not take forever.
    bool HasEnded(AudioId) override { return true; }
    void Stop(AudioId) override {}
    void SetPaused(AudioId, bool) override {}
    void SetVolume(AudioId, float) override {}
};

// Keeps the sound device open.
class OpenMixer {
public:
    OpenMixer() {
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
        if (!open_) return;
        Mix_Init(MIX_INIT_OGG);  // Now, before two threads can race to do it.
        // As many as channelIds_ has slots, since channel numbers index that array.
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(AmplifyMix, nullptr);
    }

    ~OpenMixer() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    OpenMixer(const OpenMixer&) = delete;
    OpenMixer& operator=(const OpenMixer&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

// Effects on the mixer's channels, and one streamed track.
class MixerAudio : public AudioDevice {
public:
    explicit MixerAudio(std::unique_ptr<OpenMixer> mixer) : mixer_(std::move(mixer)) { channelIds_.fill(kNoAudio); }

    void Preload(const std::string& path) override { effects_.Preload(path); }
    void Unload(const std::string& path) override { effects_.Unload(path); }

    // An effect that cannot be had takes no channel, so HasEnded is true for its id. When a busy
    // channel is taken over, its old id is overwritten and that effect counts as ended too.
    void StartEffect(AudioId id, const std::string& path, float volume) override {
        Mix_Chunk* chunk = effects_.Get(path);
        if (!chunk) return;
        const int channel = ChooseChannel();
        channelIds_[channel] = id;
        Mix_HaltChannel(channel);
        Mix_Volume(channel, ToMixerVolume(volume));
        Mix_PlayChannel(channel, chunk, /*loops=*/0);
    }

    void StartMusic(AudioId id, const std::string& path, bool loop, float volume) override {
        musicId_ = id;
        // The new track is loaded before the old one is freed, and freeing stops a track that is
        // playing. If loading fails, music_ is null and IsMusic denies the id.
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) return Log("Cannot load the music {}", path);
        Mix_VolumeMusic(ToMixerVolume(volume));
        Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    bool HasEnded(AudioId id) override {
        if (IsMusic(id)) return !Mix_PlayingMusic();
        const std::optional<int> channel = ChannelOf(id);
        // An id stays in its slot after the effect is over, so the mixer has to be asked as well.
        return !channel || !Mix_Playing(*channel);
    }

    void Stop(AudioId id) override {
        // Freeing the track also halts it.
        if (IsMusic(id)) music_.reset();
        if (const auto channel = ChannelOf(id)) Mix_HaltChannel(*channel);
    }

    void SetPaused(AudioId id, bool paused) override {
        if (IsMusic(id)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const auto channel = ChannelOf(id)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void SetVolume(AudioId id, float volume) override {
        if (IsMusic(id)) Mix_VolumeMusic(ToMixerVolume(volume));
        if (const auto channel = ChannelOf(id)) Mix_Volume(*channel, ToMixerVolume(volume));
    }

private:
    bool IsMusic(AudioId id) const { return music_ && id == musicId_; }

    std::optional<int> ChannelOf(AudioId id) const {
        const auto found = std::ranges::find(channelIds_, id);
        // Channels not used yet hold kNoAudio, so without this check a search for it would find
        // one of them.
        if (id == kNoAudio || found == channelIds_.end()) return std::nullopt;
        return static_cast<int>(found - channelIds_.begin());
    }

    // A free one, or else the one whose effect began longest ago.
    int ChooseChannel() const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        // The smallest id stands for the oldest effect, which holds only while ids rise with each
        // start.
        return static_cast<int>(std::ranges::min_element(channelIds_) - channelIds_.begin());
    }

    std::unique_ptr<OpenMixer> mixer_;  // First, so that it closes last.
    EffectBank effects_;
    std::array<AudioId, kChannels> channelIds_{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    AudioId musicId_ = kNoAudio;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerAudio() {
    auto mixer = std::make_unique<OpenMixer>();
    if (mixer->IsOpen()) return std::make_unique<MixerAudio>(std::move(mixer));
    // Logged before the failed mixer is destroyed, as its destructor calls SDL again and could
    // change the error.
    Log("Playing without sound: {}", SDL_GetError());
    return std::make_unique<Silence>();
}

}  // namespace engine
