/*
 * Passes log lines and traces through one function, which under a mutex appends them to the newest
 * capture or, without one, prints them to stderr. Captures form a chain, each remembering the list
 * it displaced.
 */
#include "engine/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex gMutex;
std::vector<std::string>* gCapturedLines = nullptr;
// Atomic because TraceLine reads it before the mutex is taken.
std::atomic<bool> gShowTraces = false;

void Write(std::string_view text, bool toTerminal) {
    // Removes one line end only: "a\n\n" is captured as "a\n".
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::lock_guard lock(gMutex);
    if (gCapturedLines) {
        gCapturedLines->emplace_back(text);
    } else if (toTerminal) {
        // fmt::print would throw when the stream is closed.
        const std::string line = fmt::format("{}\n", text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

}  // namespace

void LogLine(std::string_view text) { Write(text, /*toTerminal=*/true); }
void TraceLine(std::string_view text) { Write(text, gShowTraces); }
void ShowTraces(bool show) { gShowTraces = show; }

LogCapture::LogCapture() {
    const std::lock_guard lock(gMutex);
    outerLines_ = std::exchange(gCapturedLines, &lines_);
}

// Captures must end in the reverse order of their creation, or this would restore a list already
// destroyed.
LogCapture::~LogCapture() {
    const std::lock_guard lock(gMutex);
    gCapturedLines = outerLines_;
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(gMutex);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine
