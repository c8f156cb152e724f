/*
 * Passes the game's audio calls on to the current engine, with paths made full first. Preloading,
 * unloading and volume go to GetAudio(), while starting, stopping, pausing and holding go to
 * GetVoices(). With no current engine nothing happens, and the two calls that start a sound answer
 * kNoAudio.
 */
#include "engine/audio.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/files.h"

namespace engine {

void PreloadEffect(std::string_view path) {
    if (Engine* engine = Engine::Current()) engine->GetAudio().Preload(FullPath(path));
}

void UnloadEffect(std::string_view path) {
    if (Engine* engine = Engine::Current()) engine->GetAudio().Unload(FullPath(path));
}

AudioId PlayEffect(std::string_view path, float volume) {
    Engine* engine = Engine::Current();
    return engine ? engine->GetVoices().PlayEffect(FullPath(path), volume) : kNoAudio;
}

AudioId PlayMusic(std::string_view path, bool loop, float volume) {
    // replace_extension also adds an extension where there is none, so full paths ending in
    // "theme.mp3" and "theme" both become "theme.ogg".
    const std::string file = std::filesystem::path(FullPath(path)).replace_extension(".ogg");
    Engine* engine = Engine::Current();
    return engine ? engine->GetVoices().PlayMusic(file, loop, volume) : kNoAudio;
}

void StopAudio(AudioId id) {
    if (Engine* engine = Engine::Current()) engine->GetVoices().Stop(id);
}

void PauseAudio(AudioId id) {
    if (Engine* engine = Engine::Current()) engine->GetVoices().SetPaused(id, true);
}

void ResumeAudio(AudioId id) {
    if (Engine* engine = Engine::Current()) engine->GetVoices().SetPaused(id, false);
}

void SetAudioVolume(AudioId id, float volume) {
    if (Engine* engine = Engine::Current()) engine->GetAudio().SetVolume(id, volume);
}

void PauseAllAudio() {
    // One hold over everything, kept apart from SetPaused, which acts on a single id.
    if (Engine* engine = Engine::Current()) engine->GetVoices().SetAllHeld(true);
}

void ResumeAllAudio() {
    if (Engine* engine = Engine::Current()) engine->GetVoices().SetAllHeld(false);
}

}  // namespace engine
