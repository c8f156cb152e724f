/*
 * Switches between two forms on a timer and lets one hit through each time the spikes are in. Act
 * runs the countdown and calls SpikesIn or SpikesOut, which swap the cells held through TakeForm,
 * set vulnerable_ and jolt the marbles around. Hit uses up vulnerable_ and shortens the same
 * countdown, so the spikes soon come out again.
 */
#include "game/actors/bosses/mini/boss_spikey.h"

#include <algorithm>

#include "game/actors/bosses/boss_portraits.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kJoltRadius = 512;
constexpr float kFlinchTicks = 50;

}  // namespace

void BossSpikey::Act(float ticks, bool /*leaving*/) {
    // Once started_ is set, the height on screen no longer matters and only IsPlaying can pause
    // the timer.
    if (!IsPlaying() || (!started_ && ScreenY() < kInViewY)) return;
    started_ = true;

    formCountdown_ -= ticks;
    if (formCountdown_ <= 0) {
        formCountdown_ = kTicksPerForm;
        HasSpikesOut() ? SpikesIn() : SpikesOut();
    }

    if (board_.HasFlyingBall()) {
        gaze_.EaseToward(board_.shot.position, 0.1f * ticks);
    } else {
        gaze_.EaseToward(Gaze::RestingPoint(), 0.01f * ticks);
    }
}

void BossSpikey::SpikesIn() {
    TakeForm(BossId::Spikey, Shape::HexagonCenter, /*popCells=*/false);
    vulnerable_ = true;
    board_.makeFall(/*ballInfoId=*/0);
    board_.Bounce(HexMiddle(base_), {}, kJoltRadius, /*strength=*/-2, /*delay=*/0, false);
    Board::PlaySound(SOUND_BOSS_SPIKEY_RETRACT);
}

void BossSpikey::SpikesOut() {
    TakeForm(BossId::SpikeySpikesOut, Shape::Hexagon, /*popCells=*/true);
    vulnerable_ = false;
    board_.Bounce(HexMiddle(base_), {}, kJoltRadius, /*strength=*/4, /*delay=*/0, false);
    Board::PlaySound(SOUND_BOSS_SPIKEY_EXTEND);
}

void BossSpikey::TakeForm(BossId id, Shape shape, bool popCells) {
    // The old cells are given up before shape_ changes, and new ones are claimed only after kind_
    // and shape_ are both set.
    board_.UnreferenceBigObstacle(this, popCells);
    kind_ = KindOf(id);
    shape_ = shape;
    PossessBalls(popCells);
}

bool BossSpikey::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    // `force` counts only for AcceptHit, so even a forced hit does no damage while the spikes are
    // out.
    if (!vulnerable_) return IsDead();
    vulnerable_ = false;
    // A countdown of 300 drops to 50, while one of 20 stays at 20, so a hit never delays the
    // spikes.
    formCountdown_ = std::min(formCountdown_, kFlinchTicks);
    return TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_PUNCH);
}

Figure BossSpikey::Pose(Point wobble) const {
    const Point center = GetCenterScreen();
    const Point drawn = center + wobble;
    PCImage** body = HasSpikesOut() ? &IMAGE__BOSS_SPIKEY_SPIKES_OUT : Piece("boss_spikey");
    const Point eye = gaze_.Eye(drawn + Point{1, 8.5f}, /*reach=*/4, /*sideways=*/1.25f);
    return {.center = center,
            .bar = BelowCenter(56),
            .sprites = {Sprite::AtTopLeft(body, drawn - Point{64, 68.5f}),
                        {.image = &IMAGE__BOSS_SPIKEY_EYE, .at = eye, .scale = {0.8f, 0.8f}}}};
}
