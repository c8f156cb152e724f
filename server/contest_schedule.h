#pragma once

#include <array>
#include <cstdint>

namespace server {

using UnixTime = std::int64_t;  // Seconds since 1970 UTC.

// The numbers are those that the game reads.
enum class ContestState { None = 0, Announced = 1, Running = 2, Finished = 3 };

// One contest of the fixed schedule. All of it follows from its number, so every server agrees on it.
struct Contest {
    int number = 0;  // From 1.
    UnixTime announcement = 0;
    UnixTime start = 0;
    UnixTime end = 0;  // Also when the next one is announced.

    static Contest Numbered(int number);
    static Contest At(UnixTime now);  // The one that is announced or running.

    ContestState StateAt(UnixTime now) const;
    std::array<int, 7> Levels() const;  // Each is world * 100 + level number.
};

}  // namespace server
