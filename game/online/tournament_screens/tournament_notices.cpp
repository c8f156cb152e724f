/*
 * Shows the tournament's small notices, all driven by one table: a row gives the pictures, the
 * texts and the destination. The destination decides in the constructor which buttons appear, and
 * in Done how the notice leaves. A button closes the dialog with its own id, OnClosed passes that
 * id to Done once, and Done pops silently, pops with a message for the board below, or starts a
 * fade. In the last case FadeOutCompleted finishes the trip by building a new map.
 */
#include "game/online/tournament_screens/tournament_notices.h"

#include <vector>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/transition.h"
#include "game/assets/menu_assets.h"
#include "game/board_ids.h"
#include "game/map/map_board.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"

namespace {

enum class Destination {
    None,
    ContestByZoom,  // The screen below takes the player there.
    ContestByFade,  // Straight from a map; from any other screen, by zoom.
    TicketLevel,
};

struct NoticePicture {
    // The address of the global image pointer, which is read at each draw, so the table doesn't
    // depend on the image being loaded when it is built.
    PCImage** image;
    IntPoint at;  // From the panel's corner.
    bool centered = true;
};

struct NoticeText {
    const char* text;
    int top;          // From the panel's.
    // With the defaults, text wraps in a box from 128 left of the middle to 252 right of it, which
    // leaves the panel's left side to the pictures.
    int left = -128;  // From the middle of the screen.
    int width = 380;
    Align align = Align::Center;
    float scale = 0.85f;
};

struct NoticeContent {
    Destination destination;
    std::vector<NoticePicture> pictures;
    std::vector<NoticeText> texts;
};

constexpr NoticePicture kContestWorld{&IMAGE__PERM_ACH_WORLD, {120, 168}};

constexpr NoticeText Rule(const char* text, int top) { return {text, top, -132, /*width=*/440, Align::Left}; }

// In the order of TournamentNotice.
const NoticeContent kNotices[] = {
    {Destination::None,
     {{&IMAGE__PERM_TM_TUT_WORLD_2, {74, 96}, /*centered=*/false}},
     {{"Tournament unlocks\non level 2 in\nWorld Mystical Jungle.", 116}}},
    {Destination::ContestByZoom,
     {kContestWorld},
     {{"The Tournament is now open! Go join the fun\nand win awesome prizes!", 116}}},
    {Destination::ContestByFade,
     {kContestWorld},
     {{"A new Tournament has started! Collect the Gold Tickets and join the fun.", 116}}},
    {Destination::ContestByFade,
     {kContestWorld},
     {{"You have enough\nGold Tickets to compete in the Tournament!\n\nWant to go there now?", 88}}},
    {Destination::None,
     {{&IMAGE__PERM_TM_TUT_REPLAY, {64, 96}, /*centered=*/false}},
     {{"Well done!\nRemember that you can replay the levels to get a higher score.", 96}}},
    {Destination::None,
     {{&IMAGE__PERM_TM_TUT_TICKET, {122, 108}},
      {&IMAGE__PERM_TM_TUT_MEDALS, {122, 164}},
      {&IMAGE__PERM_TM_TUT_PRIZE, {122, 228}}},
     {Rule("1. Gather 3 Gold Tickets", 88), Rule("2. Compete against others", 150),
      Rule("3. Win awesome prizes!", 212)}},
    {Destination::TicketLevel,
     {},
     {{.text = "You do not have enough Gold Tickets.", .top = 128, .left = -200, .width = 400, .scale = 1}}},
};

// The enum value is the row index, so a new notice needs its row at the same position in the
// table.
const NoticeContent& ContentOf(TournamentNotice notice) { return kNotices[static_cast<int>(notice)]; }

}  // namespace

// A notice without a destination gets only the lower button, as Close, and ignores goImage. The
// others get a corner Close as well as Go.
TournamentTutorialDialog::TournamentTutorialDialog(TournamentNotice notice, PCImage** goImage)
    : PausedDialog(kBriefPause), notice_(notice) {
    const auto addLowerButton = [this](Button id, PCImage** image) {
        WobbleButton& button = AddButton(buttons_, id, image, 0, panel_.y + 248);
        // Moved after it is made, because centring needs the finished button's width.
        button.move((mWidth - button.width()) / 2 + 2, 0);
    };
    if (ContentOf(notice).destination == Destination::None) {
        addLowerButton(Button::Close, &IMAGE__PERM_DIALOG_OK_BUTTON);
    } else {
        AddCloseButton(buttons_, Button::Close, panel_);
        addLowerButton(Button::Go, goImage ? goImage : &IMAGE__PERM_PLAY_BUTTON);
    }
}

void TournamentTutorialDialog::OnClosed(IntCode message) {
    // The dialog can outlive its closing while a fade runs, so a repeated call must not start the
    // exit again.
    if (!std::exchange(done_, true)) Done(message);
}

void TournamentTutorialDialog::Done(IntCode message) {
    // Close leads nowhere, whatever the table says. Any other message follows the notice's
    // destination.
    switch (message == Button::Close ? Destination::None : ContentOf(notice_).destination) {
        case Destination::None: SilentPopBoard(); return;
        case Destination::ContestByFade:
            // The fade needs a map among the open boards. Without one the case falls through and
            // leaves the trip to the screen below.
            if (BoardExists(kMapBoardId)) return GetTransition()->FadeOut(this, 0);
            [[fallthrough]];
        case Destination::ContestByZoom: return PopBoard(MSG_TO_CONTEST_AREA);
        case Destination::TicketLevel: return PopBoard(TMNotEnoughTicketsDialog::kGetTickets);
    }
}

void TournamentTutorialDialog::FadeOutCompleted(IntCode) {
    // The old map's resources are released while it is still on the stack, before the boards are
    // popped. The cast gives null for a missing map or another type, and the step is skipped.
    if (auto* map = dynamic_cast<MapBoard*>(GetBoard(kMapBoardId))) map->DeleteResources();
    PopAllBoards();
    SetBoard<MapBoard>(MapBoard::kBonusMap, /*centreOnNextLevel=*/false, /*centreOnTicketLevel=*/false,
                       FocusMode::ContestArea);
}

void TournamentTutorialDialog::DrawContent(Graphics* g) {
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    g->DrawImage(IMAGE__PERM_TM_TUT_HEADLINE, (mWidth - IMAGE__PERM_TM_TUT_HEADLINE->GetWidth()) / 2 - 7,
                 panel_.y - 14);
    buttons_.Draw(g);

    const NoticeContent& content = ContentOf(notice_);
    for (const auto& [image, at, centered] : content.pictures) {
        if (centered) {
            // Here the offset marks the picture's middle, in the other branch its corner.
            g->DrawImageCentered(*image, panel_.x + at.x, panel_.y + at.y);
        } else {
            g->DrawImage(*image, panel_.x + at.x, panel_.y + at.y);
        }
    }
    for (const NoticeText& text : content.texts) {
        // Scoped to one text, since the scale differs between rows.
        const ScopedFont font(g, FONT__OINGO_32, text.scale);
        g->WriteStringWordWrapped(text.text, mWidth / 2 + text.left, panel_.y + text.top, text.width, text.align);
    }
}

// Go closes this notice with kGetTickets, which TournamentDialog::Popped turns into the way to a
// ticket level.
TMNotEnoughTicketsDialog::TMNotEnoughTicketsDialog(const ScreenLayout& layout)
    : TournamentTutorialDialog(TournamentNotice::NotEnoughTickets, layout.Handle("tournament_get_tickets_button")) {}
