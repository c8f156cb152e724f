/*
 * Runs the free-coin offer from button to gift. Request, or Play after the first notice, leads to
 * Show, and the ad's answer comes back through a static callback, which finds the offer through
 * watching_. A reward starts the cool-down in the profile, which the offers of different screens
 * share, and sets giftPending_; the screen's next ShowPendingGift then opens the dialog.
 */
#include "game/screens/common/coins/rewarded_video.h"

#include <algorithm>

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/util/time_units.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/stores/reward_dialog.h"

namespace {

constexpr int kGiftCoins = 100;
constexpr int kVideosPerDay = 10;
constexpr std::int64_t kCoolDownMs = 10 * kSecondsPerMinute * kMsPerSecond;

std::int64_t MillisecondsLeftToday() {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    Board::GetHMSSeparate(&hours, &minutes, &seconds);
    // At 21:30:15 this leaves 2:29:44, or 8,984 seconds. The clamps keep a part from going below
    // zero.
    const HoursMinutesSeconds left{std::max(23 - hours, 0), std::max(59 - minutes, 0), std::max(59 - seconds, 0)};
    return left.Total() * kMsPerSecond;
}

void StartCoolDown() {
    const int today = Board::GetDate();
    int& watched = gPlayerProfile.videos.watchedToday;
    // Has to read the stored day before the next line overwrites it. The count runs from 1 to 9
    // and wraps to 0 on the tenth video, which makes the wait last for the rest of the day; a new
    // day starts at 1.
    watched = gPlayerProfile.ExtraData(ExtraSlot::VideoCountDay) == today ? (watched + 1) % kVideosPerDay : 1;
    gPlayerProfile.SetExtraData(ExtraSlot::VideoCountDay, today);
    const bool lastOfTheDay = watched == 0;
    gPlayerProfile.SetNextVideoTime(Board::GetGlobalTimeMS() + (lastOfTheDay ? MillisecondsLeftToday() : kCoolDownMs));
}

void CountGift() {
    if (gPlayerProfile.videos.rewarded++ > 0) gPlayerProfile.CompleteTutorial(TUT_REWARDED_ADS_KNOWN);
    int world = 0;
    int level = 0;
    gPlayerProfile.MaxWorldAndLevelReached(world, level);
    DDNAHelper::VirtualCurrencyReward(world, level + 1, "REWARDED VIDEO", "COIN", kGiftCoins);
}

void ExplainVideos(ScreenMessage playMessage) {
    // Marked as the notice opens, so a player who declines is not shown it again.
    gPlayerProfile.CompleteTutorial(TUT_REWARDED_ADS_NOTICE);
    IntroDialog& notice =
        PushMessage(IntroDialog::Type::OkCancel, IntroDialog::Panel::Tutorial, "Rewarded Ads",
                    "You get 100 free coins each time you watch a video.\n\nThank you for supporting us!");
    notice.SetTextAddY(-12);
    notice.SetOKMessage(playMessage);
}

void Apologize(std::string_view text) {
    IntroDialog& notice = PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Big, "Sorry", text);
    notice.SetDarken(true);
    notice.SetSilentPop(true);
}

bool VideoLoaded() { return AdManager::RewardedAdStatus() == AD_LOADED; }

}  // namespace

RewardedVideo::RewardedVideo(const char* placement, std::function<void(bool)> enableInput)
    : placement_(placement), enableInput_(std::move(enableInput)) {}

RewardedVideo::~RewardedVideo() {
    // Another offer may have started an ad since, and its claim must stay.
    if (watching_ == this) watching_ = nullptr;
}

std::optional<Countdown> RewardedVideo::CoolDown() {
    const std::int64_t left = gPlayerProfile.NextVideoTime() - Board::GetGlobalTimeMS();
    if (left <= 0) return std::nullopt;
    return Countdown::FromMilliseconds(left);
}

bool RewardedVideo::IsUnlocked() {
    return gPlayerProfile.PowerupStoreIsOpen() && gPlayerProfile.TutorialCompleted(TUT_FREE_STEEL_BALL);
}

void RewardedVideo::Request(ScreenMessage playMessage) {
    if (!gPlayerProfile.TutorialCompleted(TUT_REWARDED_ADS_NOTICE)) return ExplainVideos(playMessage);
    if (CoolDown()) return;
    if (!VideoLoaded()) return Apologize("We could not find a video ad for you. Please try again later!");
    enableInput_(false);
    Show();
}

void RewardedVideo::Play() {
    // The notice opens without looking for an ad, so the test has to be made here.
    if (!VideoLoaded()) return Apologize("We could not find an ad for you. Please try again later!");
    Show();
}

void RewardedVideo::Show() {
    // Set before the ad is shown, so that an answer finds its offer however soon it comes.
    watching_ = this;
    gPlayerProfile.ResetLastRewardedAdDate();
    AdManager::ShowRewardedAd(RewardedAdResultCallback);
}

void RewardedVideo::RewardedAdResultCallback(bool rewarded, const char*, int) {
    if (!watching_) return;
    if (rewarded) {
        StartCoolDown();
        watching_->giftPending_ = true;
        IwAnalytics::SendAdShown(watching_->placement_);
    }
    watching_->enableInput_(true);
}

bool RewardedVideo::ShowPendingGift(bool popWithZero) {
    if (!giftPending_) return false;
    // Cleared first, since the screen asks in every update and the gift must open once.
    giftPending_ = false;
    enableInput_(true);
    CountGift();
    Board::Push<RewardDialog>(RewardDialog::Type::Coins100).popWithZero = popWithZero;
    return true;
}
