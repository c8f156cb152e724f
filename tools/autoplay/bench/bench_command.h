#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/autoplay/driver.h"

namespace autoplay {

struct BenchOptions {
    std::vector<std::string> sections;  // None means all.
    std::optional<int> cores;           // None: every CPU that the process may use, as software GL chooses.
    std::string window = "640x1136";    // In pixels, as WxH; for the frames and the loading.
};

std::vector<std::string> BenchSectionNames();

// The driver's screen for a window of exactly `size` ("WxH") pixels, or none, with a line in the log, where the game
// cannot lay its screens out in it.
std::optional<DriverOptions> ScreenForWindow(std::string_view size);

// Keeps this process, and the threads and processes that it starts from now on, to the first `cores` CPUs that it may
// use, and has software GL draw with as many threads: so it must come before GL is loaded. Answers false, with a line
// in the log, where the process may use fewer.
bool KeepToCores(int cores);

// Prints how fast the game is, beside what we aim for. A missed aim is no failure; a crashed measurement is.
bool RunBench(const BenchOptions& options);

}  // namespace autoplay
