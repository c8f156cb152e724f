#pragma once

#include "game/online/common/score_list_dialog.h"

// A contest's leaderboard. In its final form it shows how a finished contest ended, and hands out the prize.
class TournamentResultsDialog : public ScoreListDialog {
public:
    enum class Button { Ok = 1, Prizes = 2, Help = 3 };

    static constexpr int kCurrentContest = -1;

    // Opens the final results of the contest that the player joined.
    static void ShowFinal();
    // Opens the standings of the running contest.
    static void ShowStandings();

    TournamentResultsDialog(int contest, bool final);

    Rows VisibleRows() const override;

    void AppDidBecomeActive() override;

private:
    bool Busy() const override;
    // The leaderboard shows nothing of its list, fades and all, until the player's place is known.
    bool ShowsList() const override { return ownPosition_ > 0 && RowCount() > 0; }
    void Update(float ticks) override;
    void OnButton(IntCode button) override;
    void OnClosed(IntCode message) override;
    void DrawCaption(Graphics* g) const override;

    void AwaitPlace();
    void AwardPrize();

    int contest_;
    bool final_;
};
