/*
 * Offers a rating, a mail or a refusal, and passes the player's choice to RateManager before
 * closing. Writing a mail is the exception: it records nothing and leaves the dialog open.
 */
#include "game/screens/options/rate_dialog.h"

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/rate_manager.h"
#include "framework/bridges/version.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"

namespace {

// Puts the version, user id and device details into the body, above the place where the player
// writes.
void ComposeFeedback() {
    const std::string body = FormatString(
        "Game version: %s\nUser: %s\nOS version: %s\nHardware: %s\n\n[Please write your questions and feedback here]",
        kGameVersion, Board::GetUniqueID().c_str(), GetOSVersion(), GetHardware());
    EMail(engine::settings().supportEmail.c_str(), "Zingbolt! 2", body.c_str());
}

}  // namespace

RateDialog::RateDialog(bool offerNo) : Dialog({.backdrop = Backdrop::Shade}) {
    buttons_.add<WobbleButton>(Button::Rate, layout_.Element("rate_button"));
    buttons_.add<WobbleButton>(Button::EMail, layout_.Element("email_button"));
    // Both the caller and RateManager must agree before a refusal is offered.
    if (offerNo && RateManager::ShouldHaveNoButton()) {
        buttons_.add<WobbleButton>(Button::No, layout_.Element("no_button"));
    }
    const IntPoint panel = layout_.Position("bg");
    AddButton(buttons_, Button::Close, &IMAGE__PERM_DIALOG_CLOSE_BUTTON, panel.x + 474, panel.y + 2);
}

void RateDialog::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        // Returns before the Close below, so the player can still rate after writing.
        case Button::EMail: return ComposeFeedback();
        // The back key arrives here too and counts as putting the question off.
        case Button::Close: RateManager::RateLater(); break;
        case Button::No: RateManager::DontRate(); break;
        case Button::Rate:
            // Recorded on the press itself; whether a rating is really given in the store is not
            // checked.
            RateManager::DidRate();
            OpenURL("market://details?id=com.nuvari.zingbolt2");
            break;
    }
    Close(MSG_DISMISSED);
}

void RateDialog::DrawContent(Graphics* g) {
    for (const char* element : {"bg", "stars", "logo", "text_1", "text_2", "text_3"}) layout_.DrawElement(g, element);
    buttons_.Draw(g);
}
