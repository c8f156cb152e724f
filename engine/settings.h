#pragma once

#include <string>

namespace engine {

// The settings of the build: hosts, page addresses, ids and keys. The defaults make a working game, and an empty page
// address opens nothing. Each field has a row in desktop/settings_file.cpp, through which a JSON file overrides it.
struct Settings {
    std::string windowTitle = "Zingbolt! 2";
};

// Changed only before the game is launched.
Settings& settings();

}  // namespace engine
