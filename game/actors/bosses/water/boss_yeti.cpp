/*
 * Runs a boss that screams at intervals, freezing the ring of cells around it while it shakes and
 * drops its jaw. UpdateF counts down to Scream, which sets scream_ back to 0, and Tremble then
 * runs it up to 1 over 100 ticks. A hit brings the next scream forward and sets fill_, which that
 * scream uses up.
 */
#include "game/actors/bosses/water/boss_yeti.h"

#include <algorithm>

#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kShakeStrength{0, 2, 0, 0};
constexpr CubicBezierCurve1D kJawDrop{0, 16, 40, 0};
constexpr float kRevengeWait = 50;
constexpr float kJoltRadius = 512;

}  // namespace

bool BossYeti::UpdateF(float ticks) {
    if (Boss::UpdateF(ticks)) return true;
    AnnounceWhenBelow();
    // The countdown stands still until the boss is far enough down the screen or has been hurt.
    if (ScreenY() > kInViewY || hitPoints_ < maxHitPoints_) ScreamWhenDue(ticks);
    Tremble(ticks);
    return false;
}

void BossYeti::ScreamWhenDue(float ticks) {
    screamCountdown_ -= ticks;
    if (screamCountdown_ > 0) return;
    // Added and not assigned, so time overshot in a long frame comes off the next wait.
    screamCountdown_ += 500 + Rand(250.0f);
    Scream();
}

void BossYeti::Scream() {
    Board::PlaySound(SOUND_BOSS_YETI_SCREAM);
    Board::PlaySound(SOUND_BOSS_YETI_FREEZE);
    for (GridPos pos : HexRing(base_)) board_.FreezeBall(pos, fill_);
    fill_ = false;
    scream_ = 0;
    shake_ = {};
    PickShakeTarget();
    board_.Bounce(HexMiddle(base_), {}, kJoltRadius, /*strength=*/2, /*delay=*/1, false);
}

void BossYeti::Tremble(float ticks) {
    scream_ = std::min(scream_ + 0.01f * ticks, 1.0f);
    if (scream_ >= 1) return;
    shake_ = Blend(shake_, shakeTarget_, 0.25f);
    shakeCountdown_ -= ticks;
    if (shakeCountdown_ <= 0) PickShakeTarget();
}

void BossYeti::PickShakeTarget() {
    shakeTarget_ = RandomHeading() * 40;
    shakeCountdown_ = 2.5f;
}

bool BossYeti::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    if (TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_THUD)) return true;
    fill_ = true;
    // Taking the smaller value means that a hit never delays a scream: 400 becomes 50, but 20
    // stays 20.
    screamCountdown_ = std::min(screamCountdown_, kRevengeWait);
    return false;
}

Figure BossYeti::Look() const {
    // Both curves end at 0, so the body and the jaw are back in place when scream_ reaches 1,
    // whatever shake_ was left at. Halfway, the jaw hangs 21 pixels low.
    const Point body = DrawnTopLeft() + shake_ * kShakeStrength.evaluate(scream_) + Point{-37, 2};
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(),
            .sprites = {Sprite::AtTopLeft(Piece("boss_yeti"), body),
                        Sprite::AtTopLeft(Piece("boss_yeti_jaw"), body + Point{55, 96 + kJawDrop.evaluate(scream_)})}};
}
