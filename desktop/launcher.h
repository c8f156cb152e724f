#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace desktop {

// Reads a window size given as WxH, in pixels. Text that is no such size gets a line in the log.
std::optional<engine::Size> ReadWindowSize(std::string_view text);

// The program: reads the command line and the settings, finds the folders and runs the game in a window. Whatever
// stops it from starting is one line in the log. Answers the exit status.
int RunProgram(int argc, const char* const* argv);

}  // namespace desktop
