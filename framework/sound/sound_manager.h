#pragma once

#include <memory>
#include <string_view>

#include "framework/sound/sound_effect.h"

// Holds the one music track and the effects that wait for their moment. Volumes here are final:
// Board applies the player's settings before it calls.
class SoundManager {
public:
    SoundManager() = delete;

    static void Init();
    static void Terminate();
    // Counts the delayed effects down and plays those that are due.
    static void UpdateF(float ticks);

    static std::unique_ptr<SoundEffect> LoadSound(std::string_view name);
    static void PlaySoundDelayed(const SoundEffect& effect, float delayTicks, float volume);
    static void CancelDelayed(const SoundEffect& effect);
    // Effects are short, so they are left to ring out.
    static void StopAllSounds() {}

    // Replaces the playing track, and answers the engine's id of the new one.
    static int PlayMusic(std::string_view file, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    static void SetMusicVolume(float volume);
};
