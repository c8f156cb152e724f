/*
 * Lets a displayed coin number run after the profile's real one.
 */
#include "game/screens/common/coins/coin_counter.h"

#include "framework/util/numbers.h"
#include "game/profile/player_profile.h"

CoinCounter::CoinCounter() : CoinCounter(gPlayerProfile.TokenCount()) {}

void CoinCounter::Update(float ticks) {
    constexpr float kTicksPerStep = 3;
    // Leftover time is kept: 10 ticks make three steps and leave 1.
    for (timer_ += ticks; timer_ > kTicksPerStep; timer_ -= kTicksPerStep) {
        shown_ = numberFlip(shown_, gPlayerProfile.TokenCount());
    }
}

std::string CoinCounter::Text() const { return gPlayerProfile.FormatNumber(shown_); }
