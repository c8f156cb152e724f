/*
 * Tells the time, from the system clock or from a moment set by hand, and converts it to and from
 * the local calendar. Both WallClockMs and SetManualClock take the mutex, so they may be called
 * from different threads.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr int kTmBaseYear = 1900;

std::mutex gMutex;
std::optional<std::int64_t> gManualMs;

}  // namespace

std::int64_t WallClockMs() {
    using namespace std::chrono;
    const std::lock_guard lock(gMutex);
    return gManualMs ? *gManualMs : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime LocalNow() { return ToLocalTime(WallClockMs()); }

DateTime ToLocalTime(std::int64_t wallClockMs) {
    // Whole seconds only: 1999 ms becomes 1, so a trip through DateTime and back loses the
    // milliseconds.
    const std::time_t seconds = wallClockMs / 1000;
    std::tm tm{};
    // A moment that cannot be converted gives the default DateTime, midnight on 1 January 1970.
    if (!localtime_r(&seconds, &tm)) return {};
    return {tm.tm_year + kTmBaseYear, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

std::int64_t ToWallClockMs(const DateTime& local) {
    std::tm tm{.tm_sec = local.second,
               .tm_min = local.minute,
               .tm_hour = local.hour,
               .tm_mday = local.day,
               .tm_mon = local.month - 1,
               .tm_year = local.year - kTmBaseYear,
               .tm_isdst = -1};  // Let the time zone decide.
    // Widened before the multiplication, in case time_t is narrower. mktime answers -1 for what it
    // cannot represent, which comes out here as -1000.
    return std::int64_t{std::mktime(&tm)} * 1000;
}

void SetManualClock(std::optional<std::int64_t> wallClockMs) {
    const std::lock_guard lock(gMutex);
    gManualMs = wallClockMs;
}

}  // namespace engine
