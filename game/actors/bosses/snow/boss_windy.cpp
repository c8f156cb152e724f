/*
 * Runs a boss that breathes in, then blows the flying shot sideways until its wind changes.
 * UpdateF drives the cycle: Breathe fills breath_ to 1 and counts down to ChangeWind, which
 * empties it again, and PushFlyingBall works only on a full breath. wind_ picks the side that is
 * pushed and the tilt of the picture, while breath_ also sets how visible the gust is.
 */
#include "game/actors/bosses/snow/boss_windy.h"

#include <algorithm>

#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kGustOpacity{1, -1, -1, 1};
constexpr float kBlowsBelowY = -50;
constexpr float kFullTilt = 45;
constexpr float kWindReach = 500;

// In ticks.
constexpr float kUnhurtInterval = 300;
constexpr float kIntervalLostPerHitPoint = 25;
constexpr float kShortestInterval = 100;

}  // namespace

bool BossWindy::UpdateF(float ticks) {
    if (Boss::UpdateF(ticks)) return true;
    AnnounceWhenBelow();
    flickerPhase_ = AdvancePhase(flickerPhase_, 0.2f * ticks);
    if (IsPlaying() && ScreenY() > kBlowsBelowY) {
        Breathe(ticks);
        if (breath_ >= 1) PushFlyingBall(ticks);
    }
    tilt_ = Blend(tilt_, -kFullTilt * static_cast<float>(wind_), 0.05f * ticks);
    return false;
}

void BossWindy::Breathe(float ticks) {
    if (breath_ < 1) {
        breath_ = std::min(breath_ + 0.03f * ticks, 1.0f);
        if (breath_ >= 1) Board::PlaySound(SOUND_BOSS_WINDY_BLOW_WIND);
    }
    // The countdown runs during the inhale too, which takes about 34 ticks from 0, so the wind
    // itself blows for less than the whole interval.
    changeCountdown_ -= ticks;
    if (changeCountdown_ <= 0) ChangeWind();
}

void BossWindy::ChangeWind() {
    breath_ = 0;
    Board::PlaySound(SOUND_BOSS_WINDY_ONLY_INHALE);
    const float lost = kIntervalLostPerHitPoint * static_cast<float>(maxHitPoints_ - hitPoints_);
    // Unhurt, the interval is 300 ticks; with 4 hit points lost it is 200, and from 8 lost it
    // stays at 100. The random part added below grows and shrinks with it.
    const float interval = std::max(kUnhurtInterval - lost, kShortestInterval);
    changeCountdown_ = interval + Rand(interval) / 4;

    std::vector<int> others{-1, 0, 1};
    // Without the current wind in the list, each change is sure to bring a different one.
    std::erase(others, wind_);
    wind_ = RandomOf(others);
}

// Always away from the line below its mouth; a tilted wind leaves the other side calm.
void BossWindy::PushFlyingBall(float ticks) {
    Shot& shot = board_.shot;
    const Point mouth = board_.GetDrawPos(HexMiddle(base_), /*withOffsets=*/false) + GetDrawOffset();
    const Point away = shot.position - mouth;
    // Falls with the square of the distance: 1 at the mouth, 0.75 at 250 pixels and 0 at 500,
    // beyond which nothing is pushed.
    const float nearness = 1 - away.LengthSquared() / (kWindReach * kWindReach);
    if (!shot.IsPushable() || away.y <= 0 || nearness <= 0) return;
    if (wind_ != 0 && away.x * static_cast<float>(wind_) <= 0) return;

    const float push = nearness * (wind_ == 0 ? 0.1f : 0.075f) * ticks;
    // The push is sideways only, and normalizing afterwards means that it turns the shot without
    // speeding it up.
    shot.velocity = (shot.velocity + Point{away.x < 0 ? -push : push, 0}).Normalized();
}

bool BossWindy::Hit(HitType hit, bool force, GridPos) {
    return AcceptHit(force) && TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_NORMAL);
}

Figure BossWindy::Look() const {
    const Point center = DrawnCenter();
    // The curve starts and ends at 1 but dips below 0 for a breath between about 0.21 and 0.79.
    // Clamped, the gust fades out as the inhale starts and returns just before it blows.
    const float opacity = std::max(kGustOpacity.evaluate(breath_), 0.0f) * Pulse(flickerPhase_, 0.1f, 0.9f);
    const Sprite gust{.image = Piece("boss_windy_blow"),
                      .at = center + Point{1.5f, 64}.Rotated(ToRadians(tilt_)),
                      .degrees = -tilt_,
                      .pivot = {0, -96},
                      .alpha = ToAlpha(opacity)};
    return {.center = center,
            .bar = center + Point{0, 82},
            .sprites = {{.image = Piece("boss_windy"), .at = center, .degrees = -tilt_, .pivot = {-7, 0}}, gust}};
}
