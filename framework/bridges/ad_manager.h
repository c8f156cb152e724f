#pragma once

enum AdStatus { AD_IDLE = 0, AD_LOADING = 1, AD_LOADED = 2, AD_SHOWING = 3 };

// Keeps one interstitial and one rewarded video ready to show. Inert until consent allows Init.
class AdManager {
public:
    // A watched video calls it twice: with the reward, and with (false, nullptr, 0) when the ad closes.
    using RewardCallback = void (*)(bool rewarded, const char* rewardType, int amount);

    static void Init(const char* appId);
    static void Reset();
    // Retries a failed interstitial and renews stale ads.
    static void Update();

    static void StartLoadInterstitial(const char* unitId);
    static void ShowInterstitial();
    static AdStatus InterstitialStatus();
    static void IncInterstitialPlayCount();
    static void ResetInterstitialPlayCount();
    static bool TimeToLoadInterstitial();

    static void StartLoadRewardedAd(const char* unitId);
    static void ShowRewardedAd(RewardCallback resultCallback);
    static AdStatus RewardedAdStatus();
};
