#pragma once

#include <functional>
#include <optional>

#include "game/screens/common/countdown.h"
#include "game/screens/common/messages.h"

// A screen's offer of free coins for watching a video: the notices, the cool-down and the gift.
// The screen calls Request from its video button, Play on MSG_PLAY_VIDEO, and ShowPendingGift in every update.
class RewardedVideo {
public:
    // `placement` names the screen to analytics. `enableInput` switches the screen's buttons on or off.
    RewardedVideo(const char* placement, std::function<void(bool)> enableInput);
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // Nothing when the next video may be watched now.
    static std::optional<Countdown> CoolDown();
    // Whether the player has come far enough to be offered videos.
    static bool IsUnlocked();

    // Set while a dialog has a video button of its own, so that the map takes its button out of the way.
    static inline bool dialogHasButton = false;

    // The notice before the first video closes with `playMessage` when the player agrees.
    void Request(ScreenMessage playMessage = MSG_PLAY_VIDEO);
    void Play();
    bool GiftPending() const { return giftPending_; }
    // True when it has opened the gift dialog, which closes with MSG_CLOSED or else with MSG_DISMISSED.
    bool ShowPendingGift(bool popWithZero = true);

private:
    static void RewardedAdResultCallback(bool rewarded, const char* type, int amount);
    void Show();

    static inline RewardedVideo* watching_ = nullptr;  // Gets the ad's result, unless its screen has gone.

    const char* placement_;
    std::function<void(bool)> enableInput_;
    bool giftPending_ = false;
};
