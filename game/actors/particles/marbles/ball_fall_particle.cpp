/*
 * Lets a marble or obstacle hang, then fall, paying out as the fall starts. While hangTime_ lasts,
 * update() returns early, so neither the score nor the reward comes before the fall. A special
 * cell then ends at once in a pop, while others fall on until the base class ends them.
 */
#include "game/actors/particles/marbles/ball_fall_particle.h"

#include <utility>

#include "framework/bridges/analytics.h"
#include "framework/graphics/draw_scopes.h"
#include "game/actors/particles/particle_math.h"
#include "game/actors/reward_type.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kHangingAlpha = 128;

constexpr std::pair<CellType, RewardType> kRewards[] = {
    {CellType::GrenadeOrb, RewardType::GrenadeOrb}, {CellType::Hourglass, RewardType::Hourglass},
    {CellType::SteelOrb, RewardType::SteelOrb},     {CellType::SmallKey, RewardType::SmallKey},
    {CellType::BumperOrb, RewardType::BumperOrb},
};

void SendCoins(GameBoard& board, Point from) {
    const int coins = 2 + Rand(2);
    IwAnalytics::SendResourceGained("ingame", "coin", "coin", coins);
    for (int i = 0; i < coins; ++i) board.AddFlyingOrb(from, RewardType::Coins, true, 1, 15.0f * i);
}

}  // namespace

BallFallParticle::BallFallParticle(GameBoard& board, Point fieldTopLeft, PCImage** image)
    : MovingFadingParticle(fieldTopLeft.x, fieldTopLeft.y, image), board_(board) {
    drawWhilePaused = true;
}

bool BallFallParticle::update(float dt) {
    wobble_.Step(dt);
    if (hangTime_ > 0) {
        hangTime_ -= dt;
        // Dims by 8 a tick and stops at 128, so from 255 this takes 16 ticks.
        alpha = std::max(alpha - 8 * dt, kHangingAlpha);
        return true;
    }

    const bool visible = MovingFadingParticle::update(dt);
    // The exchange clears the chain, so later ticks of the same fall do not score again.
    if (chain_ >= 0) board_.addScoreFromFaller(std::exchange(chain_, kNoChain), ScreenCenter());
    if (special_ == CellType::Empty) return visible;

    // The reward needs a running attempt, but the pop is shown either way.
    if (board_.attempt.IsPlaying()) SendReward();
    board_.AddPopEffect(ScreenCenter(), ShotOf(CellType::EmptyBubble), true);
    return false;
}

Point BallFallParticle::ScreenCenter() const { return board_.descent.ToScreen(Point{x, y} + HalfCel(picture())); }

void BallFallParticle::SendReward() const {
    // Coins are not in kRewards because one cell gives several of them.
    if (special_ == CellType::Coin) SendCoins(board_, ScreenCenter());
    for (const auto& [cell, reward] : kRewards) {
        if (cell == special_) board_.AddFlyingOrb(ScreenCenter(), reward, true);
    }
}

void BallFallParticle::draw(Graphics* g) {
    // The position stays in field coordinates; this one shift adds both the scroll and the wobble.
    const Point shift = board_.descent.ToScreen(wobble_.offset);
    const ScopedTranslate toScreen(g, shift.x, shift.y);
    FadingParticle::draw(g);
    if (!overlay_) return;

    // A copy of the fading part shows the overlay with just the same looks.
    FadingParticle front(static_cast<const FadingParticle&>(*this));
    front.image = overlay_;
    // The copy carries the marble's cel, which need not exist in the overlay's picture.
    front.cel = 0;
    front.draw(g);
}
