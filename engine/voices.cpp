/*
 * Starts each sound under a fresh id, by which the device and the map of voices both know it.
 * Ended sounds leave the map only when another is added.
 */
#include "engine/voices.h"

#include "engine/backend.h"

namespace engine {

AudioId Voices::PlayEffect(const std::string& path, float volume) {
    const AudioId id = AddVoice();
    device_.StartEffect(id, path, volume);
    return id;
}

AudioId Voices::PlayMusic(const std::string& path, bool loop, float volume) {
    // New music replaces the last. If that voice has already gone from the map, Stop does nothing.
    Stop(music_);
    music_ = AddVoice();
    device_.StartMusic(music_, path, loop, volume);
    return music_;
}

void Voices::Stop(AudioId id) {
    if (voices_.erase(id) > 0) device_.Stop(id);
}

void Voices::StopAll() {
    while (!voices_.empty()) Stop(voices_.begin()->first);
}

void Voices::SetPaused(AudioId id, bool paused) {
    const auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    voice.paused = paused;
    // Lifting one reason is not enough: a voice both paused and held stays silent after
    // SetAllHeld(false).
    device_.SetPaused(id, voice.paused || voice.held);
}

void Voices::SetAllHeld(bool held) {
    for (auto& [id, voice] : voices_) {
        voice.held = held;
        device_.SetPaused(id, voice.paused || voice.held);
    }
}

AudioId Voices::AddVoice() {
    std::erase_if(voices_, [&](const auto& entry) { return device_.HasEnded(entry.first); });
    voices_.emplace(nextId_, Voice{});
    return nextId_++;
}

}  // namespace engine
