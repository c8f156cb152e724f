#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/application.h"

namespace engine {

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// Opens a window, by default one that fits the display, and runs the application in it at 60 frames a second until
// either ends. False, with a line in the log, when it could not start.
bool RunInWindow(std::optional<Size> windowSize, const ApplicationFactory& createApplication);

}  // namespace engine
