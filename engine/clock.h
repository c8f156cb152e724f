#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A moment on the player's own calendar.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 is Sunday.
};

// Milliseconds since 1970 UTC. All of the game's time comes from here, so that a run can be replayed.
std::int64_t WallClockMs();

inline std::int64_t WallClockSeconds() { return WallClockMs() / 1000; }

// The wall clock in the local time zone.
DateTime LocalNow();

DateTime ToLocalTime(std::int64_t wallClockMs);
std::int64_t ToWallClockMs(const DateTime& local);  // Ignores the weekday; fields out of range carry over.

// Holds the wall clock at a moment until the next call. No value gives it back to the system.
void SetManualClock(std::optional<std::int64_t> wallClockMs);

}  // namespace engine
