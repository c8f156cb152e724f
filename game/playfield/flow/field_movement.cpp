// The opening pan over the level, and the descent toward the danger line.

#include "framework/bridges/device.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

// Pixels per tick.
constexpr float kOpeningSpeed = 0.1f;
constexpr float kLeastCatchUpSpeed = 0.095f;  // Even a slow level refills an empty screen quickly.
constexpr float kBumpSpeed = -7;
constexpr float kJoltSpeed = 3;

constexpr float kRushFactor = 24;
constexpr float kSlowedFactor = 0.75f;

// The field hurries while little of it shows, and relents near the danger line.
float DescentSpeed(const GameBoard& board) {
    const float y = board.worldToScreenY(board.descent.lowestRowY);
    const float wellInView = gPlayerProfile.BalanceOffset(board.tournament) + (board.layout.startRows + 1) * kRowPitch;
    const float speed = board.descent.levelSpeed;
    const float catchUp = std::max(speed, kLeastCatchUpSpeed);
    // With a level speed of 0.05, a row more than 256 short of wellInView gives 24 * 0.095 = 2.28,
    // more than 128 short gives 1.71, and less gives 0.4. From there it is 0.05, and past
    // slowDownY 0.02.
    if (y < wellInView - 256) return kRushFactor * catchUp;
    if (y < wellInView - 128) return 18 * catchUp;
    if (y < wellInView) return 8 * speed;
    return y <= board.layout.slowDownY ? speed : 0.4f * speed;
}

void FastForward(GameBoard& board, float ticks) {
    Descent& descent = board.descent;
    const float wayLeft = board.layout.shoveLimitY - descent.lowestBottom;
    if (wayLeft > 0) {
        // Lowering the scroll moves the field down. The step is capped at the way left, so the
        // lowest marble stops at the limit and the next call can end the rush with a bounce.
        descent.scroll -= std::min(wayLeft, kRushFactor * descent.levelSpeed * ticks);
        return;
    }
    descent.fastForwarding = false;
    board.VerticalBounce(board.MaxGridY(), /*radius=*/320, /*strength=*/isTablet() ? 2.5f : 3, /*delay=*/0);
}

}  // namespace

void ChooseTargetSpeed(GameBoard& board) {
    // Other states outside play keep their last target speed.
    if (board.attempt.state == GameState::Won) board.descent.targetSpeed = 0;
    if (!board.attempt.IsPlaying()) return;
    board.descent.targetSpeed = DescentSpeed(board) * (board.descent.slowed ? kSlowedFactor : 1);
}

void EaseSpeed(GameBoard& board, float ticks) {
    Descent& descent = board.descent;
    // While the timer runs the speed is left alone; as it runs out the field is thrown up at -7.
    // Later calls close a twentieth of the gap each: toward 0.1 the first gives -6.645.
    if (descent.bumpTimer <= 0) {
        descent.speed = Blend(descent.speed, descent.targetSpeed, 0.05f);
    } else if (RunsOut(descent.bumpTimer, ticks)) {
        descent.speed = kBumpSpeed;
    }
}

void MoveField(GameBoard& board, float ticks) {
    Descent& descent = board.descent;
    if (descent.fastForwarding) {
        FastForward(board, ticks);
    } else if (descent.scroll > descent.wantedScroll) {
        RampDown(descent.scroll, descent.speed * descent.bossFactor * ticks, descent.wantedScroll);
    }
}

void PanOverLevel(GameBoard& board, float ticks) {
    // The intro raises the scroll to wantedScroll, while play lowers it. The cap lands on the
    // exact value, which the equality tests for the end of the pan rely on.
    RampUp(board.descent.scroll, board.descent.speed * ticks, board.descent.wantedScroll);
}

bool IntroIsOver(const GameBoard& board) {
    const Banners& banners = board.effects.banners;
    return board.descent.scroll == board.descent.wantedScroll && banners.getReady < 0 && banners.gameStart < 0;
}

void StartPlay(GameBoard& board) {
    // The pan used the same speed field, so it is cleared to let the descent ease in from rest.
    board.descent.speed = 0;
    board.descent.targetSpeed = kOpeningSpeed;
    ResumeDescent(board);
    board.CheckBadFallers();
}

// The field may come down until its top row reaches the launcher.
void ResumeDescent(GameBoard& board) {
    // Screen y is field y minus scroll, so with row 0 at field y 0 its bottom edge ends at
    // launcherY.
    board.descent.wantedScroll = static_cast<float>(kRowPitch - board.layout.launcherY);
    board.attempt.state = GameState::Playing;
}

void FindFirstVisibleRow(GameBoard& board) {
    board.descent.passThroughRow = board.descent.WholeScroll() / kRowPitch;
    // The scroll goes below 0 late in the descent; passThroughRow may follow it, but this row
    // stays valid.
    board.descent.firstVisibleRow = std::max(board.descent.passThroughRow, 0);
}

void GameBoard::MoveDownALittle() {
    // EaseSpeed wears the jolt off again. During a bump it is skipped, as it would cancel the
    // upward throw.
    if (!descent.IsBumping()) descent.speed = kJoltSpeed;
}
