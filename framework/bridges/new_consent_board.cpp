/*
 * Walks the player through the age dialog and then the consent request, polling UMPManager on each
 * update because the answers arrive there later. Once consent is finished it starts ads and
 * analytics and removes itself. UMPManager::Init has to run first, since it loads the stored age
 * that lets the constructor skip the dialog.
 */
#include "framework/bridges/new_consent_board.h"

#include "framework/bridges/net/addresses.h"
#include "framework/bridges/ump_manager.h"

namespace {

constexpr char kTitle[] = "Zingbolt! 2";
constexpr char kText[] =
    "We care about your privacy and data security. Please take a moment to read and accept our Terms of Service and "
    "Privacy Policy by tapping the Terms button below.";
constexpr char kCheckBoxLabel[] = " I am 16 years or older";

}  // namespace

NewConsentBoard::NewConsentBoard() {
    drawBoardsBelow_ = true;
    if (UMPManager::Age() == AGE_UNKNOWN) {
        UMPManager::ShowTOSAndAgeDialog(kTitle, kText, kCheckBoxLabel, WebSiteURL(kTermsOfServicePage).c_str());
    } else {
        AskForConsent();
    }
}

Board* NewConsentBoard::UpdateF(float /*ticks*/) {
    if (state_ == State::AwaitingAge && UMPManager::Age() != AGE_UNKNOWN) AskForConsent();
    // Tested separately from the step above, so a request that is already finished completes in
    // the same update.
    if (state_ == State::AwaitingConsent && UMPManager::ConsentRequestFinished()) {
        state_ = State::Done;
        ActivateAdsAndAnalytics();
        SilentPopBoard();
    }
    return nullptr;
}

void NewConsentBoard::AskForConsent() {
    state_ = State::AwaitingConsent;
    UMPManager::RequestConsent(UMPManager::Age() == AGE_UNDER_16);
}
