#pragma once

#include <array>
#include <vector>

#include "game/profile/extra_slots.h"
#include "game/profile/power_up.h"

// What one day's chest holds.
struct DailyReward {
    int coins = 0;
    std::vector<PowerUp> powerUps;  // At most two.
};

// The week of daily rewards as it stands today. Each day in a row climbs it, and a missed day starts it again.
class RewardLadder {
public:
    // Restarts the profile's week unless the last reward was yesterday's.
    RewardLadder();

    // Whether today's reward is still to be had. The first call of all only notes the date.
    static bool RewardIsDue();

    // Days are counted from 0.
    int Today() const { return today_; }
    const DailyReward& RewardOf(int day) const { return rewards_[day]; }

    // Pays today's reward and records the day in one save, so that no way of quitting can pay it twice.
    void GrantToday() const;
    void ReportToday() const;

private:
    int date_;
    int today_ = 0;
    std::array<DailyReward, kRewardCycleDays> rewards_;
};
