#pragma once

#include <cstdlib>

// A number that the environment may set, for a longer run or to repeat one.
inline int FromEnvironment(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}
