#pragma once

#include "game/online/common/banner_dialog.h"

// The tournament's front page: the countdown, the prizes, the player's gold tickets, and the way in.
// It closes with MSG_CONTEST_JOINED, MSG_TO_TICKET_LEVEL or MSG_CLOSED, or gives way to the leaderboard.
class TournamentDialog : public BannerDialog {
public:
    enum class Button { Close = 1, Leaderboard = 2, Join = 3, Tickets = 4, Help = 5 };

    TournamentDialog();

    void Popped(IntCode message) override;
    void InputEnded(int inputId, std::optional<std::string_view> text) override;

private:
    struct Form;

    static const Form& CurrentForm();

    void Update(float ticks) override;
    void OnButton(IntCode button) override;
    void OnBack() override { OnButton(Button::Close); }
    void OnClosed(IntCode message) override;
    void DrawContent(Graphics* g) override;

    void AskToJoin();
    void Join();
    void AwaitJoinResult();
    void ExplainRefusal(std::string_view headline, std::string_view text);
    void DrawPrizeRow(Graphics* g, int index) const;
    void DrawTickets(Graphics* g) const;

    bool joining_ = false;
    bool helpDue_ = false;  // The rules open by themselves the first time.
};
