#pragma once

// Updates are given their time in ticks.
inline constexpr float kTicksPerSecond = 100;

inline constexpr int kMsPerSecond = 1000;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// A length of time as a clock shows it. The hours do not wrap into days.
struct HoursMinutesSeconds {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static constexpr HoursMinutesSeconds Of(long long total) {
        return {static_cast<int>(total / kSecondsPerHour),
                static_cast<int>(total % kSecondsPerHour / kSecondsPerMinute),
                static_cast<int>(total % kSecondsPerMinute)};
    }

    constexpr int Total() const { return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds; }

    constexpr void CopyTo(int* toHours, int* toMinutes, int* toSeconds) const {
        *toHours = hours;
        *toMinutes = minutes;
        *toSeconds = seconds;
    }
};
