/*
 * Ties an engine effect to an object's lifetime, from preloading to unloading.
 */
#include "framework/sound/sound_effect.h"

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/scene/board.h"
#include "framework/sound/sound_manager.h"

SoundEffect::SoundEffect(std::string_view name) : path_(Board::GetResourceFolder() + std::string(name) + ".ogg") {
    if (!engine::FileExists(path_)) engine::Log("MISSING sound {}", name);
    engine::PreloadEffect(path_);
}

SoundEffect::~SoundEffect() {
    // Delayed entries hold a bare pointer to this effect, so they must go before it does.
    SoundManager::CancelDelayed(*this);
    engine::UnloadEffect(path_);
}

void SoundEffect::Play(float volume) const { engine::PlayEffect(path_, volume_ * volume); }
