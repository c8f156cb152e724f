/*
 * Turns touches on the board into button presses, aiming and shots. A touch that begins off the
 * buttons during play starts aiming and pulls the spring; moving it updates the aim, and lifting
 * it releases the spring and may call Launch. Buttons act when the touch ends. Flying bomb and
 * steel ball are merely armed by their buttons and get spent by the shot, while the bumper is
 * spent and takes effect at once.
 */
#include <algorithm>

#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/input/power_up_use.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/stores/power_up_store_board.h"

namespace {

// How far sideways a shot may go for each pixel of rise.
constexpr float kWidestSlope = 2.2f;
constexpr float kWidestSteelSlope = 0.525f;

void ReleaseSpring(GameBoard& board) {
    Launcher& launcher = board.launcher;
    if (!launcher.springPulled) return;
    // The spring's offset is stored as the start of the release before the pulled state and its
    // time are reset.
    board.layout.springRelease.setPoint(0, 0, board.GetSpringOffset());
    launcher.springPulled = false;
    launcher.springTime = 0;
}

void Disarm(Launcher& launcher, PowerUpArm& arm) {
    arm.state = PowerUpArm::State::Disarming;
    if (launcher.IsLoaded()) launcher.loadProgress = 0;
}

// A press does nothing while the power-up is on its way.
void ToggleArm(GameBoard& board, PowerUpArm& arm, PowerUpArm& other) {
    Launcher& launcher = board.launcher;
    if (launcher.IsSwapping() || board.shot.IsFlying()) return;
    if (arm.HasArrived()) return Disarm(launcher, arm);
    // An arm with progress of 0 or more that has not arrived is still under way, so the press is
    // dropped. Below 0 it is idle and can be armed.
    if (arm.progress >= 0) return;

    Board::PlaySound(SOUND_GRENADE_STEEL_LOAD);
    arm = {PowerUpArm::State::Armed, 0};
    if (launcher.IsLoaded()) launcher.loadProgress = 1;
    // The other power-up is sent back, so that the two are not left armed together.
    if (other.IsArmed()) other.state = PowerUpArm::State::Disarming;
}

void OpenStore(const GameBoard& board, PowerUp wanted) {
    // The steel ball skips the test for having been introduced; the other power-ups must pass it.
    if (!gPlayerProfile.PowerupStoreIsOpen() || (wanted != PowerUp::SteelBall && !PowerUpIntroduced(wanted))) return;
    Board::PlaySound(SOUND_BUBBLE_CLICK);
    IwAnalytics::SendEvent((std::string("button:") + GetPowerUpInfo(wanted).reportId + "_store").c_str());
    Board::Push<PowerupStoreBoard>(board.tournament ? PurchaseSource::TournamentInGame : PurchaseSource::InGame);
}

void PressPowerUp(GameBoard& board, PowerUp powerUp) {
    if (PowerUpStock(powerUp) <= 0) return OpenStore(board, powerUp);
    if (powerUp != PowerUp::Bumper) {
        board.hud.swap.shotsSinceUsed = 0;
        powerUp == PowerUp::FlyingBomb ? board.UseDarnedGrenadeBallButton() : board.UseDarnedSteelBallButton();
    } else if (!board.descent.IsBumping()) {
        // A press during a running bump never gets here, so it costs no bumper.
        UsePowerUp(board, powerUp);
        board.Bump();
    }
}

// With a power-up on the launcher, the swap button puts it back.
void PressSwap(GameBoard& board) {
    Launcher& launcher = board.launcher;
    board.hud.swap.shotsSinceUsed = 0;
    if (board.hud.swap.twirl < 0) board.hud.swap.twirl = 0;
    if (launcher.flyingBomb.HasArrived()) return Disarm(launcher, launcher.flyingBomb);
    if (launcher.steelBall.HasArrived()) return Disarm(launcher, launcher.steelBall);

    const bool busy =
        board.shot.IsFlying() || launcher.IsSwapping() || launcher.flyingBomb.IsArmed() || launcher.steelBall.IsArmed();
    // This merely starts the swap. If a shot is fired before it ends, TakeLoadedBall exchanges the
    // balls itself.
    if (!busy && launcher.IsLoaded()) launcher.swapProgress = 0;
}

void PressFastForward(GameBoard& board) {
    constexpr float kReach = 320;
    Descent& descent = board.descent;
    if (descent.fastForwardUsed) return;
    // Once the field is this low, the press gives a small bounce of the opposite sign and leaves
    // the fast-forward unused.
    if (descent.lowestBottom >= board.layout.shoveLimitY) return board.VerticalBounce(board.MaxGridY(), kReach, 2, 0);

    Board::PlaySound(SOUND_FAST_FORWARD);
    descent.fastForwardUsed = descent.fastForwarding = true;
    board.VerticalBounce(board.MaxGridY(), kReach, isTablet() ? -2.5f : -4, 0);
    CountMission(MissionId::FasterThanLight);
    CountAchievement(AchievementId::EagerBeaver);
}

}  // namespace

void GameBoard::TouchBegan(int x, int y, unsigned id) {
    Board::TouchBegan(x, y, id);
    if (tutorials.pendingIntro != TUT_NONE) return;
    // Aiming is switched off before the buttons are asked, so a touch that begins on a button
    // cannot fire when it is lifted.
    launcher.aim.aiming = false;

    const IntCode button = buttons.TouchBegan(x, y, id);
    if (button == HudButton::Pause) PlaySound(SOUND_BUBBLE_CLICK);
    if (button != 0 || !attempt.IsPlaying()) return;
    launcher.aim.aiming = launcher.aim.touchDown = true;
    launcher.springPulled = true;
    launcher.springTime = 0;
    AimAt(x, y);
}

void GameBoard::TouchMoved(int x, int y, unsigned id) {
    Board::TouchMoved(x, y, id);
    if (tutorials.pendingIntro != TUT_NONE) return;
    if (buttons.TouchMoved(x, y, id) == 0 && attempt.IsPlaying()) AimAt(x, y);
}

void GameBoard::TouchEnded(int x, int y, unsigned id) {
    Board::TouchEnded(x, y, id);
    launcher.aim.touchDown = false;
    if (tutorials.pendingIntro != TUT_NONE) return;
    ReleaseSpring(*this);

    const auto button = buttons.TouchEnded(x, y, id).as<HudButton>();
    // Pause is handled before the test for play, so it also works in the other states.
    if (button == HudButton::Pause) return Pause(/*pauseMusic=*/true);
    if (!attempt.IsPlaying()) return;
    switch (button) {
        case HudButton::Bumper: return PressPowerUp(*this, PowerUp::Bumper);
        case HudButton::FlyingBomb: return PressPowerUp(*this, PowerUp::FlyingBomb);
        case HudButton::SteelBall: return PressPowerUp(*this, PowerUp::SteelBall);
        case HudButton::Swap: PressSwap(*this); break;
        case HudButton::FastForward: PressFastForward(*this); break;
        default: break;
    }
    // Lifting the finger level with the launcher or below it cancels the shot.
    if (launcher.aim.aiming && y < layout.launcherY) Launch();
}

void GameBoard::AimAt(int x, int y) {
    const bool steel = launcher.loaded.kind == ShotKind::SteelBall || launcher.steelBall.progress > 0;
    Aim& aim = launcher.aim;
    // The height is limited first because the sideways reach depends on it. aimLimitY must not
    // exceed launcherY, or the reach turns negative and std::clamp gets its bounds the wrong way
    // round.
    aim.y = std::min(y, layout.aimLimitY);
    // With a rise of 200 pixels, an ordinary ball may aim 440 pixels to either side and a steel
    // ball 105.
    const auto reach = static_cast<int>((layout.launcherY - aim.y) * (steel ? kWidestSteelSlope : kWidestSlope));
    aim.x = std::clamp(x, layout.launcherX - reach, layout.launcherX + reach);

    // The scroll is added to turn the screen height into a field row. The row must be known before
    // the column, as ColumnAt depends on it.
    const int row = (aim.y + descent.WholeScroll()) / kRowPitch;
    aim.cellCenter = toScreen({ColumnAt(aim.x, row), row});
}

// The first arm is the one toggled, the second the one sent back if armed.
void GameBoard::UseDarnedGrenadeBallButton() { ToggleArm(*this, launcher.flyingBomb, launcher.steelBall); }

void GameBoard::UseDarnedSteelBallButton() { ToggleArm(*this, launcher.steelBall, launcher.flyingBomb); }
