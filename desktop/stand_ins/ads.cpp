/*
 * Answers the game's calls for ads. A load sets a flag from the settings and posts whether it
 * worked, and a show uses the flag up and puts a VideoCard over the game, whose end brings the
 * closing callback.
 */
#include "desktop/stand_ins/ads.h"

#include "desktop/stand_ins/dialogs/video_card.h"
#include "engine/settings.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"

namespace desktop {

using namespace NVAdMob;

Ads::Ads(DesktopApp& app) : StandIn(app) {
    BindConstant(kInit);
    Bind(kLoadInterstitial, [this](Arguments) { LoadInterstitial(); });
    Bind(kShowInterstitial, [this](Arguments) { ShowInterstitial(); });
    Bind(kInvalidateInterstitial, [this](Arguments) { interstitialLoaded_ = false; });
    Bind(kLoadRewardedAd, [this](Arguments) { LoadRewardedAd(); });
    Bind(kShowRewardedAd, [this](Arguments) { ShowRewardedAd(); });
    Bind(kInvalidateRewardedAd, [this](Arguments) { rewardedAdLoaded_ = false; });
}

void Ads::LoadInterstitial() {
    interstitialLoaded_ = engine::settings().ads == engine::AdMode::All;
    engine::Post(interstitialLoaded_ ? admobInterstitialLoaded : admobInterstitialFailed);
}

void Ads::ShowInterstitial() {
    // The exchange clears the flag, so one load is good for one show. A show with nothing loaded
    // still answers that the ad was closed.
    if (!std::exchange(interstitialLoaded_, false)) return engine::Post(admobInterstitialClosed);
    engine::Post(admobInterstitialShown);
    app_.ShowModal(std::make_unique<VideoCard>(DialogKind::Interstitial, [](bool) { admobInterstitialClosed(); }));
}

void Ads::LoadRewardedAd() {
    // AdMode::Rewarded loads here but fails in LoadInterstitial.
    rewardedAdLoaded_ = engine::settings().ads != engine::AdMode::None;
    engine::Post(rewardedAdLoaded_ ? admobRewardedAdLoaded : admobRewardedAdFailed);
}

void Ads::ShowRewardedAd() {
    if (!std::exchange(rewardedAdLoaded_, false)) return engine::Post(admobRewardedAdClosed);
    app_.ShowModal(std::make_unique<VideoCard>(DialogKind::RewardedVideo, [](bool watched) {
        // The reward is reported before the closing, which follows whether or not the video was
        // watched.
        if (watched) admobRewardedAdRewarded("reward", 1);
        admobRewardedAdClosed();
    }));
}

}  // namespace desktop
