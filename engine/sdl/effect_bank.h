#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

// The decoded effects, by path. A thread of its own works through the preloads; an effect that is needed before its
// turn is decoded on the spot. It must not outlive the open mixer.
class EffectBank {
public:
    EffectBank();

    void Preload(const std::string& path);
    void Unload(const std::string& path) { effects_.erase(path); }

    // Null when the file cannot be played.
    Mix_Chunk* Get(const std::string& path);

private:
    // Deferred: whichever thread first waits for it does the decoding.
    using Effect = std::shared_future<std::shared_ptr<Mix_Chunk>>;

    const Effect& FindOrAdd(const std::string& path);
    void DecodePreloads(const std::stop_token& stop);

    std::map<std::string, Effect> effects_;  // Game thread only.
    std::mutex mutex_;
    std::condition_variable_any preloadAdded_;
    std::deque<Effect> preloads_;
    std::jthread decoder_;
};

}  // namespace engine
