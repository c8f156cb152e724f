/*
 * Answers the game's questions about terms, consent and privacy. The terms and the privacy notice
 * open as modals that are given the game's callback for their dismissal, while a request for
 * consent gets its result posted without a dialog.
 */
#include "desktop/stand_ins/consent.h"

#include "desktop/stand_ins/dialogs/notice_dialog.h"
#include "desktop/stand_ins/dialogs/terms_dialog.h"
#include "engine/settings.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"

namespace desktop {
namespace {

// Shown in place of the terms and privacy pages when no web site is set.
constexpr char kSmallPrint[] =
    "Your progress stays on this computer. A score server, if set, gets your scores, nickname, country "
    "and a random id. Ads and sales are pretend.";

}  // namespace

using namespace NVUMP;

Consent::Consent(DesktopApp& app) : StandIn(app) {
    BindConstant(kInit);
    Bind(kShowTOSAndAgeDialog, [this](Arguments arguments) { ShowTerms(arguments); });
    Bind(kPossiblyRequestConsent, [](Arguments) { engine::Post(nvumpConsentResult); });
    // This answer and the next are worked out once, as the object is made, so the settings must be
    // complete by then.
    BindConstant(kMayRequestAds, engine::settings().ads != engine::AdMode::None);
    BindConstant(kPrivacyOptionsRequired, engine::settings().webSiteHost.empty());
    Bind(kShowPrivacyOptions, [this](Arguments) { ShowPrivacyNotice(); });
}

void Consent::ShowTerms(Arguments arguments) {
    // The small print goes along with the page even when a web site is set: the choice between
    // them is not made here.
    TermsDialog::Texts texts{.title = arguments.Text(0),
                             .introduction = arguments.Text(1),
                             .checkBoxLabel = arguments.Text(2),
                             .termsPage = arguments.Text(3),
                             .smallPrint = kSmallPrint};
    app_.ShowModal(std::make_unique<TermsDialog>(std::move(texts), nvumpShowTOSAndAgeDismissed));
}

void Consent::ShowPrivacyNotice() {
    app_.ShowModal(std::make_unique<NoticeDialog>("Privacy", kSmallPrint, nvumpShowPrivacyOptionsDismissed));
}

}  // namespace desktop
