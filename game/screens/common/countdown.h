#pragma once

#include <cstdint>
#include <string>

// A time still to wait, as the timers on buttons show it.
struct Countdown {
    static Countdown FromMilliseconds(std::int64_t ms);

    // "1:02:03", or " 2:03" below an hour.
    std::string Text() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
