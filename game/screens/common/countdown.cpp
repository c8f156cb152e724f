/*
 * Splits a wait into hours, minutes and seconds and writes it out for the timers.
 */
#include "game/screens/common/countdown.h"

#include "framework/util/strings.h"
#include "framework/util/time_units.h"
#include "game/profile/player_profile.h"

Countdown Countdown::FromMilliseconds(std::int64_t ms) {
    // The division drops part seconds, so 3,723,900 ms becomes 1:02:03, and the last 999 ms show
    // as 0:00.
    const auto [hours, minutes, seconds] = HoursMinutesSeconds::Of(ms / kMsPerSecond);
    return {hours, minutes, seconds};
}

std::string Countdown::Text() const {
    return hours > 0 ? FormatString("%d:%.2d:%.2d", hours, minutes, seconds)
                     : FormatString("%2d:%.2d", minutes, seconds);
}

std::string Countdown::ClockText() const { return FormatString("%.2d:%.2d:%.2d", hours, minutes, seconds); }

Countdown Countdown::UntilTomorrow() {
    Countdown left;
    gPlayerProfile.DailyMissionTimeLeft(&left.hours, &left.minutes, &left.seconds);
    return left;
}
