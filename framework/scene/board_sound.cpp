// Board's sound and music: the player's volumes, applied on the way to SoundManager.

#include <algorithm>

#include "framework/scene/board.h"
#include "framework/sound/sound_manager.h"

namespace {

constexpr float kDefaultSoundVolume = 0.8f;
constexpr float kDefaultMusicVolume = 0.6f;

float sSoundVolume = kDefaultSoundVolume;
float sMusicVolume = kDefaultMusicVolume;
// A factor on top of the player's music volume, so fading a track leaves the player's own setting
// unchanged.
float sMusicFade = 1;
std::string sActiveMusicFile;  // Empty while no track plays.

// A damaged save may hold a volume that is not a number, which counts as silence.
float ToVolume(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// At the default volume a fade of 0.5 sends 0.6 * 0.5 = 0.3.
void ApplyMusicVolume() { SoundManager::SetMusicVolume(sMusicVolume * sMusicFade); }

}  // namespace

void Board::PlaySound(const SoundEffect* effect, float volume) {
    if (effect) effect->Play(sSoundVolume * volume);
}

void Board::PlaySoundDelayed(const SoundEffect* effect, float delayTicks, float volume) {
    // The player's volume is multiplied in now, so changing it during the delay does not affect
    // this sound.
    if (effect) SoundManager::PlaySoundDelayed(*effect, delayTicks, sSoundVolume * volume);
}

int Board::PlayMusic(std::string_view file, float fade, bool loop) {
    // Asking for the active track again leaves its fade and looping as they are, and answers 0
    // instead of an id.
    if (file == sActiveMusicFile) return 0;
    // Set before the start, because SoundManager begins a track at the last volume it was given.
    SetMusicFade(fade);
    sActiveMusicFile = file;
    return SoundManager::PlayMusic(file, loop);
}

void Board::StopMusic() {
    SoundManager::StopMusic();
    // With the name kept, PlayMusic would take the same file for still active and not start it.
    sActiveMusicFile.clear();
}

void Board::PauseMusic() { SoundManager::PauseMusic(); }
void Board::UnpauseMusic() { SoundManager::UnpauseMusic(); }

void Board::SetSoundVolume(float volume) { sSoundVolume = ToVolume(volume); }

void Board::SetMusicVolume(float volume) {
    sMusicVolume = ToVolume(volume);
    ApplyMusicVolume();
}

void Board::SetMusicFade(float fade) {
    sMusicFade = ToVolume(fade);
    ApplyMusicVolume();
}

float Board::GetSoundVolume() { return sSoundVolume; }
float Board::GetMusicVolume() { return sMusicVolume; }
float Board::GetMusicFade() { return sMusicFade; }

void Board::ResetSound() {
    sSoundVolume = kDefaultSoundVolume;
    sMusicVolume = kDefaultMusicVolume;
    sMusicFade = 1;
    sActiveMusicFile.clear();
}
