#pragma once

#include <string>
#include <string_view>

// One preloaded sound. Screens play it through Board::PlaySound, which applies the player's volume.
// A sound whose file is missing is simply silent.
class SoundEffect {
public:
    // `name` is the resource path without its ".ogg".
    explicit SoundEffect(std::string_view name);
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    void SetVolume(float volume) { volume_ = volume; }
    float GetVolume() const { return volume_; }

    // Plays once, at `volume` times the effect's own volume.
    void Play(float volume) const;

private:
    float volume_ = 1;
    std::string path_;
};
