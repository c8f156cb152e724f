package com.nuvari;

import static com.nuvari.BridgeCheck.note;

// Ads whose first load of each kind fails.
public final class NVAdMob {
    private static int interstitialLoads;
    private static int rewardedLoads;

    public static void admobInit(String appId) { note(appId); }
    public static void admobInvalidateInterstitial() { note(); }
    public static void admobInvalidateRewardedAd() { note(); }

    public static void admobLoadInterstitial(String unitId) {
        note(unitId);
        if (interstitialLoads++ == 0) admobInterstitialFailed(); else admobInterstitialLoaded();
    }

    public static void admobShowInterstitial() {
        note();
        admobInterstitialShown();
        admobInterstitialClosed();
    }

    public static void admobLoadRewardedAd(String unitId) {
        note(unitId);
        if (rewardedLoads++ == 0) admobRewardedAdFailed(); else admobRewardedAdLoaded();
    }

    public static void admobShowRewardedAd() {
        note();
        admobRewardedAdRewarded("coins", 25);
        admobRewardedAdClosed();
    }

    static native void admobInterstitialLoaded();
    static native void admobInterstitialFailed();
    static native void admobInterstitialShown();
    static native void admobInterstitialClosed();
    static native void admobRewardedAdLoaded();
    static native void admobRewardedAdFailed();
    static native void admobRewardedAdRewarded(String rewardType, int amount);
    static native void admobRewardedAdClosed();
}
