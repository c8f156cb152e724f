/*
 * Bounces shots off the three cells under the boss, while accepted hits elsewhere do damage.
 * Deflect asks BumperHit whether the cell belongs to the bumper, and if so returns a mirrored
 * direction. The same call sets snap_ to 0; UpdateF brings it back to 1, and Look turns it into
 * the swelling body and dropping jaw.
 */
#include "game/actors/bosses/snow/boss_bouncy.h"

#include <algorithm>

#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kSnapScale{1, 1.5f, 1, 1};
constexpr CubicBezierCurve1D kJawDrop{0, 16, 24, 0};
constexpr float kEyeReach = 5;
constexpr BossHint kHint{.flag = TUT_BOSS_BOUNCY,
                         .headline = "Boss Bouncy",
                         .text = "Boss Bouncy's shield reflects your marbles, try to hit him from the side!",
                         .misses = 4};

}  // namespace

bool BossBouncy::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    if (!remove) AnnounceWhenBelow();
    gaze_.FollowBall(board_, ticks);
    // Takes 40 ticks to run from 0 to 1, and then stays there.
    snap_ = std::min(snap_ + 0.025f * ticks, 1.0f);
    return remove;
}

bool BossBouncy::Hit(HitType hit, bool force, GridPos) {
    return AcceptHit(force) && TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_THUD);
}

std::optional<Boss::Deflection> BossBouncy::Deflect(GridPos cell, ShotKind, Point ball, Point velocity) {
    if (!BumperHit(cell)) return std::nullopt;
    return Deflection{.direction = GetBounceDirection(ball, velocity), .finalScale = 2};
}

// More than a test: a match restarts the snap, plays the sound and counts a miss toward the hint,
// so call it once for each bounce.
bool BossBouncy::BumperHit(GridPos cell) {
    if (std::ranges::count(HexUnderside(base_), cell) == 0) return false;
    snap_ = 0;
    Board::PlaySound(SOUND_BOSS_BOUNCY_HIT_BUMPER);
    CountMiss(kHint);
    return true;
}

Point BossBouncy::GetBounceDirection(Point ball, Point direction) const {
    // Mirrors about the line from the centre to the ball: directly below the centre, a direction
    // of (3, -4) becomes (3, 4).
    return ReflectOff(GetCenterScreen(), ball, direction);
}

Figure BossBouncy::Look() const {
    const Point body = DrawnTopLeft() + Point{-18, 3};
    // Both curves end at their resting values, scale 1 and drop 0, so nothing jumps when the snap
    // is over.
    const float scale = kSnapScale.evaluate(snap_);
    return {.center = GetCenterScreen(),
            .scale = {scale, scale},
            .bar = BelowCenter(),
            .sprites = {Sprite::AtTopLeft(Piece("boss_bouncy_jaw"), body + Point{11, 70 + kJawDrop.evaluate(snap_)}),
                        Sprite::AtTopLeft(Piece("boss_bouncy"), body),
                        {Piece("boss_bouncy_eye"), gaze_.Eye(body + Point{41, 83}, kEyeReach)},
                        {Piece("boss_bouncy_eye"), gaze_.Eye(body + Point{116, 83}, kEyeReach)}}};
}
