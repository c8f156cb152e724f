package com.nuvari;

import static com.nuvari.BridgeCheck.note;

// A player who agrees to everything.
public final class NVUMP {
    public static void init() { note(); }
    public static void possiblyRequestConsent(boolean underAge) { note(underAge); nvumpConsentResult(); }
    public static boolean mayRequestAds() { note(); return true; }
    public static boolean privacyOptionsRequired() { note(); return false; }
    public static void showPrivacyOptions() { note(); nvumpShowPrivacyOptionsDismissed(); }

    public static void showTOSAndAgeDialog(String title, String text, String checkBoxLabel, String termsUrl) {
        note(title, text, checkBoxLabel, termsUrl);
        nvumpShowTOSAndAgeDismissed(true);
    }

    static native void nvumpShowTOSAndAgeDismissed(boolean oldEnough);
    static native void nvumpConsentResult();
    static native void nvumpShowPrivacyOptionsDismissed();
}
