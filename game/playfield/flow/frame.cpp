// One frame of the play field, as the list of its steps.

#include "framework/util/time_units.h"
#include "game/actors/big_obstacle.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/screens/results/revive_dialog.h"

namespace {

// Advances the play field by one frame in a fixed order. UpdateF first handles clocks, coins and
// aim, and a continue offer, tutorial, hint or reminder ends the frame early. Pictures, speed and
// particles follow, then AdvanceScene acts on the game state, and the launcher, the actors and the
// shot come last. The steps share the board, so moving one changes which values the later ones
// see. UpdateIdleF keeps only the star bar, the coins, the swap button and the reward trails
// going.
constexpr float kHintPeriod = 50;

void CountTournamentTime(GameBoard& board, float ticks) {
    if (!board.tournament) return;
    // Leftover ticks stay in the clock, so uneven frames still add up to whole seconds, and a long
    // frame reports several.
    board.attempt.tournamentClock += ticks;
    while (TakePeriod(board.attempt.tournamentClock, kTicksPerSecond)) TournamentManager::IncTimePlayed(1);
}

bool OfferContinueWhenDue(GameBoard& board, float ticks) {
    if (!RunsOut(board.attempt.continueCountdown, ticks)) return false;
    OpenContinueOffer(board);
    return true;
}

void DrainStarBar(Attempt& attempt, float share) {
    if (attempt.state == GameState::Failing) RampDown(attempt.drain.fill, share);
}

// It waits for the first ball, which it may point at.
bool ShowIntroTutorial(GameBoard& board) {
    if (board.tutorials.pendingIntro == TUT_NONE || !board.attempt.IsPlaying()) return false;
    if (!board.launcher.IsLoaded() || board.launcher.ballAlpha < 1) return false;
    board.UpdateIntroTutorials();
    return true;
}

bool ShowHintWhenDue(GameBoard& board, float ticks) {
    if (!board.attempt.IsPlaying()) return false;
    board.tutorials.hintClock += ticks;
    if (board.tutorials.hintClock < kHintPeriod) return false;
    // The clock restarts whether or not a hint appears, so ShowHint is asked at most once in 50
    // ticks.
    board.tutorials.hintClock = 0;
    return board.ShowHint();
}

// While a bump throws the field back up, the clock stands still and nothing is decided.
bool IsClosingIn(const GameBoard& board) {
    // StartPlay sets the speed to 0, so the checks begin only after EaseSpeed has lifted it.
    return board.attempt.IsPlaying() && !board.descent.IsBumping() && board.descent.speed > 0 &&
           ReviveDialog::RefCount() == 0;
}

bool RunPlayChecks(GameBoard& board, float ticks) {
    if (!IsClosingIn(board)) return false;
    // A reminder takes the frame, and the level goal is then judged on a later one.
    if (board.ShowPowerUpReminder()) return true;
    CheckLevelGoal(board, ticks);
    return false;
}

// The key and the coin wait for their clock to pass the period; the flames turn as it is reached.
void AdvanceCel(CelCounter& counter, float ticks, float period, int cels, bool pastPeriod = false) {
    counter.clock += ticks;
    if (pastPeriod && counter.clock <= period) return;
    // At most one cel passes per call; the rest of the clock carries over, and the last cel wraps
    // to the first.
    if (TakePeriod(counter.clock, period)) counter.cel = (counter.cel + 1) % cels;
}

void AnimatePictures(Effects& effects, float ticks) {
    RampDown(effects.wallBounceCooldown, ticks);
    TurnPhase(effects.wingFlap, 0.05f * ticks);
    TurnPhase(effects.spiralAngle, 2 * ticks, 360);
    TurnPhase(effects.spinAngle, 4 * ticks, 720);
    AdvanceCel(effects.keyCel, ticks, 4, 48, /*pastPeriod=*/true);
    AdvanceCel(effects.fireBubbleCel, ticks, 8, 24);
    AdvanceCel(effects.fireBallCel, ticks, 8, 24);
    AdvanceCel(effects.coinCel, ticks, 4, 24, /*pastPeriod=*/true);
}

void UpdateParticles(GameBoard& board, float ticks) {
    board.fieldLayer.update(ticks);
    board.hudLayer.update(ticks);
    board.rewardLayer.update(ticks);
}

// True on the frame that ends the intro.
bool AdvanceScene(GameBoard& board, float ticks) {
    switch (board.attempt.state) {
        case GameState::Intro:
            // The pan goes first, so the banners and the test for the end see this frame's scroll.
            // Returning true ends the frame before the launcher and the shot are stepped.
            PanOverLevel(board, ticks);
            UpdateIntroBanners(board, ticks);
            if (!IntroIsOver(board)) break;
            StartPlay(board);
            return true;
        case GameState::Playing:
        case GameState::Failing:
        case GameState::ContinueOffer: MoveField(board, ticks); break;
        case GameState::Won:
            // A fade from 1 to 0 takes 40 ticks.
            RampDown(board.attempt.endFade, 0.025f * ticks);
            UpdateLevelEndBanners(board, ticks);
            break;
        case GameState::Finished: break;
    }
    return false;
}

}  // namespace

Board* GameBoard::UpdateF(float ticks) {
    // A board whose setup failed is left before any step touches it.
    if (setup.failed) {
        LeaveForMap(*this, /*centerOnNextLevel=*/false);
        return nullptr;
    }

    CountTournamentTime(*this, ticks);
    if (OfferContinueWhenDue(*this, ticks)) return nullptr;
    CountCoins(*this, ticks, hud.coinsPaused);
    DrainStarBar(attempt, 0.0075f * ticks);
    UpdateAimGlow(*this, ticks);
    BGUpdateColor(ticks);
    if (ShowIntroTutorial(*this)) return nullptr;
    RefreshAimPath(*this);
    if (ShowHintWhenDue(*this, ticks)) return nullptr;

    Update(ticks);
    FillClock(*this, ticks);
    if (RunPlayChecks(*this, ticks)) return nullptr;

    AnimatePictures(effects, ticks);
    UpdateGhostHighlight(*this, ticks);
    UpdateInterface(ticks);
    UpdateGridEffects(ticks);
    // This must precede EaseSpeed, which moves the speed toward the target chosen here.
    ChooseTargetSpeed(*this);
    if (setup.teleporterInterval > 0) shot.heldByTeleporter = UpdateTeleporters(ticks);
    EaseSpeed(*this, ticks);
    UpdateSpring(*this, ticks);
    UpdateBigObstacles(ticks);
    UpdateParticles(*this, ticks);
    UpdateComboFire(*this, ticks);
    BurnBombFuse(*this);

    if (AdvanceScene(*this, ticks)) return nullptr;
    // The rows derive from the scroll, so they are found after AdvanceScene has moved it.
    FindFirstVisibleRow(*this);
    if (ArmAndLoadLauncher(*this, ticks)) return nullptr;

    UpdateChangers(*this, ticks);
    UpdateMarbleLasers(*this, ticks);
    UpdateLavaBlobs(*this, ticks);
    UpdateLightnings(*this, ticks);
    FlyShot(*this, ticks);

    FinishLevelWhenAtRest(*this, ticks);
    // Retired actors live until here, so pointers to them hold through the steps above. A frame
    // that returns early leaves them for a later one.
    actors.retired.clear();
    return nullptr;
}

void GameBoard::UpdateIdleF(float ticks) {
    DrainStarBar(attempt, 0.01f * ticks);
    // Coins count on here even if hud.coinsPaused is set.
    CountCoins(*this, ticks, /*paused=*/false);
    UpdateSwapButton(*this, ticks);
    if (ReviveDialog::RefCount() > 0) rewardLayer.update(ticks);  // The trails of its coins are there.
}
