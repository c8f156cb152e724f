/*
 * Decodes sound effects through deferred futures that the map and the preload queue share.
 * Whichever thread waits first decodes, and another that wants the same effect meanwhile blocks
 * until it is done. The mutex guards only the queue.
 */
#include "engine/sdl/effect_bank.h"

#include <SDL_mixer.h>

#include "engine/log.h"

namespace engine {
namespace {

// The mixer is locked while it decodes, so the sound that is playing needs a turn between two effects.
constexpr std::chrono::milliseconds kRestBetweenDecodes(2);

std::shared_ptr<Mix_Chunk> Decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log("Cannot load the sound {}", path);
    return {chunk, Mix_FreeChunk};
}

}  // namespace

// The thread uses the other members, so decoder_ is declared last: it starts after them, and is
// stopped and joined before they go.
EffectBank::EffectBank() : decoder_([this](const std::stop_token& stop) { DecodePreloads(stop); }) {}

void EffectBank::Preload(const std::string& path) {
    const std::lock_guard lock(mutex_);
    preloads_.push_back(FindOrAdd(path));
    preloadAdded_.notify_one();
}

Mix_Chunk* EffectBank::Get(const std::string& path) { return FindOrAdd(path).get().get(); }

const EffectBank::Effect& EffectBank::FindOrAdd(const std::string& path) {
    Effect& effect = effects_[path];
    // Only a new entry is invalid; a failed load stays as a null chunk and is not tried again
    // until Unload.
    if (!effect.valid()) effect = std::async(std::launch::deferred, Decode, path);
    return effect;
}

void EffectBank::DecodePreloads(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!preloadAdded_.wait(lock, stop, [&] { return !preloads_.empty(); })) return;
        const Effect effect = std::move(preloads_.front());
        preloads_.pop_front();
        // Decoding under the lock would hold up Preload.
        lock.unlock();

        effect.wait();
        std::this_thread::sleep_for(kRestBetweenDecodes);
    }
}

}  // namespace engine
