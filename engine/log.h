#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line to the standard error stream; a line end at the end of the text is optional. Any thread may log.
void LogLine(std::string_view text);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

// A trace tells of an ordinary event. It reaches the terminal only when asked for, and a LogCapture always.
void TraceLine(std::string_view text);
void ShowTraces(bool show);

template <typename... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    TraceLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Collects the log, in place of printing it, for as long as it lives. Of nested captures the newest gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string>* outerLines_ = nullptr;
};

}  // namespace engine
