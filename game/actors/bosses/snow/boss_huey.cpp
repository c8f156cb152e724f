/*
 * Runs a boss that can only be hurt by a marble of the colour it wears, or by a rainbow. Hit
 * passes what struck it through IsHurtBy, and a hit that hurts without finishing it ends in
 * ChangeColor, so the colour needed moves on. color_ links the parts: the damage test reads it,
 * and Look draws it behind the body, as a rainbow while it is Empty.
 */
#include "game/actors/bosses/snow/boss_huey.h"

#include "game/actors/obstacles/big_color_obstacle.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kEyeReach = 9;
constexpr BossHint kHint{TUT_BOSS_HUEY, "Boss Huey",
                         "Boss Huey only takes damage from marbles of the same color as himself!"};

}  // namespace

// No delayed hit or pop reaches it.
bool BossHuey::UpdateF(float ticks) {
    UpdateHurt(ticks);
    if (AnnounceWhenBelow()) board_.SetBossSpeedEffect(kEasedDescent);
    gaze_.FollowBall(board_, ticks);
    return false;
}

bool BossHuey::IsHurtBy(CellType marble) const {
    // color_ is compared with both the marble and Empty, so while it is Empty every marble hurts.
    // Once it is red, only red or a rainbow does.
    return marble == CellType::Rainbow || (IsMarble(marble) && IsOneOf(color_, marble, CellType::Empty));
}

bool BossHuey::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    const CellType marble{Code(hit)};
    if (!IsHurtBy(marble)) {
        Board::PlaySound(IsMarble(marble) ? SOUND_BOSS_HUEY_HIT : SOUND_BOSS_GENERAL_HIT_NORMAL);
        CountMiss(kHint);
        return false;
    }
    if (TakeDamage(1)) return true;
    Board::PlaySound(SOUND_BOSS_GENERAL_HIT_NORMAL);
    Board::PlaySound(SOUND_BOSS_HUEY_HIT);
    ChangeColor();
    return false;
}

// With one colour left on the field it keeps that; with none, any will do again.
void BossHuey::ChangeColor() {
    constexpr int kDraws = 100;
    CellType drawn = color_;
    // A draw can repeat the current colour, so it draws again until one differs. The cap of 100
    // ends the loop when the board offers nothing else.
    for (int i = 0; i < kDraws && drawn == color_; ++i) drawn = board_.GetRandomBallType();
    // A draw that is no marble is stored as Empty, so color_ is only ever a marble or Empty.
    color_ = IsMarble(drawn) ? drawn : CellType::Empty;
}

Figure BossHuey::Look() const {
    PCImage** ball = IsMarble(color_) ? BigColorObstacle::ImageOf(BigMarbleOf(color_)) : Piece("boss_huey_rainbow");
    Sprite backdrop = Sprite::AtTopLeft(ball, DrawnTopLeft() + Point{-17, 5});
    backdrop.flushes = false;  // Its colour has to stay readable.
    const Point body = DrawnTopLeft() + Point{-22.5f, 38};
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(82),
            .sprites = {backdrop,
                        Sprite::AtTopLeft(Piece("boss_huey"), body),
                        {Piece("boss_huey_eye_left"), gaze_.Eye(body + Point{48, 28}, kEyeReach)},
                        {Piece("boss_huey_eye_right"), gaze_.Eye(body + Point{121, 28}, kEyeReach)}}};
}
