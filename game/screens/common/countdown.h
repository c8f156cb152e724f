#pragma once

#include <cstdint>
#include <string>

// A time still to wait, as the timers on buttons show it.
struct Countdown {
    static Countdown FromMilliseconds(std::int64_t ms);
    // To the next daily reward and missions.
    static Countdown UntilTomorrow();

    // "1:02:03", or " 2:03" below an hour.
    std::string Text() const;
    // "01:02:03".
    std::string ClockText() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
