#pragma once

#include "game/online/common/paused_dialog.h"

class PCImage;
class ScreenLayout;

enum class TournamentNotice { Locked, Open, NewTournament, AllTickets, Replay, Help, NotEnoughTickets };

// A small notice under the tournament's headline. What each one shows, and where it leads, is a row of one table.
class TournamentTutorialDialog : public PausedDialog {
public:
    // A notice that leads nowhere has only an OK button, which is its Close. The back key acts as Go.
    enum class Button { Close = 1, Go = 2 };

    static constexpr float kUnaskedPause = 50;  // Before a notice that the player did not ask for.

    void FadeOutCompleted(IntCode message) override;

protected:
    explicit TournamentTutorialDialog(TournamentNotice notice, PCImage** goImage = nullptr);

private:
    void OnButton(IntCode button) override { Close(button); }
    void OnClosed(IntCode message) override;
    void DrawContent(Graphics* g) override;

    void Done(IntCode message);

    TournamentNotice notice_;
    IntPoint panel_ = StandardPanelPosition();
    bool done_ = false;
};

// Gives each notice a type of its own, to open and to look for.
template <TournamentNotice kNotice>
class TournamentNoticeDialog : public TournamentTutorialDialog {
public:
    TournamentNoticeDialog() : TournamentTutorialDialog(kNotice) {}
};

using TMLockedDialog = TournamentNoticeDialog<TournamentNotice::Locked>;
using TMOpenDialog = TournamentNoticeDialog<TournamentNotice::Open>;
using TMNewTournamentDialog = TournamentNoticeDialog<TournamentNotice::NewTournament>;
using TMAllTicketsDialog = TournamentNoticeDialog<TournamentNotice::AllTickets>;
using TMReplayDialog = TournamentNoticeDialog<TournamentNotice::Replay>;
using TMHelpDialog = TournamentNoticeDialog<TournamentNotice::Help>;

// Its button's picture belongs to the layout of the tournament dialog below it.
class TMNotEnoughTicketsDialog : public TournamentTutorialDialog {
public:
    static constexpr int kGetTickets = 1;  // What it closes with when the player wants more.

    explicit TMNotEnoughTicketsDialog(const ScreenLayout& layout);
};
