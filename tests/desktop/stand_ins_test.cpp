#include "desktop/stand_ins/stand_ins.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "desktop/desktop_app.h"
#include "desktop/settings_file.h"
#include "engine/log.h"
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
#include "tools/autoplay/stand_in_dialogs.h"

namespace desktop {
namespace {

using autoplay::ShownDialog;
using engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Global because Provide and NoteReward are plain functions that are handed no object to write to.
std::vector<std::string> gHeard;

template <typename... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    gHeard.push_back(fmt::format(format, std::forward<Args>(args)...));
}

// What the game has been told since the last call.
std::vector<std::string> Heard() { return std::exchange(gHeard, {}); }

class Screen : public Board {
public:
    void TouchBegan(int, int, unsigned) override { Note("touch"); }
    void BackButtonPressed() override { Note("back"); }
    void AppDidBecomeActive() override { Note("active"); }
    // Without a text the dialog was cancelled, which is noted differently from an empty text.
    void InputEnded(int, std::optional<std::string_view> text) override { Note("typed {}", text.value_or("nothing")); }
    void ProductPurchased(std::string_view id) override { Note("bought {}", id); }
    void ProductPurchaseFailed(std::string_view id, int error) override {
        // A purchase left pending arrives through the failure callback too, and only the error
        // code tells them apart.
        Note("{} {}", error == IAPManager::kPurchasePending ? "pending" : "failed", id);
    }
};

class Game : public GameDelegate {
public:
    std::unique_ptr<Board> CreateFirstBoard() override { return std::make_unique<Screen>(); }
    void ConsentSettled() override { Note("settled"); }
    void AchievementLoaded(std::string_view id, int steps, int state) override {
        // Keeps the last two characters of the id, which tell the achievements apart in the
        // expected lists.
        Note("{} {} {}", id.substr(id.size() - 2), steps, state);
    }
};

int Provide(const char* id, IAPManager::PurchaseDetails*) {
    Note("delivered {}", id);
    // Compared as text, since two equal C strings may have different addresses. An acknowledged
    // product stays owned and is delivered at every restore, while a consumed one can be bought
    // again.
    return id == std::string_view(kProductRemoveAds) ? IAPManager::kAcknowledgePurchase : IAPManager::kConsumePurchase;
}

void NoteReward(bool rewarded, const char*, int) { Note("{}", rewarded ? "rewarded" : "closed"); }

class StandInsTest : public testing::Test {
protected:
    StandInsTest() { Launch(); }
    ~StandInsTest() override {
        // Holds for every test of the fixture, whatever else it checks.
        EXPECT_FALSE(log.Contains("MISSING"));
        engine::settings() = {};
    }

    // Starts again on the same files, and starts the bridges as the game's loader does.
    void Launch(std::string_view settings = "{}") {
        ASSERT_EQ(ApplySettings(settings, engine::settings()), std::nullopt);
        driver.Launch(CreateDesktopAppFor(std::make_unique<Game>()));
        UMPManager::Init();
        IAPManager::Init("");
        IAPManager::SetContentProviderCallback(Provide);
        IAPManager::SetProductListener(Board::GetTopBoard());
        // Drops whatever the start itself reported, so a test hears only what follows.
        gHeard.clear();
    }

    void Tap(DialogButton button) { EXPECT_TRUE(autoplay::TapDialogButton(driver, button)); }

    void Buy(const char* productId) {
        EXPECT_TRUE(IAPManager::BuyProduct(productId));
        Tap(DialogButton::Accept);
    }

    std::vector<std::string> Restore() {
        IAPManager::RestoreProducts(/*forced=*/true);
        // The restore must answer in the next step and not inside the call. The list has to be
        // empty beforehand, or this fails.
        EXPECT_THAT(gHeard, IsEmpty());
        driver.Step();
        return Heard();
    }

    void LoadAds() {
        AdManager::Init("");
        AdManager::StartLoadInterstitial("");
        AdManager::StartLoadRewardedAd("");
        // The load requests are answered in this step, so the ads have their status when the
        // method returns.
        driver.Step();
    }

    engine::LogCapture log;
    autoplay::Driver driver;
};

TEST_F(StandInsTest, ConsentIsAskedOnceAndSettledAtEveryStart) {
    Board::Push<NewConsentBoard>();
    // Neither Back nor reading the terms may settle the consent; only accepting does.
    driver.Back();
    Tap(DialogButton::Terms);
    EXPECT_THAT(Heard(), IsEmpty());
    ASSERT_TRUE(autoplay::AcceptTerms(driver));
    EXPECT_THAT(Heard(), ElementsAre("settled"));
    EXPECT_EQ(UMPManager::Age(), AGE_16_OR_OLDER);

    Launch();
    Board::Push<NewConsentBoard>();
    driver.Step();
    // Reaches the board this time, which shows that no consent dialog is in the way after the
    // second start.
    driver.Back();
    EXPECT_THAT(Heard(), ElementsAre("settled", "back"));
}

TEST_F(StandInsTest, TermsWorkByKeyboardAlone) {
    Launch(R"({"webSiteHost": "example.org"})");
    Board::Push<NewConsentBoard>();
    // Ticks the box. The loop clears it again, and so the age ends up as under 16.
    driver.Type(" ");
    // From Accept round to the box, which is cleared again, then on to Terms and to Accept.
    for (int button = 0; button < 3; ++button) {
        driver.PressKey(Key::Next);
        driver.PressKey(Key::Enter);
    }
    EXPECT_THAT(driver.Recorded().openedAddresses, ElementsAre("https://example.org/terms_of_service.html"));
    EXPECT_EQ(UMPManager::Age(), AGE_UNDER_16);
}

TEST_F(StandInsTest, PurchasesAreBoughtCancelledOrLeftPending) {
    Buy(kProductCoins1000);
    EXPECT_THAT(Heard(), ElementsAre("delivered xscoinspack", "bought xscoinspack"));

    ASSERT_TRUE(IAPManager::BuyProduct(kProductCoins1000));
    // Cancels the dialog, which the game hears as a failed purchase.
    driver.Back();
    EXPECT_THAT(Heard(), ElementsAre("failed xscoinspack"));

    Store& store = StandIns::Running()->GetStore();
    store.HoldNextPurchase();
    Buy(kProductCoins1000);
    EXPECT_THAT(Heard(), ElementsAre("pending xscoinspack"));
    // A purchase that is still pending is not restored.
    EXPECT_THAT(Restore(), IsEmpty());

    // A restore in the same pump must not deliver it twice.
    IAPManager::RestoreProducts(/*forced=*/true);
    store.ApprovePendingPurchases();
    // Asks for a second restore before the step, so both restores and the approval are answered
    // together, with a single delivery.
    EXPECT_THAT(Restore(), ElementsAre("delivered xscoinspack", "bought xscoinspack"));
}

TEST_F(StandInsTest, OnlyUnconsumedPurchasesAreRestoredAfterARestart) {
    Buy(kProductCoins1000);
    Buy(kProductRemoveAds);
    // With no provider the starter pack is paid for but neither consumed nor acknowledged. Launch
    // sets the provider again.
    IAPManager::SetContentProviderCallback(nullptr);
    Buy(kProductStarterPack);

    Launch();
    EXPECT_THAT(Restore(), ElementsAre("delivered removeads", "delivered starterpack"));
    // The first restore consumed the starter pack, so only the acknowledged product is left.
    EXPECT_THAT(Restore(), ElementsAre("delivered removeads"));
    // The request is accepted, but it fails in the next step because the product is already owned.
    EXPECT_TRUE(IAPManager::BuyProduct(kProductRemoveAds));
    driver.Step();
    EXPECT_THAT(Heard(), ElementsAre("failed removeads"));
}

TEST_F(StandInsTest, TheSandboxListsEveryProductAndNoStoreListsNone) {
    std::istringstream ids(IAPManager::kProductIds);
    for (std::string id; std::getline(ids, id, ',');) {
        EXPECT_STRNE(IAPManager::GetProductPrice(id.c_str(), true), "N/A") << id;
    }
    Launch(R"({"store": "none"})");
    EXPECT_STREQ(IAPManager::GetProductPrice(kProductCoins1000, true), "N/A");
    EXPECT_FALSE(IAPManager::BuyProduct(kProductCoins1000));
    // An unknown store name is refused with a complaint.
    EXPECT_NE(ApplySettings(R"({"store": "real"})", engine::settings()), std::nullopt);
}

TEST_F(StandInsTest, AVideoTakesTheInputAndRewardsOnlyWhenWatched) {
    LoadAds();
    AdManager::ShowRewardedAd(NoteReward);
    // Lands on the video. Had it reached the board, the list below would begin with a touch.
    driver.Tap(5, 5);
    EXPECT_EQ(ShownDialog(), DialogKind::RewardedVideo);
    EXPECT_TRUE(autoplay::AcceptDialog(driver));
    EXPECT_THAT(Heard(), ElementsAre("rewarded", "closed"));

    // Each showing uses up the loaded ad, so it takes another load.
    LoadAds();
    AdManager::ShowRewardedAd(NoteReward);
    Tap(DialogButton::Cancel);
    EXPECT_THAT(Heard(), ElementsAre("closed"));

    // The callback must still come, or a game waiting for it would never go on.
    AdManager::ShowRewardedAd(NoteReward);  // With none loaded.
    driver.Step();
    EXPECT_THAT(Heard(), ElementsAre("closed"));
}

TEST_F(StandInsTest, EveryAdLoadIsAnsweredAsTheSettingSays) {
    const std::tuple<const char*, AdStatus, AdStatus> cases[] = {
        {"none", AD_IDLE, AD_IDLE}, {"rewarded", AD_IDLE, AD_LOADED}, {"all", AD_LOADED, AD_LOADED}};
    for (const auto& [mode, interstitial, rewarded] : cases) {
        // Doubled braces stand for single ones in a format string, so the first case gives {"ads":
        // "none"}.
        Launch(fmt::format(R"({{"ads": "{}"}})", mode));
        LoadAds();
        EXPECT_EQ(AdManager::InterstitialStatus(), interstitial) << mode;
        EXPECT_EQ(AdManager::RewardedAdStatus(), rewarded) << mode;
    }
    // The last case was "all", so an interstitial is loaded here, and showing it uses it up.
    AdManager::ShowInterstitial();
    EXPECT_TRUE(autoplay::AcceptDialog(driver));
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_IDLE);
}

TEST_F(StandInsTest, TextInputEditsWholeCharacters) {
    ShowInputDialog(Board::GetTopBoard(), 1, "Name", "Z");
    // The line break and the stray byte FF are dropped, which leaves Zoë€. Backspace then removes
    // all three bytes of the euro sign and gives Zoë.
    driver.Type("o\në€\xFF");
    driver.PressKey(Key::Backspace);
    driver.PressKey(Key::Enter);
    ShowInputDialog(Board::GetTopBoard(), 1, "Name", "Z");
    // Asking twice does not stack two dialogs: one Back gives one answer and leaves none shown.
    ShowInputDialog(Board::GetTopBoard(), 1, "Name", "Z");
    driver.Back();
    EXPECT_THAT(Heard(), ElementsAre("typed Zoë", "typed nothing"));
    EXPECT_EQ(ShownDialog(), std::nullopt);
}

TEST_F(StandInsTest, TheDeviceReachesTheDesktop) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, to hold against the id after the launch.
    const std::string id = Board::GetUniqueID();
    // Language and country are taken from sv_FI in lower case, without the encoding and the
    // modifier. The variable is needed only during the launch, where it is read.
    setenv("LC_ALL", "sv_FI.UTF-8@euro", /*overwrite=*/1);
    Launch(R"({"storePage": "https://example.org/game"})");
    unsetenv("LC_ALL");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));
    // The id outlasts a restart.
    EXPECT_EQ(Board::GetUniqueID(), id);
    EXPECT_EQ(Board::GetLanguageCode() + Board::GetCountryCode(), "svfi");
    EXPECT_EQ(GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // The question mark, ampersand and line break must be escaped, or they would end the address,
    // start another field or break the link.
    EMail("a?b@c", "x&y", "1\n2");
    // A market address opens the storePage setting instead, and the empty address after it opens
    // nothing.
    Board::OpenURL("market://details?id=game");
    Board::OpenURL("");
    Share(nullptr, "Play!");
    driver.Step();
    EXPECT_THAT(driver.Recorded().openedAddresses,
                ElementsAre("mailto:a%3Fb@c?subject=x%26y&body=1%0A2", "https://example.org/game"));
    EXPECT_THAT(Heard(), ElementsAre("active", "active"));
    EXPECT_EQ(engine::ClipboardText(), "Play!");
}

TEST_F(StandInsTest, GameServicesRememberTheSignInAndSurviveADamagedFile) {
    // Every line is faulty in its own way: a number too large for 32 bits, a byte that is not
    // UTF-8, a number without an id, and negative steps.
    const std::string damaged = "99999999999 x\n\xFF\n7\n-5 " + AchievementServiceId(AchievementId::SuperShot);
    engine::WriteFile(engine::WritableFolder() + "local_achievements.txt", engine::AsBytes(damaged));
    Launch();
    // The damaged file does not stop the start, and nobody is signed in yet.
    EXPECT_FALSE(GCManager::SignedIn());
    GCManager::SignIn();
    GCManager::IncrementAchievement(AchievementServiceId(AchievementId::SuperHot).c_str(), 40);
    GCManager::CompleteAchievement(AchievementServiceId(AchievementId::OnARoll).c_str());
    GCManager::RevealAchievement(AchievementServiceId(AchievementId::WoodChopper).c_str());

    Launch();
    // No SignIn follows this launch, so being signed in must come from the one before it.
    GCManager::Initialize(false);
    driver.Step(2);
    EXPECT_TRUE(GCManager::SignedIn());
    // One report for each achievement, counted before Heard empties the list.
    EXPECT_EQ(std::ssize(gHeard), kAchievementCount);
    // The 40 steps, the completion as 100 and the reveal with 0 steps have all survived the
    // restart.
    EXPECT_THAT(Heard(), IsSupersetOf({"00 40 1", "01 100 0", "02 0 1", "06 0 1", "07 0 2"}));

    GCManager::ShowLeaderboard("");
    GCManager::ShowAchievements();
    // Closes the leaderboard, so that the achievements are what the next tap turns a page of.
    Tap(DialogButton::Accept);
    Tap(DialogButton::NextPage);
    EXPECT_EQ(ShownDialog(), DialogKind::Achievements);
}

}  // namespace
}  // namespace desktop
