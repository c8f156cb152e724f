// Board's sound and music: the player's volumes, applied on the way to SoundManager.

#include <algorithm>

#include "framework/scene/board.h"
#include "framework/sound/sound_manager.h"

namespace {

struct SoundState {
    float soundVolume = 0.8f;
    float musicVolume = 0.6f;
    float musicFade = 1;
    std::string activeMusicFile;  // Empty while no track plays.
};

SoundState sState;

// A damaged save may hold a volume that is not a number, which counts as silence.
float ToVolume(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

void ApplyMusicVolume() { SoundManager::SetMusicVolume(sState.musicVolume * sState.musicFade); }

}  // namespace

void Board::PlaySound(const SoundEffect* effect, float volume) {
    if (effect) effect->Play(sState.soundVolume * volume);
}

void Board::PlaySoundDelayed(const SoundEffect* effect, float delayTicks, float volume) {
    if (effect) SoundManager::PlaySoundDelayed(*effect, delayTicks, sState.soundVolume * volume);
}

int Board::PlayMusic(std::string_view file, float fade, bool loop) {
    if (file == sState.activeMusicFile) return 0;
    SetMusicFade(fade);
    sState.activeMusicFile = file;
    return SoundManager::PlayMusic(file, loop);
}

void Board::StopMusic() {
    SoundManager::StopMusic();
    sState.activeMusicFile.clear();
}

void Board::PauseMusic() { SoundManager::PauseMusic(); }
void Board::UnpauseMusic() { SoundManager::UnpauseMusic(); }

void Board::SetSoundVolume(float volume) { sState.soundVolume = ToVolume(volume); }

void Board::SetMusicVolume(float volume) {
    sState.musicVolume = ToVolume(volume);
    ApplyMusicVolume();
}

void Board::SetMusicFade(float fade) {
    sState.musicFade = ToVolume(fade);
    ApplyMusicVolume();
}

float Board::GetSoundVolume() { return sState.soundVolume; }
float Board::GetMusicVolume() { return sState.musicVolume; }
float Board::GetMusicFade() { return sState.musicFade; }

void Board::ResetSound() { sState = {}; }
