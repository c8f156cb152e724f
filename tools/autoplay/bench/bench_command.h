#pragma once

#include <string>
#include <vector>

namespace autoplay {

struct BenchOptions {
    std::vector<std::string> sections;  // None means all.
};

std::vector<std::string> BenchSectionNames();

// Prints how fast the game is, beside what we aim for. A missed aim is no failure; a crashed measurement is.
bool RunBench(const BenchOptions& options);

}  // namespace autoplay
