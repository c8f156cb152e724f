/*
 * Dims the whole board with half-opaque black, then centres a panel and its message on it.
 */
#include "framework/widgets/wait_board.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/shared_handles.h"

WaitBoard::WaitBoard(std::string_view message) : message_(message) { drawBoardsBelow_ = true; }

void WaitBoard::Close() { SilentPopBoard(); }

void WaitBoard::Draw(Graphics* g) {
    g->SetColor(kBlack.WithAlpha(128));
    g->FillRect(0, 0, mWidth, mHeight);
    // Checked after the fill, so the screen is dimmed even when the font or panel is missing.
    if (!FONT__OINGO_24 || !IMAGE__PERM_SYNCH_PANEL) return;

    g->SetColor(kWhite);
    g->DrawImageCentered(IMAGE__PERM_SYNCH_PANEL, mWidth / 2 + 8, mHeight / 2);
    g->SetFont(FONT__OINGO_24);
    g->WriteString(message_, mWidth / 2, mHeight / 2 - 16, Align::Center);
}
