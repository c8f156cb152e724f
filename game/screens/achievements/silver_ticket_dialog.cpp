/*
 * Shows a panel that explains the silver ticket, with a button to go to the bonus levels and one
 * to close. The choice travels back as the closing message.
 */
#include "game/screens/achievements/silver_ticket_dialog.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"

SilverTicketDialog::SilverTicketDialog(float delayTicks) : Dialog({.delay = delayTicks, .easedFade = true}) {
    AddCloseButton(buttons_, Button::Close, panel_);
    AddCenteredButton(buttons_, Button::Play, &IMAGE__PERM_PLAY_BUTTON, mWidth / 2,
                      panel_.y + IMAGE__PERM_DIALOG->GetHeight() - 24, 0.85f);
}

// Every button but Play counts as a refusal.
void SilverTicketDialog::OnButton(IntCode button) { Close(button == Button::Play ? MSG_TO_BONUS_LEVELS : MSG_CLOSED); }

void SilverTicketDialog::DrawContent(Graphics* g) {
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    g->DrawImageCentered(IMAGE__PERM_ACH_WORLD, panel_.x + 120, panel_.y + 168);
    {
        // Fades the text with the dialog; the scope ends before the buttons are drawn, so they
        // don't take this colour.
        const ScopedColor cream(g, kHeadlineColor.WithAlpha(Alpha()));
        g->SetFont(FONT__OINGO_48);
        g->WriteString("Silver Ticket", mWidth / 2, panel_.y + 52, Align::Center);
        g->SetFont(FONT__OINGO_24);
        // The column is centred 62 right of the middle (-138 + 400 / 2), which leaves room for the
        // picture.
        g->WriteStringWordWrapped(
            "You've got a Silver Ticket!\nUse it to unlock Bonus Levels in World Sweet Contest.\n\nWant to go there "
            "now?",
            mWidth / 2 - 138, panel_.y + 116, 400, Align::Center);
    }
    buttons_.Draw(g);
}
