#pragma once

namespace desktop {

// The program: reads the command line and the settings, finds the folders and runs the game in a window. Whatever
// stops it from starting is one line in the log. Answers the exit status.
int RunProgram(int argc, const char* const* argv);

}  // namespace desktop
