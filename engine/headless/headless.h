#pragma once

#include "engine/backend.h"
#include "engine/headless/recording.h"

namespace engine {

// A back end that needs no display and no sound device. It writes to the recording, which must outlive it.
Backend CreateHeadlessBackend(Size windowSize, Recording& recording);

}  // namespace engine
