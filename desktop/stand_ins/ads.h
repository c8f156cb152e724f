#pragma once

#include "desktop/stand_ins/stand_in.h"

namespace desktop {

// Stands in for the ad network with a short card. The setting `ads` says which kinds load.
class Ads : public StandIn {
public:
    explicit Ads(DesktopApp& app);

private:
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewardedAd();
    void ShowRewardedAd();

    bool interstitialLoaded_ = false;
    bool rewardedAdLoaded_ = false;
};

}  // namespace desktop
