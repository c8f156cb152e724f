// The way from Java into the game: the native methods of the five bridge classes.

#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/jni/java_text.h"

extern "C" {

// The JVM links a Java native method to its export by name, with package, class and method joined
// by underscores, so renaming one side alone makes the Java call fail. The jclass parameter goes
// with a static Java method. The game's code runs on the calling thread; nothing here hands it
// over to another.
JNIEXPORT void Java_com_nuvari_NVAdMob_admobInterstitialLoaded(JNIEnv*, jclass) { NVAdMob::admobInterstitialLoaded(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobInterstitialFailed(JNIEnv*, jclass) { NVAdMob::admobInterstitialFailed(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobInterstitialShown(JNIEnv*, jclass) { NVAdMob::admobInterstitialShown(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobInterstitialClosed(JNIEnv*, jclass) { NVAdMob::admobInterstitialClosed(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobRewardedAdLoaded(JNIEnv*, jclass) { NVAdMob::admobRewardedAdLoaded(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobRewardedAdFailed(JNIEnv*, jclass) { NVAdMob::admobRewardedAdFailed(); }

JNIEXPORT void Java_com_nuvari_NVAdMob_admobRewardedAdRewarded(JNIEnv* env, jclass, jstring rewardType, jint amount) {
    // The JavaText temporary lives until the end of this statement, so its text lasts for the call
    // but must not be kept after it. A null reward type arrives as a null pointer.
    NVAdMob::admobRewardedAdRewarded(JavaText(env, rewardType).Get(), amount);
}

JNIEXPORT void Java_com_nuvari_NVAdMob_admobRewardedAdClosed(JNIEnv*, jclass) { NVAdMob::admobRewardedAdClosed(); }

JNIEXPORT void Java_com_nuvari_NVBilling_nvbillingProductPurchaseSuccess(JNIEnv* env, jclass, jstring productId,
                                                                         jstring token, jstring receipt,
                                                                         jstring signature) {
    // Each of the four texts has its own temporary, and all four last until the game returns. A
    // null Java string stays null, and a null product id makes the game ignore the purchase.
    NVBilling::nvbillingProductPurchaseSuccess(JavaText(env, productId).Get(), JavaText(env, token).Get(),
                                               JavaText(env, receipt).Get(), JavaText(env, signature).Get());
}

JNIEXPORT void Java_com_nuvari_NVBilling_nvbillingProductPurchaseRestored(JNIEnv* env, jclass, jstring productId,
                                                                          jstring token, jstring receipt,
                                                                          jstring signature) {
    NVBilling::nvbillingProductPurchaseRestored(JavaText(env, productId).Get(), JavaText(env, token).Get(),
                                                JavaText(env, receipt).Get(), JavaText(env, signature).Get());
}

JNIEXPORT void Java_com_nuvari_NVBilling_nvbillingProductPurchaseFailure(JNIEnv* env, jclass, jstring productId,
                                                                         jint errorCode) {
    // A null product id is allowed here and is passed on as null; the error code goes through
    // unchanged.
    NVBilling::nvbillingProductPurchaseFailure(JavaText(env, productId).Get(), errorCode);
}

JNIEXPORT void Java_com_nuvari_NVUMP_nvumpShowTOSAndAgeDismissed(JNIEnv*, jclass, jboolean oldEnough) {
    // A jboolean is an unsigned byte, so the comparison turns every value but JNI_FALSE into true.
    NVUMP::nvumpShowTOSAndAgeDismissed(oldEnough != JNI_FALSE);
}

JNIEXPORT void Java_com_nuvari_NVUMP_nvumpConsentResult(JNIEnv*, jclass) { NVUMP::nvumpConsentResult(); }

JNIEXPORT void Java_com_nuvari_NVUMP_nvumpShowPrivacyOptionsDismissed(JNIEnv*, jclass) {
    NVUMP::nvumpShowPrivacyOptionsDismissed();
}

JNIEXPORT void Java_com_nuvari_NVKSink_nvksinkInputSuccess(JNIEnv* env, jclass, jstring text) {
    // An empty input arrives as an empty text, while a null string or a failed conversion gives
    // null.
    NVKSink::nvksinkInputSuccess(JavaText(env, text).Get());
}

JNIEXPORT void Java_com_nuvari_NVKSink_nvksinkInputCanceled(JNIEnv*, jclass) { NVKSink::nvksinkInputCanceled(); }

JNIEXPORT void Java_com_nuvari_NVKSink_nvksinkDialogClosed(JNIEnv*, jclass, jint button) {
    NVKSink::nvksinkDialogClosed(button);
}

JNIEXPORT void Java_com_nuvari_NVGC_signedIn(JNIEnv*, jclass) { NVGC::signedIn(); }

JNIEXPORT void Java_com_nuvari_NVGC_achievementLoaded(JNIEnv* env, jclass, jstring achievementId, jint steps,
                                                      jint state) {
    // A null id, also one from a failed conversion, ends in achievementLoaded without reaching the
    // delegate.
    NVGC::achievementLoaded(JavaText(env, achievementId).Get(), steps, state);
}

}  // extern "C"
