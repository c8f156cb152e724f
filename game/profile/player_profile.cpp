/*
 * Holds the one global profile and changes its basic state: resets, coins, power-ups, statistics,
 * tutorial flags and extra slots. Clear is the common base: the constructor uses it for a fresh
 * profile, and ZapEverything wraps it, carrying a few values across and then saving. The other
 * methods here touch memory only, so their callers decide when to save.
 */
#include "game/profile/player_profile.h"

#include <algorithm>

#include "engine/random.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "framework/util/numbers.h"
#include "framework/util/saturating.h"
#include "game/profile/profile_keys.h"

// Built during static initialization, so what the constructor calls must not need globals of other
// source files to be ready.
PlayerProfile gPlayerProfile;

namespace {

constexpr int kPlayerNumberRange = 655653;
constexpr int kLevelsBetweenReminders = 6;  // A new player starts out due for one.

// A stock of zero or less is refused and left as it is, so taking never pushes a count below zero.
bool TakeOne(int& stock) {
    if (stock <= 0) return false;
    --stock;
    return true;
}

bool IsFlag(TutorialFlag flag) { return flag >= 0 && flag < kTutorialFlagCount; }
bool IsSlot(ExtraSlot slot) { return slot >= ExtraSlot{} && slot < ExtraSlot{kExtraSlotCount}; }

}  // namespace

PlayerProfile::PlayerProfile() : playerNumber_(engine::Rand() % kPlayerNumberRange) {
    videos.nextTimeMs = Board::GetGlobalTimeMS();
    CreateDailyMissionStrings();
    Clear();
}

void PlayerProfile::Clear() {
    world_ = kFirstWorld;
    level_ = 0;
    powerups = {};
    focus = {};
    statistics_ = {};
    tutorials_ = {};
    extraData_ = {};
    // Has to follow the wipe of extraData_ above, which would reset it to 0.
    SetExtraData(ExtraSlot::LevelsSinceReminder, kLevelsBetweenReminders);
    for (auto& world : records_) {
        for (PlayerLevelInfo& record : world) record.Clear();
        world.front().locked = false;
    }
}

void PlayerProfile::ZapEverything() {
    // Copied before Clear empties the power-ups. Only the three counts are named, so the orbs go
    // back to their defaults.
    const Powerups stock{.bumpers = powerups.bumpers, .steelBalls = powerups.steelBalls, .grenades = powerups.grenades};
    const auto oldFlags = tutorials_;
    Clear();
    ClearAchievements();
    powerups = stock;
    for (int flag = TUT_FIRST_KEPT_BY_RESET; flag <= TUT_LAST_KEPT_BY_RESET; ++flag) tutorials_[flag] = oldFlags[flag];

    for (const char* key : {kShootTutorialKey, kMiniKeyTutorialKey, kTimeTutorialKey}) UDSetInteger(key, 0);
    speedLevel_ = kStartSpeedLevel;

    // The sales run on the seconds played, which have just gone back to 0.
    superSale_.scheduledTime = NextOfferTime(/*showings=*/0);
    // Must come after Clear, which zeroes this slot as well.
    SetExtraData(ExtraSlot::ReviveSaleNextTime, NextOfferTime(/*showings=*/0));
    SuperSaleSaveData();
    Save();
    SaveAchievements();
}

void PlayerProfile::IncTokens(int count) { Increase(coins_, count < 0 ? 1 : count); }

bool PlayerProfile::DecTokens(int count) {
    if (coins_ < count) return false;
    // Widened before the minus sign, because negating the smallest int would overflow.
    Increase(coins_, -std::int64_t{count});
    return true;
}

void PlayerProfile::IncBumpers(int count) { Increase(powerups.bumpers, count); }
void PlayerProfile::IncSteelBalls(int count) { Increase(powerups.steelBalls, count); }
void PlayerProfile::IncGrenades(int count) { Increase(powerups.grenades, count); }
bool PlayerProfile::DecBumpers() { return TakeOne(powerups.bumpers); }
bool PlayerProfile::DecSteelBalls() { return TakeOne(powerups.steelBalls); }
bool PlayerProfile::DecGrenades() { return TakeOne(powerups.grenades); }

// Whole percent, rounded down: 2 hits in 3 shots give 66. The test for no shots avoids dividing by
// 0. The product is 64-bit because 100 times 30,000,000 hits no longer fits a 32-bit int.
int PlayerProfile::HitRate() const { return Shots() == 0 ? 0 : Saturate(std::int64_t{100} * GoodShots() / Shots()); }

void PlayerProfile::IncShots() { Increase(statistics_.shots); }
void PlayerProfile::IncGoodShots() { Increase(statistics_.goodShots); }
void PlayerProfile::IncTotalPops(int count) { Increase(statistics_.totalPops, count); }
void PlayerProfile::IncPlayCount() { Increase(playCount_); }
void PlayerProfile::IncLevelPlayedCount() { Increase(levelPlayedCount_); }
void PlayerProfile::SetLongestChain(int marbles) { statistics_.longestChain = std::max(LongestChain(), marbles); }
void PlayerProfile::SetHighestCombo(int points) { statistics_.highestCombo = std::max(HighestCombo(), points); }

void PlayerProfile::IncTimePlayed() {
    Increase(statistics_.timePlayed);
    IncExtraData(ExtraSlot::SecondsSincePurchase);
}

std::string PlayerProfile::FormatNumber(int number) const { return tsPrint(number, thousandsSeparator); }

bool PlayerProfile::TutorialCompleted(TutorialFlag flag) const { return !IsFlag(flag) || tutorials_[flag]; }

void PlayerProfile::CompleteTutorial(TutorialFlag flag) {
    if (IsFlag(flag)) tutorials_[flag] = true;
}

void PlayerProfile::ResetTutorial(TutorialFlag flag) {
    if (IsFlag(flag)) tutorials_[flag] = false;
}

int PlayerProfile::ExtraData(ExtraSlot slot) const { return IsSlot(slot) ? extraData_[static_cast<int>(slot)] : 0; }

void PlayerProfile::SetExtraData(ExtraSlot slot, int value) {
    if (IsSlot(slot)) extraData_[static_cast<int>(slot)] = value;
}

// Goes through the checked accessors: for an invalid slot the read gives 0 and the write is
// dropped.
void PlayerProfile::IncExtraData(ExtraSlot slot, int delta) {
    SetExtraData(slot, SaturatingSum(ExtraData(slot), delta));
}
