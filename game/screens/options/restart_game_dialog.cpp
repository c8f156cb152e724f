/*
 * Puts the question on the standard panel and turns the answer into a closing message. Nothing is
 * wiped here: the board beneath does that when it receives the confirmation.
 */
#include "game/screens/options/restart_game_dialog.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"

RestartGameDialog::RestartGameDialog(const ScreenLayout& layout)
    : Dialog({.backdrop = Backdrop::Shade}), headline_(layout.Piece("restart_game_headline")) {
    AddCloseButton(buttons_, Button::Close, panel_, /*inset=*/14);
    AddCenteredButton(buttons_, Button::Yes, layout.Handle("yes_button_restart_game"), mWidth / 2 - 112,
                      panel_.y + 330);
    AddCenteredButton(buttons_, Button::No, layout.Handle("no_button_restart_game"), mWidth / 2 + 104, panel_.y + 334);
}

void RestartGameDialog::OnButton(IntCode button) {
    // No, the close button and the back key all decline, so progress is at risk only from Yes.
    Close(button == Button::Yes ? MSG_RESTART_CONFIRMED : MSG_RESTART_DECLINED);
}

void RestartGameDialog::DrawContent(Graphics* g) {
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    // The headline may be absent. One 300 wide on a screen of 960 is drawn at 326, 4 left of the
    // exact centre.
    if (headline_) g->DrawImage(headline_, (mWidth - headline_->GetWidth()) / 2 - 4, panel_.y + 26);
    const ScopedFont font(g, FONT__OINGO_32, 0.8f);
    // The text box runs from 200 left of the centre to 240 right of it.
    g->WriteStringWordWrapped("Do you really want to reset your game progress and scores?", mWidth / 2 - 200,
                              panel_.y + 152, 440, Align::Center);
    buttons_.Draw(g);
}
