// The launcher from frame to frame: its spring, its aim, and the balls that come and go.

#include <utility>

#include "game/assets/sounds.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"

namespace {

// Shares of the way, per tick.
constexpr float kArmSpeed = 0.035f;
// A swap takes about 20 ticks.
constexpr float kSwapSpeed = 0.05f;
// A ball takes about 40 ticks to roll into place.
constexpr float kLoadSpeed = 0.025f;

// True as the power-up arrives on the launcher.
bool MovePowerUp(PowerUpArm& arm, float ticks) {
    if (arm.IsArmed() && !arm.HasArrived()) {
        RampUp(arm.progress, kArmSpeed * ticks);
        // True in a single step, since an arm that has arrived no longer enters this branch.
        return arm.HasArrived();
    }
    if (arm.state == PowerUpArm::State::Disarming) {
        arm.progress -= kArmSpeed * ticks;
        // Back at its start, the arm is reset as a whole, state included.
        if (arm.progress <= 0) arm = {};
    }
    return false;
}

void SwapBalls(Launcher& launcher, float ticks) {
    if (PlayOnce(launcher.swapProgress, kSwapSpeed * ticks)) {
        std::swap(launcher.loaded, launcher.next);
        // The exchange happens at the end of the motion, when the balls have traded places on
        // screen. The new ball then starts its own way onto the launcher.
        launcher.loadProgress = 0;
        launcher.swappedIn = true;
    } else {
        launcher.swappedIn = false;
        // Runs against the swap: at a swap progress of 0.3 the load progress is 0.7.
        launcher.loadProgress = 1 - launcher.swapProgress;
    }
}

// True as the ball comes to rest on the launcher.
bool MoveLoadedBall(GameBoard& board, float ticks) {
    Launcher& launcher = board.launcher;
    if (launcher.HasPowerUp()) {
        launcher.swappedIn = false;
        // The loaded ball backs away to make room for the power-up, and no ball can come to rest
        // while that one is there.
        RampDown(launcher.loadProgress, kArmSpeed * ticks);
        return false;
    }
    // Loading and swapping wait until the shot is gone.
    if (board.shot.IsFlying()) return false;
    if (launcher.IsSwapping()) {
        SwapBalls(launcher, ticks);
        return false;
    }
    return PlayOnce(launcher.loadProgress, kLoadSpeed * ticks);
}

}  // namespace

// True when a tutorial was shown in this step. Power-ups move before the ball, and the ball does
// not move in a step in which one of them has brought up a tutorial.
bool ArmAndLoadLauncher(GameBoard& board, float ticks) {
    if (board.attempt.state == GameState::Intro) return false;
    Launcher& launcher = board.launcher;
    const auto arm = [&](PowerUpArm& powerUp, ShotKind kind) {
        // The arm moves first; the tutorial is asked for only in the step of arrival.
        return MovePowerUp(powerUp, ticks) && board.ShowFirstSightTutorial(kind, /*onLauncher=*/false);
    };
    // If the flying bomb brings up its tutorial, the steel ball does not move in this step.
    if (arm(launcher.flyingBomb, ShotKind::FlyingBomb) || arm(launcher.steelBall, ShotKind::SteelBall)) return true;
    if (!MoveLoadedBall(board, ticks)) return false;
    Board::PlaySound(SOUND_LOAD_LAUNCH_PAD);
    return board.ShowFirstSightTutorial(launcher.loaded.kind, /*onLauncher=*/true);
}

void UpdateAimGlow(GameBoard& board, float ticks) {
    float& glow = board.launcher.path.glow;
    if (board.launcher.aim.touchDown && !board.shot.IsFlying()) {
        // From its floor of -0.2 the glow needs about 8 ticks to reach 0.
        RampUp(glow, 0.025f * ticks);
    } else {
        RampDown(glow, 0.05f * ticks, -0.2f);  // Below 0, so that a mere tap shows no path.
    }
}

void RefreshAimPath(GameBoard& board) {
    if (!board.attempt.IsPlaying()) return;
    Launcher& launcher = board.launcher;
    TurnPhase(launcher.path.wobblePhase, 0.15f);
    if (board.shot.IsFlying()) return;
    // A steel ball that has arrived takes precedence over the loaded ball. One that is still on
    // its way leaves the path to that ball.
    if (launcher.steelBall.HasArrived()) {
        board.UpdateAimPath2(ShotKind::SteelBall);
    } else if (launcher.IsLoaded()) {
        board.UpdateAimPath2(launcher.loaded.kind);
    }
}

// The colour outlives the ghost ball, so that the highlight can fade out in it. It becomes -1, for
// none, once the highlight has reached 0.
void UpdateGhostHighlight(GameBoard& board, float ticks) {
    Effects& effects = board.effects;
    if (const ShotKind kind = board.launcher.loaded.kind; IsGhost(kind)) {
        RampUp(effects.ghostHighlight, 0.05f * ticks);
        effects.ghostColor = ColorOf(kind);
    } else if (effects.ghostHighlight > 0) {
        RampDown(effects.ghostHighlight, 0.02f * ticks, -0.1f);
        if (effects.ghostHighlight <= 0) effects.ghostColor = -1;
    }
}

void UpdateSpring(GameBoard& board, float ticks) {
    Launcher& launcher = board.launcher;
    FieldLayout& layout = board.layout;
    // The time moves on before GetSpringOffset reads it. Pulling takes about 25 ticks and
    // releasing about 40.
    RampUp(launcher.springTime, (launcher.springPulled ? 0.04f : 0.025f) * ticks);
    const Point ball = layout.LauncherCenter() + Point{0, board.GetSpringOffset()};
    launcher.ballY = ball.y;
    layout.loadPath.setEndPoint(ball, /*keepDirection=*/false);
    // The ends of the paths follow the ball's spot, so that whatever arrives meets the launcher
    // where the spring holds it now.
    for (auto* path : {&layout.swapPath, &layout.flyingBombPath, &layout.steelBallPath}) path->setEndPoint(ball);
}

// One time serves both curves, and the pulled flag decides which of them is read.
float GameBoard::GetSpringOffset() const {
    const float time = launcher.springTime;
    return launcher.springPulled ? layout.springPull.y(time) : layout.springRelease.y(time);
}
