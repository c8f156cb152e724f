/*
 * Counts delayed effects down and passes music calls to the engine for the one track whose id it
 * holds. Delayed effects sound only from UpdateF, so they wait as long as it is not called. Music
 * calls other than starting a track do nothing to the engine while none is held.
 */
#include "framework/sound/sound_manager.h"

#include <utility>
#include <vector>

#include "engine/audio.h"

namespace {

struct DelayedSound {
    // Not owned; the effect's destructor cancels its entries.
    const SoundEffect* effect = nullptr;
    float volume = 1;
    float delayTicks = 0;
};

std::vector<DelayedSound> sDelayedSounds;
engine::AudioId sMusicId = engine::kNoAudio;
float sMusicPlayerVolume = 1;

bool HasTrack() { return sMusicId != engine::kNoAudio; }

}  // namespace

void SoundManager::Init() { sDelayedSounds.clear(); }

void SoundManager::Terminate() {
    sDelayedSounds.clear();
    StopMusic();
    sMusicPlayerVolume = 1;
}

void SoundManager::UpdateF(float ticks) {
    for (DelayedSound& sound : sDelayedSounds) {
        sound.delayTicks -= ticks;
        if (sound.delayTicks <= 0) sound.effect->Play(sound.volume);
    }
    // Removal waits until the loop is over, so the vector does not change while it is walked.
    std::erase_if(sDelayedSounds, [](const DelayedSound& sound) { return sound.delayTicks <= 0; });
}

std::unique_ptr<SoundEffect> SoundManager::LoadSound(std::string_view name) {
    return std::make_unique<SoundEffect>(name);
}

void SoundManager::PlaySoundDelayed(const SoundEffect& effect, float delayTicks, float volume) {
    sDelayedSounds.push_back({&effect, volume, delayTicks});
}

void SoundManager::CancelDelayed(const SoundEffect& effect) {
    std::erase_if(sDelayedSounds, [&](const DelayedSound& sound) { return sound.effect == &effect; });
}

int SoundManager::PlayMusic(std::string_view file, bool loop) {
    // Only one id is kept, so overwriting it first would put the old track out of reach.
    StopMusic();
    sMusicId = engine::PlayMusic(file, loop, sMusicPlayerVolume);
    return sMusicId;
}

void SoundManager::StopMusic() {
    if (HasTrack()) engine::StopAudio(std::exchange(sMusicId, engine::kNoAudio));
}

void SoundManager::PauseMusic() {
    if (HasTrack()) engine::PauseAudio(sMusicId);
}

void SoundManager::UnpauseMusic() {
    if (HasTrack()) engine::ResumeAudio(sMusicId);
}

void SoundManager::SetMusicVolume(float volume) {
    // Remembered even with no track, for PlayMusic to start the next one at.
    sMusicPlayerVolume = volume;
    if (HasTrack()) engine::SetAudioVolume(sMusicId, volume);
}
