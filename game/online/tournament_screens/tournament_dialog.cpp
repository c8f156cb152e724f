/*
 * Shows one of four button layouts, chosen from the contest's state and the player's standing in
 * it, and runs the steps of joining. Leaving goes through Close with a message, which OnClosed
 * either hands to the board below or turns into a switch to the leaderboard. Joining starts in
 * AskToJoin, may wait for a nickname in InputEnded, and is sent off by Join. From then on Update
 * polls for the answer, with the buttons disabled, until AwaitJoinResult closes the dialog or
 * explains the refusal.
 */
#include "game/online/tournament_screens/tournament_dialog.h"

#include <string>
#include <vector>

#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/widgets/thinker.h"
#include "game/assets/menu_assets.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/prize_tiers.h"
#include "game/online/tournament_screens/time_left.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"

namespace {

constexpr int kNicknameInput = 1;
// A close message between this dialog's own methods. OnClosed tells messages apart by value, so it
// must differ from the MSG_ values used here.
constexpr int kToLeaderboard = 2;
constexpr int kPrizeRowPitch = 70;
// The column for a tier's last place, shared by the rows, while the first place has its own spot
// in placeAt.
constexpr int kLastPlaceX = 170;

// From the corner of the background.
struct PrizeRow {
    const char* picture;
    IntPoint pictureAt;
    IntPoint placeAt;
};

// Index 0 is tier 1, in step with kPrizePlaces. The array is sized by kPrizeTiers, so a tier added
// there without a row here still compiles, but leaves a null picture name.
constexpr PrizeRow kPrizeRows[kPrizeTiers] = {
    {"tournament_price_1", {122, 133}, {140, 198}}, {"tournament_price_2", {127, 229}, {143, 269}},
    {"tournament_price_3", {124, 281}, {142, 340}}, {"tournament_price_4", {106, 378}, {120, 412}},
    {"tournament_price_5", {106, 452}, {120, 483}}, {"tournament_price_6", {106, 524}, {120, 551}},
};

bool Running() { return TournamentManager::GetContestState() == CONTEST_RUNNING; }
// Counts ticket levels still to be won, not the tickets the player holds.
bool TicketLevelOpen() { return TournamentManager::GetTicketsLeft() > 0; }

}  // namespace

// A layout, and the element of each of its buttons.
struct TournamentDialog::Form {
    const char* layout;
    std::vector<std::pair<Button, const char*>> buttons;
};

// The order of the checks matters: a contest that isn't running hides the other forms even from a
// player who has joined, and a joined player isn't offered tickets. The forms are static, so the
// returned reference stays valid.
const TournamentDialog::Form& TournamentDialog::CurrentForm() {
    using enum Button;
    static const Form kNotRunning{"graphics/tournament_dialog_1.bin", {{Close, "ok_btn"}}};
    static const Form kTicketsToWin{
        "graphics/tournament_dialog_2_1.bin",
        {{Help, "help_btn"}, {Join, "join_btn"}, {Tickets, "tickets_btn"}, {Close, "close_btn"}}};
    static const Form kNoTicketsToWin{"graphics/tournament_dialog_2_2.bin",
                                      {{Help, "help_btn"}, {Join, "join_btn"}, {Close, "close_btn"}}};
    static const Form kJoined{"graphics/tournament_dialog_3.bin",
                              {{Help, "help_btn"}, {Leaderboard, "leaderboard_btn"}, {Close, "ok_btn"}}};
    if (!Running()) return kNotRunning;
    if (TournamentManager::GetPlayerContest() == TournamentManager::GetContest()) return kJoined;
    return TicketLevelOpen() ? kTicketsToWin : kNoTicketsToWin;
}

// The base class needs the layout first, because the loop looks up the button elements by name in
// it. Both come from CurrentForm, so names and layout match.
TournamentDialog::TournamentDialog() : BannerDialog(CurrentForm().layout, kBriefPause) {
    for (const auto& [id, element] : CurrentForm().buttons) AddLayoutButton(id, element);
    helpDue_ = Running() && !gPlayerProfile.TutorialCompleted(TUT_TOURNAMENT_RULES);
    // The tutorial is marked as done and saved before the rules have been shown, so quitting
    // during the opening animation doesn't bring them back. The buttons stay disabled until Update
    // opens the rules.
    if (helpDue_) {
        buttons_.SetDisabled(true);
        gPlayerProfile.CompleteTutorial(TUT_TOURNAMENT_RULES);
        gPlayerProfile.Save();
    }
    IwAnalytics::SendEvent("dialog:tournament");
}

void TournamentDialog::Update(float ticks) {
    Animate(ticks);
    if (joining_) {
        Thinker::UpdateF(ticks);
        AwaitJoinResult();
    } else if (helpDue_ && effect_.IsIn()) {
        // Cleared before the push, so that later updates don't open the rules again.
        helpDue_ = false;
        buttons_.SetDisabled(false);
        Push<TMHelpDialog>().SetPause(TMHelpDialog::kUnaskedPause);
    }
}

void TournamentDialog::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::Close: IwAnalytics::SendEvent("button:tm_close"); return Close(MSG_CLOSED);
        case Button::Leaderboard: return Close(kToLeaderboard);
        case Button::Join: return AskToJoin();
        case Button::Tickets:
            // The form was picked when the dialog was built, so the button can outlast the last
            // ticket level. The press is then ignored.
            if (!TicketLevelOpen()) return;
            IwAnalytics::SendEvent("button:tm_ticket_level");
            return Close(MSG_TO_TICKET_LEVEL);
        case Button::Help: Push<TMHelpDialog>(); return;
    }
}

// Reacts to the "not enough tickets" notice when the player chose to get more. If no ticket level
// is left by then, this dialog simply stays open.
void TournamentDialog::Popped(IntCode message) {
    if (message != TMNotEnoughTicketsDialog::kGetTickets) return;
    IwAnalytics::SendEvent("button:tm_ticket_level_dlg");
    if (TicketLevelOpen()) Close(MSG_TO_TICKET_LEVEL);
}

void TournamentDialog::OnClosed(IntCode message) {
    if (message != kToLeaderboard) return PopBoard(message);
    // Replaces this board instead of popping it, so the board below gets no close message on this
    // path.
    SetBoard<TournamentResultsDialog>(TournamentResultsDialog::kCurrentContest, /*final=*/false);
}

void TournamentDialog::AskToJoin() {
    if (TournamentManager::GetTickets() < TournamentManager::kTicketsToJoin) {
        IwAnalytics::SendEvent("button:tm_join_failed");
        Push<TMNotEnoughTicketsDialog>(layout_);
        return;
    }
    IwAnalytics::SendEvent("button:tm_join_ok");
    // A player with a real name joins at once. For others the attempt goes on in InputEnded, after
    // the input dialog.
    if (TournamentManager::PlayerNameIsReal()) return Join();
    ShowInputDialog(this, kNicknameInput, "Choose your nickname", "");
}

// Without text, or with a name that SetPlayerName turns down, nothing is joined and the player can
// press Join again.
void TournamentDialog::InputEnded(int, std::optional<std::string_view> text) {
    if (text && TournamentManager::SetPlayerName(*text)) Join();
}

// Only sends the request. Setting joining_ makes Update run the waiting animation and poll for the
// result, and the disabled buttons prevent a second request meanwhile.
void TournamentDialog::Join() {
    joining_ = true;
    buttons_.SetDisabled(true);
    TournamentManager::JoinContest();
}

void TournamentDialog::AwaitJoinResult() {
    const JoinResult result = TournamentManager::GetJoinResult();
    if (result == JOIN_NO_NEWS) return;
    // Reached once per request, when there is news. On success the buttons stay disabled while the
    // dialog closes; both refusals enable them again through ExplainRefusal.
    joining_ = false;
    if (result == JOIN_JOINED) {
        Close(MSG_CONTEST_JOINED);
    } else if (result == JOIN_FULL) {
        ExplainRefusal("Tournament Full",
                       "The tournament is full, but you can use your tickets when a new tournament starts.");
    } else {
        ExplainRefusal("Unexpected Error", "An unexpected error has occurred. Please try again later!");
    }
}

void TournamentDialog::ExplainRefusal(std::string_view headline, std::string_view text) {
    buttons_.SetDisabled(false);
    PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, headline, text).SetSilentPop(true);
}

void TournamentDialog::DrawContent(Graphics* g) {
    layout_.DrawElement(g, "bg");
    DrawHeadline(g);
    DrawTimeLeft(g, layout_, /*hourDigits=*/1);
    for (int index = 0; index < kPrizeTiers; ++index) DrawPrizeRow(g, index);
    DrawTickets(g);
    buttons_.Draw(g);
    // Drawn last, so that the waiting animation lies over the rest of the dialog.
    if (joining_) Thinker::Draw(g);
}

void TournamentDialog::DrawPrizeRow(Graphics* g, int index) const {
    {
        const IntPoint panel = layout_.Position("panel");
        // Even rows get the full stripe and odd rows a third of its opacity. The block ends the
        // tint and the additive mode before the prize picture is drawn.
        const ScopedColor stripe(g, kWhite.WithAlpha(index % 2 == 0 ? Alpha() : Alpha() / 3));
        const ScopedDrawMode additive(g, DrawMode::Additive);
        g->DrawImage(layout_.Piece("tournament_light_list_bar_background"), panel.x, panel.y + index * kPrizeRowPitch);
    }
    const IntPoint corner = layout_.Position("bg");
    const PrizeRow& row = kPrizeRows[index];
    g->DrawImage(layout_.Piece(row.picture), corner.x + row.pictureAt.x, corner.y + row.pictureAt.y);

    const auto [first, last] = kPrizePlaces[index];
    const int y = corner.y + row.placeAt.y;
    const ScopedFont font(g, FONT__OINGO_24, 0.68f);
    g->WriteString(std::to_string(first), corner.x + row.placeAt.x, y, Align::Center);
    // A tier with a single place shows one number: tier 2 shows just 2, while tier 4 shows 4 and
    // 10.
    if (last != first) g->WriteString(std::to_string(last), corner.x + kLastPlaceX, y, Align::Center);
}

void TournamentDialog::DrawTickets(Graphics* g) const {
    const PCImage* plate = layout_.Piece("tournament_gold_tickets");
    // A layout without this piece shows no ticket count.
    if (!plate) return;
    const int x = (mWidth - plate->GetWidth()) / 2;
    const int y = layout_.Position("panel").y + 422;
    g->DrawImage(plate, x, y);
    g->SetFont(FONT__OINGO_24);
    g->WriteString("You have", x + 16, y + 16);
    g->WriteString(std::to_string(TournamentManager::GetTickets()), x + plate->GetWidth() - 30, y + 16);
}
