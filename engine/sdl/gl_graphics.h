#pragma once

#include <memory>

#include "engine/backend.h"
#include "engine/sdl/window.h"

namespace engine {

// Draws in the window through OpenGL ES 2. On failure, a null window included: null, and one line in the log.
std::unique_ptr<GraphicsDevice> CreateGlGraphics(std::shared_ptr<Window> window);

}  // namespace engine
