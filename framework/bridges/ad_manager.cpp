/*
 * Moves two ad slots, an interstitial and a rewarded one, between idle, loading, loaded and
 * showing. The game's calls begin a step through the host's native methods, and the host's
 * callbacks report how it went; both sides work on the shared sAds. A load is accepted only from
 * idle, and until Init has reached the host, loads and Update do nothing. Update must be called
 * regularly, as retries and renewals happen nowhere else.
 */
#include "framework/bridges/ad_manager.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"

namespace {

constexpr int kPlaysBetweenInterstitials = 1;
constexpr int kSecondsBetweenLoadAttempts = 30;
constexpr int kSecondsUntilStale = 3600;

// One kind of ad, from its request to its showing.
struct AdSlot {
    AdStatus status = AD_IDLE;
    std::int64_t loadTime = 0;
    std::string unitId;

    // The status changes first, as a host may answer inside the call. It goes back if there is no such method.
    bool Enter(AdStatus next, const engine::NativeMethod& method,
               std::initializer_list<engine::NativeValue> arguments = {}) {
        // For a load, AD_IDLE becomes AD_LOADING before the call. If the host reports the ad
        // loaded inside that call, AD_LOADED stands, because the old status returns only when the
        // host was not reached.
        const AdStatus before = std::exchange(status, next);
        const bool reached = engine::CallNative(method, arguments);
        if (!reached) status = before;
        return reached;
    }

    // The unit is taken by value because a retry or renewal passes the slot's own unitId.c_str(),
    // which has to be copied before unitId is assigned.
    void Load(const engine::NativeMethod& method, std::string unit) {
        if (Enter(AD_LOADING, method, {unit})) unitId = std::move(unit);
    }

    void MarkLoaded() {
        status = AD_LOADED;
        loadTime = engine::WallClockSeconds();
    }

    // An ad loaded at second 1000 is still fresh at 4600 and stale from 4601. Only AD_LOADED can
    // be stale, so an ad on screen is not renewed.
    bool IsStale() const { return status == AD_LOADED && engine::WallClockSeconds() > loadTime + kSecondsUntilStale; }
};

struct State {
    bool initialised = false;
    AdSlot interstitial;
    // Set by a load request and cleared once the ad has loaded. With an idle slot it therefore
    // marks a request that is still unmet.
    bool retryInterstitial = false;
    std::int64_t interstitialFailureTime = 0;
    int playsSinceInterstitial = 0;
    AdSlot rewarded;
    AdManager::RewardCallback rewardCallback = nullptr;
} sAds;

void UpdateInterstitial() {
    AdSlot& ad = sAds.interstitial;
    if (sAds.retryInterstitial && ad.status == AD_IDLE) {
        // After a failure at second 100 the next attempt comes at 131 or later, as 130 still
        // returns here.
        if (engine::WallClockSeconds() <= sAds.interstitialFailureTime + kSecondsBetweenLoadAttempts) return;
        AdManager::StartLoadInterstitial(ad.unitId.c_str());
    } else if (ad.IsStale()) {
        engine::Trace("NVADMOB AdManager:invalidateintestitial");
        // StartLoadInterstitial accepts only an idle slot, so the old ad is given up first. If the
        // host is not reached, the slot stays loaded and the load below is refused.
        ad.Enter(AD_IDLE, NVAdMob::kInvalidateInterstitial);
        AdManager::StartLoadInterstitial(ad.unitId.c_str());
    }
}

// Only stale ads are renewed here. After a failed load the rewarded slot stays idle until
// StartLoadRewardedAd is called again.
void UpdateRewardedAd() {
    if (!sAds.rewarded.IsStale()) return;
    engine::Trace("NVADMOB AdManager:InvalidateRewardedAd");
    sAds.rewarded.Enter(AD_IDLE, NVAdMob::kInvalidateRewardedAd);
    AdManager::StartLoadRewardedAd(sAds.rewarded.unitId.c_str());
}

// The slot is idle before the callback runs, so the callback can start the next load. The callback
// stays stored, which lets the close reach it after the reward has.
void EndRewardedAd(bool rewarded, const char* rewardType, int amount) {
    sAds.rewarded.status = AD_IDLE;
    if (sAds.rewardCallback) sAds.rewardCallback(rewarded, rewardType, amount);
}

}  // namespace

void AdManager::Init(const char* appId) {
    // If the host is not reached, the flag stays false and a later Init tries again. After a
    // success, further calls do nothing.
    if (!sAds.initialised) sAds.initialised = engine::CallNative(NVAdMob::kInit, {engine::NativeText(appId)});
}

void AdManager::Reset() { sAds = {}; }

void AdManager::Update() {
    if (!sAds.initialised) return;
    UpdateInterstitial();
    UpdateRewardedAd();
}

void AdManager::StartLoadInterstitial(const char* unitId) {
    if (!sAds.initialised || sAds.interstitial.status != AD_IDLE) return;
    // Set before the load, because a host that answers inside the call clears it in
    // admobInterstitialLoaded.
    sAds.retryInterstitial = true;
    sAds.interstitial.Load(NVAdMob::kLoadInterstitial, unitId);
}

void AdManager::ShowInterstitial() {
    if (!sAds.initialised || sAds.interstitial.status != AD_LOADED) return;
    sAds.interstitial.Enter(AD_SHOWING, NVAdMob::kShowInterstitial);
}

AdStatus AdManager::InterstitialStatus() { return sAds.interstitial.status; }

void AdManager::IncInterstitialPlayCount() {
    if (sAds.initialised) ++sAds.playsSinceInterstitial;
}

void AdManager::ResetInterstitialPlayCount() { sAds.playsSinceInterstitial = 0; }

bool AdManager::TimeToLoadInterstitial() {
    // With a limit of 1, a single play counted since the last reset is enough.
    return sAds.initialised && sAds.playsSinceInterstitial >= kPlaysBetweenInterstitials;
}

void AdManager::StartLoadRewardedAd(const char* unitId) {
    if (!sAds.initialised || sAds.rewarded.status != AD_IDLE) return;
    sAds.rewarded.Load(NVAdMob::kLoadRewardedAd, unitId);
}

void AdManager::ShowRewardedAd(RewardCallback resultCallback) {
    // Stored before the host is asked, as the answer may come inside the call.
    sAds.rewardCallback = resultCallback;
    if (sAds.initialised) {
        sAds.rewarded.Enter(AD_SHOWING, NVAdMob::kShowRewardedAd);
    } else {
        // Without Init the caller still gets its answer, at once: no reward.
        EndRewardedAd(false, nullptr, 0);
    }
}

AdStatus AdManager::RewardedAdStatus() { return sAds.rewarded.status; }

void NVAdMob::admobInterstitialLoaded() {
    sAds.interstitial.MarkLoaded();
    sAds.retryInterstitial = false;
    engine::Trace("NVADMOB AdManager:admobInterstitialLoaded: {}", sAds.interstitial.loadTime);
}

void NVAdMob::admobInterstitialFailed() {
    engine::Trace("NVADMOB AdManager:admobInterstitialFailed");
    // The idle status, with retryInterstitial still set, lets UpdateInterstitial try again once
    // the wait from this moment is over.
    sAds.interstitial.status = AD_IDLE;
    sAds.interstitialFailureTime = engine::WallClockSeconds();
}

void NVAdMob::admobInterstitialShown() {
    engine::Trace("NVADMOB AdManager:admobInterstitialShown");
    sAds.interstitial.status = AD_SHOWING;
}

void NVAdMob::admobInterstitialClosed() {
    engine::Trace("NVADMOB AdManager:admobInterstitialClosed");
    sAds.interstitial.status = AD_IDLE;
}

void NVAdMob::admobRewardedAdLoaded() {
    engine::Trace("NVADMOB AdManager:admobRewardedAdLoaded");
    sAds.rewarded.MarkLoaded();
}

void NVAdMob::admobRewardedAdFailed() {
    engine::Trace("NVADMOB AdManager:admobRewardedAdFailed");
    sAds.rewarded.status = AD_IDLE;
}

void NVAdMob::admobRewardedAdRewarded(const char* rewardType, int amount) {
    engine::Trace("NVADMOB AdManager:admobRewardedAdRewarded");
    EndRewardedAd(true, rewardType, amount);
}

void NVAdMob::admobRewardedAdClosed() {
    engine::Trace("NVADMOB AdManager:admobRewardedAdClosed");
    EndRewardedAd(false, nullptr, 0);
}
