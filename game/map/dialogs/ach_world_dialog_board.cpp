/*
 * Builds the start dialog for a level of the bonus map, with its facts taken from the contest's
 * tables or from the profile depending on one flag. The leaderboard is a detour: its button closes
 * the dialog with kToLeaderboard, OnClosed then shows the standings and sets leaderboardOpen_, and
 * Popped brings the dialog back.
 */
#include "game/map/dialogs/ach_world_dialog_board.h"

#include "game/map/map_board.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

AchWorldDialogBoard::AchWorldDialogBoard(int level, bool contest, Atlas& atlas, bool playable, ImageFont* counterFont)
    : LevelStartDialog(SetupFor(level, contest), atlas, counterFont) {
    // Without a Play button the base class sells no power-ups either, so a level that is not
    // playable can just be looked at.
    if (!playable) return;
    if (contest) {
        AddButtonRightOfPlay(Button::Leaderboard, "tournament_leaderboard_button", 710);
    } else {
        AddButtonRightOfPlay(Button::Video, "level_selection_prepare_button_watch_video", 718);
    }
    AddStarterPackButton();
    AddPlayButton();
}

LevelStartDialog::Setup AchWorldDialogBoard::SetupFor(int level, bool contest) {
    // Dots count from 1, the profile and the contest tables from 0: dot 1 looks up index 0.
    const int index = level - 1;
    return {.level = level,
            .mode = contest ? gPlayerProfile.LevelType(TournamentManager::GetContestWorld(index),
                                                       TournamentManager::GetContestLevel(index))
                            : gPlayerProfile.LevelType(index),
            .stars = contest ? TournamentManager::GetStars(index)
                             : gPlayerProfile.Stars(kAchievementWorld, gPlayerProfile.AchievementLevel(index)),
            .starsPayCoins = true,
            .hard = false,
            .contest = contest,
            .rows = {.level = 346, .shop = 421, .coins = 599}};
}

void AchWorldDialogBoard::OnPlay() {
    // The added base lets one message carry both the level and its kind.
    Close(setup_.level + (setup_.contest ? MapBoard::kContestLevelBase : 0));
    GameBoard::ClearTopScores();
}

void AchWorldDialogBoard::OnButton(IntCode button) {
    if (button == Button::Leaderboard) return Close(kToLeaderboard);
    LevelStartDialog::OnButton(button);
}

void AchWorldDialogBoard::OnClosed(IntCode message) {
    if (message != kToLeaderboard) return LevelStartDialog::OnClosed(message);
    leaderboardOpen_ = true;
    TournamentResultsDialog::ShowStandings();
}

void AchWorldDialogBoard::Popped(IntCode message) {
    LevelStartDialog::Popped(message);
    // Reading the flag also clears it, so the next screen that closes above does not reopen the
    // dialog again.
    if (std::exchange(leaderboardOpen_, false)) Reopen();
}
