#include "game/screens/common/countdown.h"

#include "framework/util/strings.h"
#include "game/profile/player_profile.h"

Countdown Countdown::FromMilliseconds(std::int64_t ms) {
    const std::int64_t total = ms / 1000;
    return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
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
