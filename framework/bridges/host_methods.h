#pragma once

// Every method that the game calls on its host, by bridge class. The way back is in host_callbacks.h.

#include "engine/native_calls.h"

// Ads. Every load is answered, and every show ends with a close.
namespace NVAdMob {
constexpr char kClass[] = "com/nuvari/NVAdMob";
// Takes: app id.
constexpr engine::NativeMethod kInit{kClass, "admobInit", "(Ljava/lang/String;)V"};
// Takes: unit id.
constexpr engine::NativeMethod kLoadInterstitial{kClass, "admobLoadInterstitial", "(Ljava/lang/String;)V"};
constexpr engine::NativeMethod kShowInterstitial{kClass, "admobShowInterstitial", "()V"};
constexpr engine::NativeMethod kInvalidateInterstitial{kClass, "admobInvalidateInterstitial", "()V"};
// Takes: unit id.
constexpr engine::NativeMethod kLoadRewardedAd{kClass, "admobLoadRewardedAd", "(Ljava/lang/String;)V"};
constexpr engine::NativeMethod kShowRewardedAd{kClass, "admobShowRewardedAd", "()V"};
constexpr engine::NativeMethod kInvalidateRewardedAd{kClass, "admobInvalidateRewardedAd", "()V"};
}  // namespace NVAdMob

// The store. Its results are delivered only inside processMessages.
namespace NVBilling {
constexpr char kClass[] = "com/nuvari/NVBilling";
// Takes: public key.
constexpr engine::NativeMethod kInit{kClass, "init", "(Ljava/lang/String;)V"};
constexpr engine::NativeMethod kProcessMessages{kClass, "processMessages", "()V"};
// Takes: comma-separated product ids.
constexpr engine::NativeMethod kLoadProducts{kClass, "loadProducts", "(Ljava/lang/String;)V"};
// Takes: product id; false when the purchase did not start.
constexpr engine::NativeMethod kBuyProduct{kClass, "buyProduct", "(Ljava/lang/String;)Z"};
constexpr engine::NativeMethod kRestoreProducts{kClass, "restoreProducts", "()V"};
// Takes: product id.
constexpr engine::NativeMethod kProductPrice{kClass, "productPrice", "(Ljava/lang/String;)Ljava/lang/String;"};
// Takes: product id.
constexpr engine::NativeMethod kProductTitle{kClass, "productTitle", "(Ljava/lang/String;)Ljava/lang/String;"};
// Takes: purchase token.
constexpr engine::NativeMethod kConsumeProduct{kClass, "consumeProduct", "(Ljava/lang/String;)V"};
// Takes: purchase token.
constexpr engine::NativeMethod kAcknowledgePurchase{kClass, "acknowledgePurchase", "(Ljava/lang/String;)V"};
}  // namespace NVBilling

// Consent. The dialog and the request must always be answered: the main menu waits for them.
namespace NVUMP {
constexpr char kClass[] = "com/nuvari/NVUMP";
constexpr engine::NativeMethod kInit{kClass, "init", "()V"};
// Takes: title, text, check-box label, terms page.
constexpr engine::NativeMethod kShowTOSAndAgeDialog{
    kClass, "showTOSAndAgeDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
// Takes: younger than 16.
constexpr engine::NativeMethod kPossiblyRequestConsent{kClass, "possiblyRequestConsent", "(Z)V"};
constexpr engine::NativeMethod kMayRequestAds{kClass, "mayRequestAds", "()Z"};
constexpr engine::NativeMethod kPrivacyOptionsRequired{kClass, "privacyOptionsRequired", "()Z"};
constexpr engine::NativeMethod kShowPrivacyOptions{kClass, "showPrivacyOptions", "()V"};
}  // namespace NVUMP

// Everything else about the device.
namespace NVKSink {
constexpr char kClass[] = "com/nuvari/NVKSink";
constexpr engine::NativeMethod kInit{kClass, "init", "()V"};
constexpr engine::NativeMethod kIsTablet{kClass, "isTablet", "()Z"};
constexpr engine::NativeMethod kPause{kClass, "pause", "()V"};
constexpr engine::NativeMethod kResume{kClass, "resume", "()V"};
constexpr engine::NativeMethod kHasConnection{kClass, "hasConnection", "()Z"};
constexpr engine::NativeMethod kGetUniqueID{kClass, "getUniqueID", "()Ljava/lang/String;"};
constexpr engine::NativeMethod kGetCountryCode{kClass, "getCountryCode", "()Ljava/lang/String;"};
constexpr engine::NativeMethod kGetLanguageCode{kClass, "getLanguageCode", "()Ljava/lang/String;"};
// Takes: title, default text.
constexpr engine::NativeMethod kShowInputDialog{kClass, "showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V"};
// Takes: title, text; either may be null.
constexpr engine::NativeMethod kShare{kClass, "share", "(Ljava/lang/String;Ljava/lang/String;)V"};
// Takes: recipient, subject, body; any may be null.
constexpr engine::NativeMethod kEMail{kClass, "eMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
constexpr engine::NativeMethod kOsVersion{kClass, "osVersion", "()Ljava/lang/String;"};
// Takes: text; answers 32 hexadecimal digits.
constexpr engine::NativeMethod kMd5{kClass, "md5", "(Ljava/lang/String;)Ljava/lang/String;"};
}  // namespace NVKSink

// Game services: sign-in, the leaderboard and the achievements.
namespace NVGC {
constexpr char kClass[] = "com/nuvari/NVGC";
constexpr engine::NativeMethod kInit{kClass, "init", "()V"};
constexpr engine::NativeMethod kSignIn{kClass, "signIn", "()V"};
constexpr engine::NativeMethod kIsSignedIn{kClass, "isSignedIn", "()Z"};
// Takes: leaderboard id, score.
constexpr engine::NativeMethod kSubmitScore{kClass, "submitScore", "(Ljava/lang/String;I)V"};
// Takes: achievement id.
constexpr engine::NativeMethod kRevealAchievement{kClass, "revealAchievement", "(Ljava/lang/String;)V"};
// Takes: achievement id, steps.
constexpr engine::NativeMethod kIncrementAchievement{kClass, "incrementAchievement", "(Ljava/lang/String;I)V"};
// Takes: achievement id.
constexpr engine::NativeMethod kCompleteAchievement{kClass, "completeAchievement", "(Ljava/lang/String;)V"};
// Takes: leaderboard id.
constexpr engine::NativeMethod kShowLeaderboard{kClass, "showLeaderboard", "(Ljava/lang/String;)V"};
constexpr engine::NativeMethod kShowAchievements{kClass, "showAchievements", "()V"};
constexpr engine::NativeMethod kLoadAchievements{kClass, "loadAchievements", "()V"};
}  // namespace NVGC
