/*
 * Fires lava on a countdown that runs only during play and while the boss is in view. Lost hit
 * points shorten the waits and quicken the glow of its crown, and a hit brings the next shot
 * forward.
 */
#include "game/actors/bosses/desert/boss_flamey.h"

#include <algorithm>

#include "framework/util/random.h"
#include "game/assets/sounds.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

// In ticks.
constexpr float kUnhurtInterval = 500;
// With 8 hit points at the start, the last one left gives an interval of 500 - 7 * 25 = 325.
constexpr float kIntervalLostPerHitPoint = 25;
constexpr float kRevengeWait = 100;

}  // namespace

bool BossFlamey::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    glowPhase_ = AdvancePhase(glowPhase_, GlowSpeed() * ticks);
    if (remove) return true;

    AnnounceWhenBelow();
    if (!IsPlaying() || ScreenY() <= kInViewY) return false;
    shotCountdown_ -= ticks;
    if (shotCountdown_ <= 0) {
        // Counted before NextWait, which must see the shot now being fired.
        ++shots_;
        shotCountdown_ = NextWait();
        ShootFlame();
    }
    return false;
}

float BossFlamey::GlowSpeed() const {
    constexpr std::array kByHitPoints{0.0f, 0.15f, 0.1f, 0.075f, 0.05f, 0.025f};
    // The clamp covers both ends: overkill leaves negative hit points, and above 5 the slowest
    // glow applies.
    return kByHitPoints[std::clamp<int>(hitPoints_, 0, kByHitPoints.size() - 1)];
}

// Every third shot is followed quickly by another.
float BossFlamey::NextWait() const {
    const float interval = kUnhurtInterval - kIntervalLostPerHitPoint * static_cast<float>(maxHitPoints_ - hitPoints_);
    // Unhurt, the wait is 250 after every third shot and otherwise 500 to 625.
    return shots_ % 3 == 0 ? interval / 2 : interval + Rand(interval) / 4;
}

void BossFlamey::ShootFlame() {
    const Point center = GetCenterScreen();
    board_.AddBadFallerEffect(center, /*hitsShot=*/false);
    board_.AddBadFaller(center, ToRadians(45 + Rand(90.0f)));
    Board::PlaySound(SOUND_BOSS_FLAMEY_TRANSFORM_MARBLE);
}

bool BossFlamey::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    // The min keeps a hit from delaying a shot that is due sooner.
    shotCountdown_ = std::min(shotCountdown_, kRevengeWait);
    return TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_THUD);
}

Figure BossFlamey::Look() const {
    const Point head = DrawnCenter() + Point{8, 11};
    const Sprite crown{.image = Piece("boss_flamey_flames"),
                       .at = head,
                       .alpha = static_cast<int>(Pulse(glowPhase_, 64, 191)),
                       .flushes = false};
    return {.center = GetCenterScreen(), .bar = BelowCenter(), .sprites = {{Piece("boss_flamey"), head}, crown}};
}
