/*
 * Holds the player's age answer and the progress of the consent request, and starts the services
 * that wait for both. Requests go out through CallNative, and the nvump callbacks record the
 * answers in sConsent, where callers poll for them. The age is also kept in the settings, so it
 * survives a restart, while the other two flags last only for the run.
 */
#include "framework/bridges/ump_manager.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/bridges/gc_manager.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/version.h"
#include "framework/files/settings_store.h"
#include "framework/scene/game_delegate.h"

using engine::CallNative;
using engine::NativeText;

namespace {

constexpr char kAgeKey[] = "tos_age";

// StartAnalytics registers the whole list, so a new item type needs only an entry here.
constexpr const char* kItemTypes[] = {"ingame",       "store",        "gamestore",     "failstore",       "reward",
                                      "start",        "revivestore",  "revivebonus",   "revivesupersale", "tm_start",
                                      "tm_gamestore", "tm_failstore", "tm_revivestore"};
constexpr const char* kCurrencies[] = {"bumper", "steelball", "grenade", "coin"};

struct State {
    int age = AGE_UNKNOWN;
    bool requestFinished = false;
    bool activated = false;
} sConsent;

void StartAnalytics() {
    for (const char* type : kItemTypes) IwAnalytics::AddResourceItemType(type);
    IwAnalytics::SubmitResourceItemTypes(nullptr);
    for (const char* currency : kCurrencies) IwAnalytics::AddResourceCurrency(currency);
    IwAnalytics::SubmitResourceCurrencies(nullptr);
    SetAnalyticsEnabled(true);
    const engine::Settings& settings = engine::settings();
    IwAnalytics::Init(settings.analyticsGameKey.c_str(), settings.analyticsSecretKey.c_str(), kGameVersion);
}

}  // namespace

void UMPManager::Init() {
    // The stored number is used as it is, so the values of AgeAnswer must not change between
    // releases.
    sConsent.age = UDGetInteger(kAgeKey);
    CallNative(NVUMP::kInit);
}

// Clears memory only: the stored age comes back with the next Init, and ActivateAdsAndAnalytics
// may run again.
void UMPManager::Reset() { sConsent = {}; }

int UMPManager::Age() { return sConsent.age; }

void UMPManager::ShowTOSAndAgeDialog(const char* title, const char* text, const char* checkBoxLabel,
                                     const char* termsUrl) {
    CallNative(NVUMP::kShowTOSAndAgeDialog,
               {NativeText(title), NativeText(text), NativeText(checkBoxLabel), NativeText(termsUrl)});
}

// Gives no result; the end of the request shows later in ConsentRequestFinished.
void UMPManager::RequestConsent(bool underAge) { CallNative(NVUMP::kPossiblyRequestConsent, {underAge}); }

bool UMPManager::ConsentRequestFinished() { return sConsent.requestFinished; }

bool UMPManager::MayRequestAds() { return engine::CallNativeBool(NVUMP::kMayRequestAds); }

bool UMPManager::ShouldShowPrivacyButton() { return engine::CallNativeBool(NVUMP::kPrivacyOptionsRequired); }

void UMPManager::ShowPrivacyOptions() { CallNative(NVUMP::kShowPrivacyOptions); }

void ActivateAdsAndAnalytics() {
    if (sConsent.activated) return;
    StartAnalytics();
    GCManager::Initialize(false);
    // Without permission only the ads are left out; analytics, sign-in and the delegate still go
    // ahead. The activated flag is set either way, so a later call in the same run does not start
    // the ads.
    if (UMPManager::MayRequestAds()) AdManager::Init(engine::settings().adAppId.c_str());
    GCManager::AutoSignIn();
    GameDelegate::Get().ConsentSettled();
    sConsent.activated = true;
}

void NVUMP::nvumpShowTOSAndAgeDismissed(bool oldEnough) {
    engine::Trace("NVUMP nvumpShowTOSAndAgeDismissed {:d}", oldEnough);
    // Setting the age is what moves a waiting NewConsentBoard on to the consent request at its
    // next update.
    sConsent.age = oldEnough ? AGE_16_OR_OLDER : AGE_UNDER_16;
    UDSetInteger(kAgeKey, sConsent.age);
}

void NVUMP::nvumpConsentResult() {
    engine::Trace("NVUMP nvumpConsentResult");
    // Says only that the request is over, not how it ended; whether ads are allowed is asked
    // through MayRequestAds.
    sConsent.requestFinished = true;
}

void NVUMP::nvumpShowPrivacyOptionsDismissed() { engine::Trace("NVUMP nvumpShowPrivacyOptionsDismissed"); }
