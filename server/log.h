#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace server {

// One line on the standard error stream. Queries hold ids and signatures, so nothing of a request may be logged.
template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    const std::string text = fmt::vformat(format, fmt::make_format_args(args...));
    std::fputs(fmt::format("Score server: {}\n", text).c_str(), stderr);
}

}  // namespace server
