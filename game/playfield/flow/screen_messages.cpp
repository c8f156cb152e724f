// The screens that open over the play field, and what their answers do.

#include <utility>

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/scene/transition.h"
#include "game/assets/catalogue.h"
#include "game/map/map_board.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/flow/top_scores.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/fullscreen_ad_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/results/revive_dialog.h"

namespace {

constexpr int kLevelsWithoutAds = 7;

// Relies on the order of the enumerators: whatever stands between these two ends the attempt.
bool EndsAttempt(PlayFieldMessage message) { return message >= MSG_NEXT_LEVEL && message <= MSG_TO_WORLD_SELECTION; }

// The ad screen answers with the same message, and by then no ad is loaded.
bool ShowInterstitialBefore(PlayFieldMessage message) {
    if (!gPlayerProfile.purchases.adsEnabled || AdManager::InterstitialStatus() != AD_LOADED) return false;
    if (!gPlayerProfile.LevelReached(kFirstWorld, kLevelsWithoutAds)) return false;
    // The message goes along with the ad screen, which brings it back to Popped and so to
    // LeaveAttempt.
    Board::Push<FullscreenAdBoard>(message);
    return true;
}

void Restart(GameBoard& board) {
    // The board outlives the attempt, but its pictures may have been unloaded meanwhile; they have
    // to be back before the level is built.
    if (!GameBoardResources()) LoadGameBoardResources();
    board.LoadLevel();
    Board::GetTransition()->FadeIn(&board, 0);
}

void ReplayAfterWin(GameBoard& board) {
    board.SaveCollectedOrbs();
    PlacePlayerInTopScores(gPlayerProfile.LevelScore(kCurrentLevel), TournamentManager::GetTheDamnedNameToUse(),
                           MapBoard::GetPlayerImage());
    Restart(board);
}

// The same board is used again, so particles of the abandoned attempt are cleared from all three
// layers, or they would play on over the new one.
void Replay(GameBoard& board) {
    board.SaveCollectedOrbs();
    ReportCollectedCoins(board);
    board.fieldLayer.clear();
    board.hudLayer.clear();
    board.rewardLayer.clear();
    Restart(board);
}

void LeaveAttempt(GameBoard& board, PlayFieldMessage message) {
    // The music plays on only on the way to the next level.
    if (message != MSG_NEXT_LEVEL) Board::StopMusic();
    if (message == MSG_TO_MAP) ReportCollectedCoins(board);
    // Returns ahead of the switch, so the level is stepped and the orbs are saved on the later
    // pass, not on both.
    if (ShowInterstitialBefore(message)) return;

    switch (message) {
        case MSG_NEXT_LEVEL:
            // A tournament level leaves the profile's place in the world alone.
            if (!board.tournament) gPlayerProfile.IncLevel();
            LeaveForMap(board, /*centerOnNextLevel=*/!board.setup.replay);
            break;
        case MSG_REPLAY_AFTER_WIN: ReplayAfterWin(board); break;
        case MSG_REPLAY: Replay(board); break;
        case MSG_TO_MAP:
            board.SaveCollectedOrbs();
            LeaveForMap(board, /*centerOnNextLevel=*/false);
            break;
        default: Board::SetBoard<SelectWorldBoard>(/*fromMenu=*/true, gPlayerProfile.LevelPack() + 1); break;
    }
}

// Takes up the attempt where it stopped instead of loading the level. The offer's countdown goes
// idle first, and the bump is told whether the player paid or watched a video.
void Continue(GameBoard& board, bool paid) {
    board.attempt.continueCountdown = kIdle;
    ResumeDescent(board);
    board.attempt.revived = true;
    board.ReviveBump(paid);
    board.BGAdditiveFlash(0.75f, 0.0075f);
}

}  // namespace

void OpenContinueOffer(GameBoard& board) {
    // The dialog takes over the touches, so an aim in progress is dropped first.
    board.launcher.aim.Cancel();
    auto& offer = Board::Push<ReviveDialog>();
    offer.SetOKMessage(MSG_CONTINUE);
    offer.SetCancelMessage(MSG_DECLINE_CONTINUE);
    offer.SetRewardedAdMessage(MSG_CONTINUE_AFTER_VIDEO);
}

// Maps are numbered one above the level packs: pack 0 opens map 1. Tournaments go to the bonus
// map.
void LeaveForMap(const GameBoard& board, bool centerOnNextLevel) {
    Board::SetBoard<MapBoard>(board.tournament ? MapBoard::kBonusMap : gPlayerProfile.LevelPack() + 1,
                              centerOnNextLevel);
}

// Every screen opened over the board answers here. An answer either ends the attempt, turns down
// the offer, or returns to play.
void GameBoard::Popped(IntCode message) {
    const auto answer = message.as<PlayFieldMessage>();
    // The exchange stands first in the condition so that the flag is cleared for any answer. With
    // the test the other way round, leaving from the pause screen would keep it set for the next
    // board.
    if (std::exchange(sMusicPaused, false) && answer == MSG_RESUME) UnpauseMusic();

    if (EndsAttempt(answer)) {
        LeaveAttempt(*this, answer);
    } else if (answer == MSG_DECLINE_CONTINUE) {
        // Declining must not bring up the same offer again, hence false.
        GameOver(0, /*continueOffer=*/false, /*keepMotion=*/true);
    } else {
        // Other answers, such as a plain resume, only report the screen name.
        if (IsOneOf(answer, MSG_CONTINUE, MSG_CONTINUE_AFTER_VIDEO)) Continue(*this, /*paid=*/answer == MSG_CONTINUE);
        FirebaseHelper::SetScreenName("game");
    }
}

void GameBoard::Pause(bool pauseMusic) {
    if (pauseMusic) {
        PauseMusic();
        // Remembered so that Popped restarts only music that was stopped here; the back and menu
        // buttons let it play on.
        sMusicPaused = true;
    }
    launcher.aim.Cancel();
    Push<PauseBoard>();
}

void GameBoard::BackButtonPressed() { Pause(/*pauseMusic=*/false); }

void GameBoard::MenuButtonPressed() { Pause(/*pauseMusic=*/false); }

// Restart fades in just as the constructor does, so a replay counts as another play.
void GameBoard::FadeInCompleted(IntCode /*message*/) {
    gPlayerProfile.IncPlayCount();
    gPlayerProfile.LogLevelStart();
}
