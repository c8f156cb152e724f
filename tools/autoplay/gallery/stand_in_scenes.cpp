/*
 * Brings up the desktop build's consent, sharing, text entry, purchase, advert and score screens,
 * one to a scene. An opener calls the bridge or board it needs, and Alone wraps it into a scene
 * that launches a fresh GameDelegate first and lets frames pass afterwards. The openers rely on
 * that launch, since they use boards, bridges and the driver straight away.
 */
#include "desktop/desktop_app.h"
#include "engine/settings.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/device.h"
#include "framework/bridges/gc_manager.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/new_consent_board.h"
#include "framework/bridges/ump_manager.h"
#include "framework/scene/game_delegate.h"
#include "game/profile/achievements.h"
#include "game/profile/products.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace autoplay {
namespace {

using desktop::DialogButton;

// The dialog that `open` brings up, over an empty game that has loaded nothing.
auto Alone(void (*open)(Driver&)) {
    // The pointer is captured by value because the scene runs long after Alone has returned.
    return [open](Driver& driver) {
        engine::settings().ads = engine::AdMode::All;
        driver.Launch(desktop::CreateDesktopAppFor(std::make_unique<GameDelegate>()));
        open(driver);
        // One and a quarter seconds of frames follow the opener, so an opener can return as soon
        // as its last call is made.
        driver.Step(kFramesPerSecond + kFramesPerSecond / 4);
    };
}

void Terms(Driver&) { Board::SetBoard<NewConsentBoard>(); }

void SmallPrint(Driver& driver) {
    Terms(driver);
    TapDialogButton(driver, DialogButton::AgeBox);
    TapDialogButton(driver, DialogButton::Terms);
    driver.PressKey(engine::Key::Previous);
}

void Nickname(Driver& driver) {
    ShowInputDialog(nullptr, 1, "Choose your nickname", "");
    driver.Type("Zoë");
}

void RewardedVideo(Driver&) {
    AdManager::Init("");
    AdManager::StartLoadRewardedAd("");
    AdManager::ShowRewardedAd(nullptr);
}

void Interstitial(Driver& driver) {
    AdManager::Init("");
    AdManager::StartLoadInterstitial("");
    // One frame runs between the load and the show.
    driver.Step();
    AdManager::ShowInterstitial();
}

void Leaderboard(Driver& driver) {
    // The scores rise and lie a day apart, and the clock ends a day after the last one.
    for (const int score : {48'250, 310'900, 1'204'775}) {
        GCManager::SubmitScore("", score);
        driver.AdvanceClock(std::chrono::days(1));
    }
    GCManager::ShowLeaderboard("");
}

void Achievements(Driver&) {
    for (const AchievementId id : kAllAchievements) {
        // The remainder keeps the amounts below 140 and scatters them: id 3 gets 111, id 4 gets
        // 148 - 140 = 8.
        GCManager::IncrementAchievement(AchievementServiceId(id).c_str(), static_cast<int>(id) * 37 % 140);
    }
    GCManager::ShowAchievements();
}

const SceneList kScenes{
    {"desktop-terms", Alone(Terms)},
    {"desktop-terms-small-print", Alone(SmallPrint)},
    {"desktop-privacy", Alone([](Driver&) { UMPManager::ShowPrivacyOptions(); })},
    {"desktop-share", Alone([](Driver&) { Share("Zingbolt! 2", "Come and play!"); })},
    {"desktop-nickname", Alone(Nickname)},
    {"desktop-purchase", Alone([](Driver&) { IAPManager::BuyProduct(kProductCoins5750); })},
    {"desktop-rewarded-video", Alone(RewardedVideo)},
    {"desktop-interstitial", Alone(Interstitial)},
    {"desktop-leaderboard", Alone(Leaderboard)},
    {"desktop-achievements", Alone(Achievements)},
};

}  // namespace
}  // namespace autoplay
