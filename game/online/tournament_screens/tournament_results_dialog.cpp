/*
 * Shows a contest's leaderboard, either as current standings or as final results. The constructor
 * requests the scores, and Update polls through AwaitPlace until the player's place is known. The
 * list stays empty until then. In the final form the buttons are also held back, and a known place
 * leads straight to AwardPrize.
 */
#include "game/online/tournament_screens/tournament_results_dialog.h"

#include <limits>

#include "framework/bridges/device.h"
#include "framework/util/linked_list.h"
#include "game/online/contest_status.h"
#include "game/online/score_entry.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/prize_tiers.h"
#include "game/online/tournament_screens/time_left.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/online/tournament_screens/tournament_prize_dialog.h"
#include "game/screens/common/messages.h"

namespace {

constexpr ScoreListStyle kListStyle{
    .lastPlaceWithMedal = std::numeric_limits<int>::max(), .smallPrintFromDigits = 3, .thumbTrack = 448};
// Kept between OnButton and OnClosed, so it must differ from MSG_CLOSED.
constexpr int kToPrizeTable = 2;
constexpr float kPrizePause = 50;

}  // namespace

void TournamentResultsDialog::ShowFinal() {
    // Asks for the contest the player joined, which need not be the current one.
    Push<TournamentResultsDialog>(TournamentManager::GetPlayerContest(), /*final=*/true);
}

void TournamentResultsDialog::ShowStandings() { Push<TournamentResultsDialog>(kCurrentContest, /*final=*/false); }

TournamentResultsDialog::TournamentResultsDialog(int contest, bool final)
    : ScoreListDialog(final ? "graphics/tournament_lb_final.bin" : "graphics/tournament_lb.bin", kListStyle),
      contest_(contest),
      final_(final) {
    TournamentManager::FetchScores(contest);
    if (!final) {
        AddLayoutButton(Button::Help, "help_btn");
        AddLayoutButton(Button::Prizes, "prize_btn");
    }
    AddLayoutButton(Button::Ok, "ok_btn");
    // Final results can't be left until AwaitPlace enables the buttons; standings can be closed at
    // once.
    buttons_.SetDisabled(final);
}

ScoreListDialog::Rows TournamentResultsDialog::VisibleRows() const {
    Rows rows;
    if (ownPosition_ == 0) return rows;
    for (auto row = TournamentManager::GetScoreTraverser(); row && std::ssize(rows) < kRowsDrawn; row.Next()) {
        // Rows above the window are skipped: with TopRow() at 5, indices 0 to 4 are passed over.
        // The pointers are borrowed from the manager's list, which keeps ownership.
        if (row.Index() >= TopRow()) rows.push_back((*row).get());
    }
    return rows;
}

void TournamentResultsDialog::AppDidBecomeActive() {
    // Fetches again only on the change from no connection to a connection.
    if (connected_) return;
    connected_ = HasConnection();
    if (connected_) TournamentManager::FetchScores(contest_);
}

bool TournamentResultsDialog::Busy() const { return connected_ && TournamentManager::GetScoreCount() == 0; }

void TournamentResultsDialog::Update(float ticks) {
    Animate(ticks);
    SetRowCount(TournamentManager::GetScoreCount());
    scroller_.Update(ticks);
    // While the place is 0 this runs on each update, so an answer to a later fetch is picked up
    // too.
    if (ownPosition_ == 0 && !IsClosing()) AwaitPlace();
}

// The final results hold the player until the request has ended, with a place or without one.
void TournamentResultsDialog::AwaitPlace() {
    if (TournamentManager::FetchingScores()) return;
    // Enabled even if no place came back, or the player could not leave the final results.
    buttons_.SetDisabled(false);
    ownPosition_ = TournamentManager::GetPlayerPosition();
    if (ownPosition_ == 0) return;
    ScrollToOwnRow();
    if (final_) AwardPrize();
}

void TournamentResultsDialog::AwardPrize() {
    if (const int tier = PrizeTierOf(ownPosition_); tier != kNoPrize) {
        Push<TournamentPrizeDialog>(tier, kPrizePause);
        return;
    }
    // Without a prize there is no prize dialog to settle the contest, so it is done here. Place 51
    // or worse ends up in this branch.
    TournamentManager::GrantPrizeAndZap(kNoPrize);
    TournamentManager::DismissResults();
}

void TournamentResultsDialog::OnButton(IntCode button) {
    if (button == Button::Ok) Close(MSG_CLOSED);
    if (button == Button::Prizes && ContestAnnouncedOrRunning()) Close(kToPrizeTable);
    if (button == Button::Help) Push<TMHelpDialog>();
}

void TournamentResultsDialog::OnClosed(IntCode message) {
    if (message == kToPrizeTable) {
        SetBoard<TournamentDialog>();
        return;
    }
    // Final results closed without a known place have awarded nothing, so they are postponed
    // instead of dismissed.
    if (final_ && ownPosition_ == 0) TournamentManager::PostponeResults();
    PopBoard(MSG_CLOSED);
}

void TournamentResultsDialog::DrawCaption(Graphics* g) const {
    if (final_) {
        layout_.DrawElement(g, "end_results");
    } else {
        DrawTimeLeft(g, layout_, /*hourDigits=*/2);
    }
}
