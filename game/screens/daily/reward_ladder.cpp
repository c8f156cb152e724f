/*
 * Works out the seven rewards of the week from the profile, then pays and reports today's.
 * RewardIsDue comes first, since neither the constructor nor GrantToday checks it. The rewards are
 * fixed at construction, so what is shown, paid and reported is the same even after GrantToday has
 * moved the profile on.
 */
#include "game/screens/daily/reward_ladder.h"

#include <algorithm>

#include "framework/bridges/analytics.h"
#include "framework/bridges/net/server_time.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"
#include "game/profile/player_profile.h"

namespace {

// The treasures show these amounts in their pictures.
constexpr int kCoinsAlone[kRewardCycleDays] = {100, 150, 250, 450, 550, 650, 1000};
constexpr int kCoinsWithOnePowerUp = 50;
constexpr int kCoinsWithTwoPowerUps = 100;

bool SteelBallKnown() { return gPlayerProfile.PowerupStoreIsOpen(); }
bool BumperKnown() { return gPlayerProfile.LevelReached(kMysticalJungle, 3); }
bool GrenadeKnown() { return gPlayerProfile.LevelReached(kMysticalJungle, 6); }

// A day that gives a power-up to players who know it. The profile remembers whether it did, as `code` or 0.
struct PowerUpDay {
    int day;
    PowerUp powerUp;
    bool (*known)();
    ExtraSlot slot;
    int code;
};

// Days count from 0, so 3 is the fourth day. This code tests a stored code just for being
// non-zero.
constexpr PowerUpDay kPowerUpDays[] = {
    {3, PowerUp::SteelBall, SteelBallKnown, ExtraSlot::RewardPickDay3, 1},
    {4, PowerUp::FlyingBomb, GrenadeKnown, ExtraSlot::RewardPickDay4, 3},
    {5, PowerUp::Bumper, BumperKnown, ExtraSlot::RewardPickDay5, 2},
};

std::vector<PowerUp> DrawTwoPowerUps() {
    // Called once the bumper is known, so both starting kinds are fit to give; the bomb joins them
    // when it is known too.
    std::vector pool{PowerUp::SteelBall, PowerUp::Bumper};
    if (GrenadeKnown()) pool.push_back(PowerUp::FlyingBomb);
    const PowerUp first = TakeRandom(pool);
    return {first, TakeRandom(pool)};
}

}  // namespace

bool RewardLadder::RewardIsDue() {
    const int today = Board::GetDate();
    const int serverDate = GetServerDate();
    // Without a server date nothing is due. The device's date may differ by a day either way: a
    // server on the 10th accepts the 9th to the 11th.
    if (serverDate <= 0 || today < DayBefore(serverDate) || today > DayAfter(serverDate)) return false;
    // A date of 0 means none is noted yet. Noting today makes the test below false, so the first
    // reward falls due on a later date.
    if (gPlayerProfile.GetLastDailyRewardDate() == 0) {
        gPlayerProfile.SetLastDailyRewardDate(today);
        gPlayerProfile.ResetRewardDay();
    }
    return gPlayerProfile.GetLastDailyRewardDate() < today;
}

RewardLadder::RewardLadder() : date_(Board::GetDate()) {
    if (DayBefore(date_) != gPlayerProfile.GetLastDailyRewardDate()) gPlayerProfile.ResetRewardDay();
    // Read after the possible reset above. A stored day of 7 or more counts as 6, the last day.
    today_ = std::clamp(gPlayerProfile.GetRewardDay(), 0, kRewardCycleDays - 1);

    for (int day = 0; day < kRewardCycleDays; ++day) rewards_[day].coins = kCoinsAlone[day];
    for (const PowerUpDay& row : kPowerUpDays) {
        // Past days show what they really gave. Today and later days follow what the player knows
        // now, so a newly learned power-up doesn't rewrite the past.
        const bool gives = row.day < today_ ? gPlayerProfile.ExtraData(row.slot) != 0 : row.known();
        if (gives) rewards_[row.day] = {kCoinsWithOnePowerUp, {row.powerUp}};
    }
    if (BumperKnown()) rewards_.back() = {kCoinsWithTwoPowerUps, DrawTwoPowerUps()};
}

void RewardLadder::GrantToday() const {
    const DailyReward& reward = rewards_[today_];
    gPlayerProfile.IncTokens(reward.coins);
    for (const PowerUp powerUp : reward.powerUps) GrantPowerUp(powerUp, 1);
    for (const PowerUpDay& row : kPowerUpDays) {
        // A 0 is written as well, to clear what an earlier week left in the slot.
        if (row.day == today_) gPlayerProfile.SetExtraData(row.slot, reward.powerUps.empty() ? 0 : row.code);
    }
    gPlayerProfile.IncRewardDay();
    // The date from construction, not a fresh one, so a midnight in between can't book the reward
    // on the next day.
    gPlayerProfile.SetLastDailyRewardDate(date_);
    gPlayerProfile.Save();
}

void RewardLadder::ReportToday() const {
    const DailyReward& reward = rewards_[today_];
    const int dayNumber = today_ + 1;
    const auto reportGain = [dayNumber](const char* name, int amount) {
        IwAnalytics::SendResourceGained("reward", FormatString("%s_reward_day%d", name, dayNumber).c_str(), name,
                                        amount);
    };
    int world = 0;
    int level = 0;
    gPlayerProfile.MaxWorldAndLevelReached(world, level);
    reportGain("coin", reward.coins);
    DDNAHelper::VirtualCurrencyReward(world, level + 1, FormatString("DAILY REWARD %d", dayNumber).c_str(), "COIN",
                                      reward.coins);
    for (const PowerUp powerUp : reward.powerUps) reportGain(GetPowerUpInfo(powerUp).reportId, 1);
}
