#pragma once

// Everything that a host calls in the game, by bridge class; a Java host reaches each one through the export
// Java_com_nuvari_<class>_<name>. Call them on the game thread. Texts are UTF-8 and need last only for the call.

namespace NVAdMob {
void admobInterstitialLoaded();
void admobInterstitialFailed();
void admobInterstitialShown();
void admobInterstitialClosed();
void admobRewardedAdLoaded();
void admobRewardedAdFailed();
void admobRewardedAdRewarded(const char* rewardType, int amount);
void admobRewardedAdClosed();
}  // namespace NVAdMob

// Only from inside processMessages.
namespace NVBilling {
void nvbillingProductPurchaseSuccess(const char* productId, const char* token, const char* receipt,
                                     const char* signature);
void nvbillingProductPurchaseRestored(const char* productId, const char* token, const char* receipt,
                                      const char* signature);
// The product id may be null. The code IAPManager::kPurchasePending says that the purchase may yet go through.
void nvbillingProductPurchaseFailure(const char* productId, int errorCode);
}  // namespace NVBilling

namespace NVUMP {
void nvumpShowTOSAndAgeDismissed(bool oldEnough);
void nvumpConsentResult();
void nvumpShowPrivacyOptionsDismissed();
}  // namespace NVUMP

namespace NVKSink {
void nvksinkInputSuccess(const char* text);
void nvksinkInputCanceled();
void nvksinkDialogClosed(int button);
}  // namespace NVKSink

namespace NVGC {
void signedIn();
void achievementLoaded(const char* achievementId, int steps, int state);
}  // namespace NVGC
