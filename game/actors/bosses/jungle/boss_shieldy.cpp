/*
 * Turns five shields around the boss and lets them take balls and blasts in its place. UpdateF
 * moves the angle on and hands each shield its share of the circle, from which the shield works
 * out the cells that it lies over. Deflect and ShieldHit use those cells to bounce a ball, while
 * Hit lets nearby shields soak up a blast before any damage is dealt. Both ways end in
 * BreakShield, which also speeds up the rest.
 */
#include "game/actors/bosses/jungle/boss_shieldy.h"

#include <algorithm>

#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/sounds.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kPulseScale{1, 1.5f, 1, 1};

}  // namespace

void BossShieldy::BossShieldyShield::Update(const GameBoard& board, float ticks, Point center, float radians) {
    if (!active_ && !regrown_) {
        // Only the first break is repaired: after 500 ticks both flags turn true, and as regrown_
        // is not reset, this block is skipped after the second break.
        regrowCountdown_ -= ticks;
        active_ = regrown_ = regrowCountdown_ <= 0;
    }
    if (active_) alpha_ = Blend(alpha_, kFullAlpha, 0.05f);

    const Point outward = Heading(radians);
    const Point rim = center + outward * 104;
    const Point halfWidth = Heading(radians + kPi / 2) * 40;
    radians_ = radians;
    position_ = rim - outward * 24;
    tip_ = rim + outward * 8;
    // Worked out again on every update, because the cells follow the turning shield. The tip is
    // 112 pixels from the centre and the ends 40 to each side, so some of the three cells may be
    // the same.
    cells_ = {board.toGrid(tip_), board.toGrid(rim - halfWidth), board.toGrid(rim + halfWidth)};
}

void BossShieldy::BossShieldyShield::Draw(Graphics* g, PCImage** image, Point offset) const {
    const ScopedTint tint(g, Faded(alpha_));
    Sprite{image, position_ + offset, 90 - ToDegrees(radians_)}.Draw(g);
}

void BossShieldy::BossShieldyShield::Break() {
    active_ = false;
    alpha_ = 0;
    regrowCountdown_ = 500;
}

bool BossShieldy::BossShieldyShield::inCel(GridPos cell) const { return std::ranges::count(cells_, cell) > 0; }

bool BossShieldy::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    if (!remove) AnnounceWhenBelow();
    rotation_ = AdvancePhase(rotation_, rotationSpeed_ * ticks);
    float radians = rotation_;
    for (BossShieldyShield& shield : shields_) {
        shield.Update(board_, ticks, ShieldCenter(), radians);
        radians += 2 * kPi / static_cast<float>(shields_.size());
    }
    pulse_ = std::min(pulse_ + 0.025f * ticks, 1.0f);
    gaze_.FollowBall(board_, ticks);
    return remove;
}

bool BossShieldy::Hit(HitType hit, bool force, GridPos from) {
    if (!AcceptHit(force)) return false;
    if (IsOneOf(hit, HitType::Bomb, HitType::FireBall, HitType::FlyingBomb) && ShieldsAbsorb(from)) return false;
    return TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_NORMAL);
}

bool BossShieldy::ShieldsAbsorb(GridPos blast) {
    constexpr float kReach = 76;
    bool absorbed = false;
    for (BossShieldyShield& shield : shields_) {
        // There is no early exit: all active shields with a tip less than 76 pixels from the blast
        // break together, whereas a ball breaks just one.
        if (!shield.active() || shield.distanceTo(board_.toScreenF(blast)) >= kReach) continue;
        BreakShield(shield);
        absorbed = true;
    }
    return absorbed;
}

std::optional<Boss::Deflection> BossShieldy::Deflect(GridPos cell, ShotKind kind, Point ball, Point velocity) {
    // The order matters, because ShieldHit breaks the shield that it finds: a flying bomb is ruled
    // out first, so that it passes without using one up.
    if (kind == ShotKind::FlyingBomb || !ShieldHit(cell, ball)) return std::nullopt;
    return Deflection{.direction = GetBounceDirection(ball, velocity), .finalScale = 3};
}

bool BossShieldy::ShieldHit(GridPos cell, Point ball) {
    if (std::ranges::count(HexRing(base_), cell) == 0) return false;
    BossShieldyShield* nearest = nullptr;
    for (BossShieldyShield& shield : shields_) {
        if (!shield.active() || !shield.inCel(cell)) continue;
        // Two shields can lie over the same cell, and then only the one with its tip nearest the
        // ball breaks.
        if (!nearest || shield.distanceTo(ball) < nearest->distanceTo(ball)) nearest = &shield;
    }
    if (!nearest) return false;
    BreakShield(*nearest);
    Board::PlaySound(SOUND_BOSS_SHIELDY_SHIELD_HIT);
    pulse_ = 0;
    return true;
}

bool BossShieldy::Covers(GridPos cell) const {
    return std::ranges::any_of(shields_, [cell](const auto& shield) { return shield.active() && shield.inCel(cell); });
}

void BossShieldy::BreakShield(BossShieldyShield& shield) {
    shield.Break();
    // The speed only goes up. Five shields that break twice each add 10 times 0.0025, so it ends
    // at 0.035 at most, or a turn in about 180 ticks instead of 628.
    rotationSpeed_ += 0.0025f;
}

Point BossShieldy::GetBounceDirection(Point ball, Point direction) const {
    return ReflectOff(ShieldCenter(), ball, direction);
}

int BossShieldy::ShieldCount() const {
    return static_cast<int>(std::ranges::count_if(shields_, &BossShieldyShield::active));
}

Figure BossShieldy::Look() const {
    const Point body = DrawnTopLeft() + Point{-18, 4};
    const float scale = kPulseScale.evaluate(pulse_);
    const auto eye = [&](std::string_view name, Point socket) {
        return Sprite{.image = Piece(name), .at = gaze_.Eye(body + socket, /*reach=*/5), .scale = {0.8f, 0.8f}};
    };
    return {.center = ShieldCenter(),
            .scale = {scale, scale},
            .bar = ShieldCenter() + Point{0, 92},
            .sprites = {Sprite::AtTopLeft(Piece("boss_shieldy"), body), eye("boss_shieldy_left_eye", {43, 69}),
                        eye("boss_shieldy_right_eye", {117, 69})}};
}

void BossShieldy::DrawInFront(Graphics* g) const {
    const Point center = ShieldCenter();
    const float scale = kPulseScale.evaluate(pulse_);
    // Scales about the same centre as the body in Look, so that body and shields swell as one.
    const ScopedScale pulsing(g, scale, scale, center.x, center.y);
    for (const BossShieldyShield& shield : shields_) {
        if (shield.active()) shield.Draw(g, Piece("boss_shieldy_shield"), GetDrawOffset());
    }
}
