#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/renderer.h"

namespace engine {

struct DrawRecord {
    std::string texturePath;       // Empty for a solid rectangle.
    std::vector<Vertex> vertices;  // After the matrix: pixels from the bottom left.
    RenderState state;
};

enum class SoundState { Playing, Paused, Stopped };

// One playing of an effect or a track. A track plays until it is stopped; an effect is over when the next sound starts,
// and its record stays as it then was.
struct SoundRecord {
    AudioId id = kNoAudio;
    std::string path;  // The full path of the file that would be heard.
    bool isMusic = false;
    bool loop = false;
    float volume = 1;
    SoundState state = SoundState::Playing;
};

// What the headless back end keeps in place of showing and playing it.
struct Recording {
    bool enabled = true;              // Long runs are faster without draws and sounds.
    std::vector<DrawRecord> draws;    // Since the latest frame began.
    std::vector<SoundRecord> sounds;  // Since the start, or since a test cleared them.
    std::vector<std::string> openedAddresses;
};

}  // namespace engine
