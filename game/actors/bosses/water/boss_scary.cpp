/*
 * Runs a boss whose body shrugs off hits and whose two eyes, on swinging arms, take the damage.
 * Each update swings the arms and then tests the flying ball against both eyes; Explosion tests
 * them against a blast, and both routes end in HitEye. EyePosition serves the hit tests and the
 * drawing alike, so they agree. Hit never reports a kill, so UpdateF does so through IsDead.
 */
#include "game/actors/bosses/water/boss_scary.h"

#include <algorithm>

#include "framework/util/random.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// What tells one arm from the other.
struct ArmBuild {
    std::string_view armPiece;
    std::string_view eyePiece;
    Point shoulder;  // From the body's top left.
    Point pivot;
    float level;     // The angle at which it points straight out.
    float downward;  // The sign of a turn that lowers it.

    // As high as it goes, and as far from the launcher.
    constexpr float Raised() const { return level - downward * 30; }
};

constexpr std::array<ArmBuild, 2> kArms{{
    {"boss_scary_left_eye_arm", "boss_scary_left_eye", {40, 51}, {-78, -20}, 180, 1},
    {"boss_scary_right_eye_arm", "boss_scary_right_eye", {119, 51}, {-78, 20}, 360, -1},
}};
constexpr std::array kSides{BossScary::kLeft, BossScary::kRight};
constexpr float kArmLength = 144.6824f;
constexpr float kEyeSkew = 5;  // Degrees between an arm's angle and its eye.
constexpr float kEyeRadius = 61;

constexpr BossHint kHint{
    .flag = TUT_BOSS_SCARY, .headline = "Boss Scary", .text = "Boss Scary only takes damage when you hit his eyes!"};

}  // namespace

BossScary::BossScary(GameBoard& board, GridPos base) : Boss(board, BossId::Scary, base) {
    for (Side side : kSides) {
        const float level = kArms[side].level;
        arms_[side] = {.angle = level, .target = level, .countdown = 250 + Rand(250.0f)};
    }
}

// No delayed hit or pop gets through its armour.
bool BossScary::UpdateF(float ticks) {
    UpdateHurt(ticks);
    if (AnnounceWhenBelow()) board_.SetBossSpeedEffect(kEasedDescent);
    for (Side side : kSides) SwingArm(side, ticks);
    CatchFlyingBall();
    gaze_.FollowBall(board_, ticks);
    return IsDead();
}

void BossScary::SwingArm(Side side, float ticks) {
    Arm& arm = arms_[side];
    arm.angle = Blend(arm.angle, arm.target, 0.025f * ticks);
    arm.countdown -= ticks;
    if (arm.countdown >= 0) return;
    arm.countdown = 50 + Rand(150.0f);
    const bool sore = arm.streak >= 2;
    // The left arm picks from 150 up to 270 and the right from 390 down to 270, which is straight
    // down for both. A sore arm stays within 2.5 degrees of its highest point.
    arm.target = kArms[side].Raised() + (sore ? Rand(2.5f) : kArms[side].downward * Rand(120.0f));
}

void BossScary::CatchFlyingBall() {
    const Shot* shot = board_.GetFlyingBall();
    if (!shot || IsOneOf(shot->kind, ShotKind::FireBall, ShotKind::FlyingBomb)) return;
    // Copied before the loop, because HitEye pops the shot.
    const Point ball = shot->position;
    for (Side side : kSides) {
        if ((EyePosition(side) - ball).Length() <= kEyeRadius) HitEye(side, 1);
    }
}

void BossScary::Explosion(GridPos center, float radius) {
    const Point blast = board_.GetDrawPos(center, /*withOffsets=*/false);
    for (Side side : kSides) {
        // IsDead is asked for each eye, so a blast that kills through the first leaves the second
        // alone.
        if (IsDead() || (EyePosition(side) - blast).Length() >= radius) continue;
        HitEye(side, 2);
        // Two damage on the last hit point would give -1, so the count is held at 0.
        hitPoints_ = std::max(hitPoints_, 0);
    }
}

void BossScary::HitEye(Side side, int damage) {
    Arm& arm = arms_[side];
    arm.streak += damage;
    // The arm flinches upwards and keeps that target for 200 ticks before SwingArm may choose
    // another.
    arm.target = kArms[side].Raised();
    arm.countdown = 200;
    // Only damage to the same eye in a row builds a streak. Two marbles or one blast make the arm
    // sore, and hitting the other eye is what ends it.
    arms_[side == kLeft ? kRight : kLeft].streak = 0;
    board_.PopFlyingBall();
    TakeDamage(damage, SOUND_BOSS_SCARY_HIT_EYES);
}

bool BossScary::Hit(HitType, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    CountMiss(kHint);
    Board::PlaySound(SOUND_BOSS_GENERAL_HIT_PUNCH);
    return false;
}

Point BossScary::BodyTopLeft() const { return DrawnTopLeft() + Point{-17.5f, 5}; }

Point BossScary::EyePosition(Side side) const {
    // The eye sits 5 degrees above the line of its arm: at 175 for a level left arm, at 365 for a
    // level right one. The angle is negated below because it runs anticlockwise while screen y
    // grows downwards.
    const float degrees = arms_[side].angle - kArms[side].downward * kEyeSkew;
    return BodyTopLeft() + kArms[side].shoulder + Heading(ToRadians(-degrees)) * kArmLength;
}

Sprite BossScary::ArmSprite(Side side) const {
    const ArmBuild& build = kArms[side];
    return {.image = Piece(build.armPiece),
            .at = BodyTopLeft() + build.shoulder,
            .degrees = arms_[side].angle,
            .pivot = build.pivot};
}

Sprite BossScary::EyeSprite(Side side) const {
    return {Piece(kArms[side].eyePiece), gaze_.Eye(EyePosition(side), /*reach=*/7), arms_[side].angle, {0.85f, 0.85f}};
}

Figure BossScary::Look() const {
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(82),
            .sprites = {Sprite::AtTopLeft(Piece("boss_scary"), BodyTopLeft()), ArmSprite(kRight), ArmSprite(kLeft),
                        EyeSprite(kLeft), EyeSprite(kRight)}};
}
