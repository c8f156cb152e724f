#pragma once

#include <string_view>

// Paths are as in engine/files.h. A file that cannot be played, a machine without a sound device and a stopped engine
// all mean silence, never an error. Volumes are 0..1.
namespace engine {

// Names one playing of an effect or a track. Ids count up from 0; calls with one that has ended do nothing.
using AudioId = int;
constexpr AudioId kNoAudio = -1;

// Decodes an effect in the background, so that neither this call nor the first play has to wait for it.
void PreloadEffect(std::string_view path);
void UnloadEffect(std::string_view path);

// Effects overlap freely.
AudioId PlayEffect(std::string_view path, float volume);

// Streams a track in place of the one playing. Whatever the path's extension, the ".ogg" of that stem is played.
AudioId PlayMusic(std::string_view path, bool loop, float volume);

void StopAudio(AudioId id);
void PauseAudio(AudioId id);
void ResumeAudio(AudioId id);
void SetAudioVolume(AudioId id, float volume);

// Holds everything that is playing. Resuming does not wake what PauseAudio paused.
void PauseAllAudio();
void ResumeAllAudio();

}  // namespace engine
