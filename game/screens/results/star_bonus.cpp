/*
 * Pays coins for stars that the player had not won on this level before, outside the first world.
 * The constructor reports the sum and fixes the coin count that the player must end up with.
 * SendCoins then lets each star's share fly to the counter, and the destructor makes up whatever
 * the count still lacks.
 */
#include "game/screens/results/star_bonus.h"

#include "framework/bridges/analytics.h"
#include "framework/graphics/graphics.h"
#include "framework/util/saturating.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/results/star_reveal.h"

namespace {

struct Bonus {
    int coins;
    const char* reportName;
    const char* label;
    Point labelOffset;
};

// Indexed by star number, from 0. The offset is added to the star's resting place.
constexpr Bonus kBonuses[kMaxStars] = {
    {5, "coin_reward5", "level_completed_bonus_5_coins", {0, 8}},
    {10, "coin_reward10", "level_completed_bonus_10_coins", {6, 4}},
    {25, "coin_reward25", "level_completed_bonus_25_coins", {4, -4}},
};

}  // namespace

Point CoinCounterPosition() { return {131, Board::GetTopInset() + 34.0f}; }

// The upper limit keeps star numbers within kBonuses. Three stars after an earlier one pay for
// stars 1 and 2, so 10 + 25 = 35 coins.
StarBonus::StarBonus(int stars, int previousStars)
    : stars_(std::min(stars, kMaxStars)),
      previousStars_(previousStars),
      worldPays_(gPlayerProfile.LevelPack() != kFirstWorld) {
    int total = 0;
    for (int star = 0; star < stars_; ++star) {
        if (!Pays(star)) continue;
        total += kBonuses[star].coins;
        IwAnalytics::SendResourceGained("reward", kBonuses[star].reportName, "coin", kBonuses[star].coins);
    }
    coinTarget_ = SaturatingSum(gPlayerProfile.TokenCount(), total);
    DDNAHelper::LevelCompleted(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, total > 0 ? "COIN" : nullptr,
                               total);
}

// With 100 coins at the start and 35 won, the target is 135; if the count stands at 110 here, 25
// are added. New stars lead to a save even when no coins are owed.
StarBonus::~StarBonus() {
    if (stars_ <= previousStars_) return;
    if (const int owed = coinTarget_ - gPlayerProfile.TokenCount(); owed > 0) gPlayerProfile.IncTokens(owed);
    gPlayerProfile.Save();
}

void StarBonus::SendCoins(int star, Point from) {
    if (!Pays(star)) return;
    const Point to = CoinCounterPosition();
    auto& coin = flights_.add<TokenParticle>(GameBoard::Current(), &flights_, from, to, RewardType::Coins);
    coin.SetSpeed(0.01f);
    // Level with the star and in line with the counter, so the path bends instead of running
    // straight.
    coin.SetCurvePoint(1, {to.x, from.y});
    coin.coinValue = kBonuses[star].coins;
}

void StarBonus::DrawLabels(Graphics* g, const ScreenLayout& layout, const StarReveal& stars) const {
    for (int star = 0; star < kMaxStars; ++star) {
        // Places beyond the earned stars never count as landed, so their labels stay; an earned
        // star's label goes when it lands.
        if (!Pays(star) || stars.HasLanded(star)) continue;
        const Point at = stars.Place(star) + kBonuses[star].labelOffset;
        g->DrawImageCenteredF(layout.Piece(kBonuses[star].label), at.x, at.y);
    }
}
