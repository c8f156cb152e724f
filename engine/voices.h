#pragma once

#include <map>
#include <string>

#include "engine/audio.h"

namespace engine {

class AudioDevice;

// The sounds that are playing: hands out their ids, and remembers for what reasons each is paused.
class Voices {
public:
    explicit Voices(AudioDevice& device) : device_(device) {}

    AudioId PlayEffect(const std::string& path, float volume);
    AudioId PlayMusic(const std::string& path, bool loop, float volume);
    void Stop(AudioId id);
    void StopAll();
    void SetPaused(AudioId id, bool paused);
    void SetAllHeld(bool held);

private:
    // A voice is heard only while neither holds.
    struct Voice {
        bool paused = false;  // On its own.
        bool held = false;    // With all the others.
    };

    AudioId AddVoice();

    AudioDevice& device_;
    std::map<AudioId, Voice> voices_;
    AudioId nextId_ = 0;
    AudioId music_ = kNoAudio;
};

}  // namespace engine
