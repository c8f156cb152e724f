#pragma once

#include <memory>

#include "engine/backend.h"

namespace engine {

// Plays through the machine's sound device. Without one it says so in the log and stays silent.
std::unique_ptr<AudioDevice> CreateMixerAudio();

}  // namespace engine
