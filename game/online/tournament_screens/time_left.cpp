/*
 * Draws the countdown to the contest's end while it runs and to its start otherwise, or nothing at
 * all if no time comes back.
 */
#include "game/online/tournament_screens/time_left.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "game/assets/menu_assets.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/screens/common/screen_layout.h"

void DrawTimeLeft(Graphics* g, const ScreenLayout& layout, int hourDigits) {
    constexpr int kHourglassRoom = 54;
    if (!ContestAnnouncedOrRunning()) return;
    const bool running = TournamentManager::GetContestState() == CONTEST_RUNNING;
    const auto time = running ? TimeUntilContestEnd(hourDigits) : TimeUntilContestStart(hourDigits);
    if (!time) return;

    const std::string text = (running ? "Ends in " : "Starts in ") + *time;
    // The text and the room to its left are centred as one block. On a board 640 wide with text
    // 200 wide, x is 193 and the text starts at 247.
    const int x = (Board::mWidth - FONT__OINGO_24->StringWidth(text) - kHourglassRoom) / 2;
    const int y = layout.Position("time").y;
    g->DrawImage(layout.Piece("tournament_hourglass"), x - 20, y);
    g->SetFont(FONT__OINGO_24);
    g->WriteString(text, x + kHourglassRoom, y + 22);
}
