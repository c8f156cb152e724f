// Ads, billing, consent, the device, game services and the rate prompt, against a fake host.

#include <climits>

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/device.h"
#include "framework/bridges/gc_manager.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/new_consent_board.h"
#include "framework/bridges/rate_manager.h"
#include "framework/bridges/ump_manager.h"
#include "tests/support/bridge_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

using namespace std::chrono_literals;
using Arguments = FakeHost::Arguments;
using testing::ElementsAre;

// A reward is noted as the amount and then the type, so 10 of "coins" reads "10 coins". When
// nothing was earned the note is "closed", and type and amount are not looked at.
void NoteReward(bool rewarded, const char* type, int amount) {
    BridgeTest::heard.push_back(rewarded ? fmt::format("{} {}", amount, type) : "closed");
}

// Its answer decides how a purchase is settled once the goods are delivered: "removeads" is
// acknowledged, "scoinspack" is consumed and every other product is left as it is.
int Provide(const char* productId, IAPManager::PurchaseDetails*) {
    const std::string product = productId;
    BridgeTest::heard.push_back("delivered " + product);
    if (product == "removeads") return IAPManager::kAcknowledgePurchase;
    return product == "scoinspack" ? IAPManager::kConsumePurchase : IAPManager::kLeavePurchase;
}

TEST_F(BridgeTest, AWatchedVideoRewardsAndThenCloses) {
    AdManager::ShowRewardedAd(NoteReward);
    EXPECT_THAT(heard, ElementsAre("closed")) << "without consent it ends at once";

    AdManager::Init("app");
    AdManager::StartLoadRewardedAd("video");
    NVAdMob::admobRewardedAdLoaded();
    AdManager::ShowRewardedAd(NoteReward);
    EXPECT_EQ(AdManager::RewardedAdStatus(), AD_SHOWING);
    NVAdMob::admobRewardedAdRewarded("coins", 10);
    NVAdMob::admobRewardedAdClosed();
    // The notes pile up over the whole test, so the first "closed" is the refusal from before
    // Init. The reward and the closing are two separate calls, in that order.
    EXPECT_THAT(heard, ElementsAre("closed", "10 coins", "closed"));
    EXPECT_EQ(AdManager::RewardedAdStatus(), AD_IDLE);
}

TEST_F(BridgeTest, FailedInterstitialsAreRetriedAndStaleAdsRenewed) {
    // Both counts run from the start of the test, interstitials first and videos second, so a pair
    // shows a new request only where it differs from the pair before.
    const auto loadsAfter = [&](std::chrono::seconds time) {
        driver.AdvanceClock(time);
        AdManager::Update();
        return std::pair(host.Count(NVAdMob::kLoadInterstitial), host.Count(NVAdMob::kLoadRewardedAd));
    };
    AdManager::Init("app");
    AdManager::StartLoadInterstitial("first");
    AdManager::StartLoadInterstitial("ignored");
    AdManager::StartLoadRewardedAd("video");
    NVAdMob::admobInterstitialFailed();
    // A failed interstitial is left alone for 30 seconds and asked for again in the 31st, which
    // turns (1, 1) into (2, 1). The video has not failed, so its count stays.
    EXPECT_EQ(loadsAfter(30s), std::pair(1, 1));
    EXPECT_EQ(loadsAfter(1s), std::pair(2, 1));

    NVAdMob::admobInterstitialLoaded();
    NVAdMob::admobRewardedAdLoaded();
    EXPECT_EQ(loadsAfter(3600s), std::pair(2, 1));
    // A loaded ad is kept for exactly an hour. One second later both kinds are requested anew,
    // from (2, 1) to (3, 2).
    EXPECT_EQ(loadsAfter(1s), std::pair(3, 2));
    // Retries and renewals reuse the unit given first, which shows that the second
    // StartLoadInterstitial changed nothing.
    EXPECT_THAT(host.Calls(NVAdMob::kLoadInterstitial), testing::Each(Arguments{"first"}));

    NVAdMob::admobInterstitialLoaded();
    AdManager::ShowInterstitial();
    NVAdMob::admobInterstitialClosed();
    EXPECT_EQ(loadsAfter(60s), std::pair(3, 2)) << "after a showing, the play field asks for the next";
}

TEST_F(BridgeTest, MissingMethodsGiveNeutralResults) {
    AdManager::Init("app");
    // The host is taken away only after Init, so each call below is made by a running game that
    // finds no method to call.
    engine::SetNativeHost(nullptr);
    AdManager::StartLoadInterstitial("unit");
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_IDLE);
    EXPECT_FALSE(IAPManager::BuyProduct("scoinspack"));
    EXPECT_STREQ(IAPManager::GetProductPrice("scoinspack", true), "N/A");
    EXPECT_EQ(IAPManager::GetProductTitle("scoinspack", true), nullptr);
    EXPECT_EQ(GetMD5Hash("text"), "bad_stuff");
    ShowInputDialog(&Board::Push<Listener>(), 1, "Name", "");
    // No driver step comes before this check: without a host the dialog is cancelled from within
    // ShowInputDialog, so the screen that asked is not left waiting for an answer.
    EXPECT_THAT(heard, ElementsAre("input 1: cancelled"));
}

TEST_F(BridgeTest, APurchaseIsDeliveredAndSettledBeforeTheScreenHearsOfIt) {
    IAPManager::SetContentProviderCallback(Provide);
    IAPManager::SetProductListener(&Board::Push<Listener>());
    NVBilling::nvbillingProductPurchaseSuccess("scoinspack", "token-1", "", "");
    NVBilling::nvbillingProductPurchaseRestored("removeads", "token-2", "", "");
    // A failure can come without a product. The null id is passed on as an empty name, which gives
    // the note "error 1 buying " with nothing after it.
    NVBilling::nvbillingProductPurchaseFailure(nullptr, IAPManager::kPurchasePending);
    Board::PopBoard(0);
    // The step lets the closed screen go. After it a purchase is still delivered, since the
    // content provider does not depend on a screen, but neither "bought unknown" nor the error
    // with code 2 is heard.
    driver.Step();
    NVBilling::nvbillingProductPurchaseSuccess("unknown", "token-3", "", "");
    NVBilling::nvbillingProductPurchaseFailure("unknown", 2);

    EXPECT_THAT(heard, ElementsAre("delivered scoinspack", "bought scoinspack", "delivered removeads",
                                   "error 1 buying ", "delivered unknown"));
    // Each token appears under one way of settling only: token-1 is consumed and token-2
    // acknowledged. For token-3 Provide answered kLeavePurchase, so it is in neither list.
    EXPECT_THAT(host.Calls(NVBilling::kConsumeProduct), ElementsAre(Arguments{"token-1"}));
    EXPECT_THAT(host.Calls(NVBilling::kAcknowledgePurchase), ElementsAre(Arguments{"token-2"}));
    EXPECT_FALSE(log.Contains("token-"));
}

TEST_F(BridgeTest, RestoresWaitForTheFirstForcedOneAndPricesAreConverted) {
    // The first unforced restore is dropped, the forced one goes through and opens the way for the
    // unforced one after it, hence two calls out of three.
    for (const bool forced : {false, true, false}) IAPManager::RestoreProducts(forced);
    EXPECT_EQ(host.Count(NVBilling::kRestoreProducts), 2);

    host.Answer(NVBilling::kProductPrice, "£1");
    EXPECT_STREQ(IAPManager::GetProductPrice("scoinspack", false), "£1");
    // With true the price changes from UTF-8 to one byte per character, so the pound sign becomes
    // the single byte 243 in octal. An octal escape ends after three digits, so the 1 is a
    // character of its own.
    EXPECT_STREQ(IAPManager::GetProductPrice("scoinspack", true), "\2431");
}

TEST_F(BridgeTest, TheAgeIsAskedOnceAndAdsWaitForConsent) {
    host.Answer(NVUMP::kShowTOSAndAgeDialog, {});
    UMPManager::Init();
    const Board* consent = &Board::Push<NewConsentBoard>();
    driver.Step(10);
    // The age dialog has been shown but not answered, and however many frames pass, consent is not
    // asked for until nvumpShowTOSAndAgeDismissed is called.
    EXPECT_EQ(host.Count(NVUMP::kPossiblyRequestConsent), 0);
    NVUMP::nvumpShowTOSAndAgeDismissed(false);
    driver.Step(2);
    EXPECT_FALSE(Board::BoardExists(consent));
    EXPECT_EQ(host.Count(NVAdMob::kInit), 0);

    // The fake host and the notes outlive the relaunch, so the counts below cover both runs: one
    // age dialog, but a consent request and a "consent settled" for each run.
    Relaunch();
    host.Answer(NVUMP::kMayRequestAds, true);
    UMPManager::Init();
    Board::Push<NewConsentBoard>();
    driver.Step(2);
    ActivateAdsAndAnalytics();
    EXPECT_EQ(host.Count(NVUMP::kShowTOSAndAgeDialog), 1);
    EXPECT_THAT(host.Calls(NVUMP::kPossiblyRequestConsent), ElementsAre(Arguments{true}, Arguments{true}));
    // Ads start only in the second run, where the host allows requests, and
    // ActivateAdsAndAnalytics does not start them twice.
    EXPECT_EQ(host.Count(NVAdMob::kInit), 1);
    EXPECT_THAT(heard, ElementsAre("consent settled", "consent settled"));
}

TEST_F(BridgeTest, TypedTextGoesOnceToTheLastScreenThatAsked) {
    ShowInputDialog(&Board::Push<Listener>(), 1, "Name", "");
    ShowInputDialog(&Board::Push<Listener>(), 2, "Name", nullptr);
    // The second request has replaced the first, so "Ann" goes to screen 2. That answer uses the
    // request up, and the cancellation after it reaches nobody.
    NVKSink::nvksinkInputSuccess("Ann");
    NVKSink::nvksinkInputCanceled();
    ShowInputDialog(&Board::Push<Listener>(), 3, "Name", "");
    // The screen that asked third is closed before its answer comes, so "Bob" must be dropped and
    // not handed to a screen still open below.
    Board::PopBoard(0);
    NVKSink::nvksinkInputSuccess("Bob");
    EXPECT_THAT(heard, ElementsAre("input 2: Ann"));
}

TEST_F(BridgeTest, TheFirstRunsIdStaysForGood) {
    // The host's answer changes before the relaunch, so a second run that asked it again would end
    // up with "another".
    host.Answer(NVKSink::kGetUniqueID, "another");
    Relaunch();
    EXPECT_EQ(Board::GetUniqueID(), FakeHost::kUniqueId);
    EXPECT_EQ(Board::GetCountryCode(), "se");
}

TEST_F(BridgeTest, SigningInRevealsAchievementsBeforeLoadingThem) {
    // The fake host reports the achievement from inside the load call, so everything is heard
    // before signedIn() returns and no driver step is needed.
    host.On(NVGC::kLoadAchievements, [](const Arguments&) {
        NVGC::achievementLoaded("popper", 40, 1);
        return engine::NativeValue{};
    });
    NVGC::signedIn();
    EXPECT_THAT(heard, ElementsAre("signed in", "popper 40 1"));
}

TEST_F(BridgeTest, TheRatePromptWaitsForPlaysAndForReturnsOverSeveralDays) {
    // Each call is one day with its plays and returns. The relaunch at its end means that the
    // answer rests on what was saved and not on counters still in memory.
    const auto playADay = [&](int plays, int returns) {
        driver.AdvanceClock(24h);
        while (plays-- > 0) RateManager::IncPlayCount();
        while (returns-- > 0) RateManager::OnResume();
        Relaunch();
        return RateManager::TimeForDialog(false);
    };
    EXPECT_FALSE(playADay(20, 9));
    EXPECT_FALSE(playADay(0, 9));
    EXPECT_FALSE(playADay(0, 1));
    // Twenty plays and 19 returns over three days were not enough; the twentieth return, on the
    // fourth day, brings the prompt.
    EXPECT_TRUE(playADay(0, 1));

    RateManager::RateLater();
    EXPECT_FALSE(RateManager::ShouldHaveNoButton());
    EXPECT_FALSE(playADay(9, 3));
    EXPECT_FALSE(playADay(0, 1));
    // After RateLater the count starts again with lower demands: 9 plays with 4 returns are too
    // few, and the tenth play makes the prompt due.
    EXPECT_TRUE(playADay(1, 0));

    RateManager::RateLater();
    EXPECT_TRUE(RateManager::ShouldHaveNoButton());
    RateManager::DontRate();
    playADay(20, 3);
    // DontRate is final: 40 more plays on two further days do not bring the prompt back.
    EXPECT_FALSE(playADay(20, 3));
}

TEST_F(BridgeTest, TheRateFileKeepsItsLayoutAndSurvivesDamage) {
    const std::string path = Board::GetDataFolder() + "rd.bin";
    // Reset comes after the write, so that the counters are read from this very file. One play and
    // one return are then added, and the bytes saved by them are the answer.
    const auto returnWith = [&](std::string_view file) {
        engine::WriteFile(path, engine::AsBytes(file));
        RateManager::Reset();
        RateManager::IncPlayCount();
        RateManager::OnResume();
        return std::string(engine::AsText(*engine::ReadFile(path)));
    };
    const int today = Board::GetDate();
    // The layout is one byte and five four-byte numbers, 21 bytes in all: plays, activations,
    // activations today, the date of those, and a last number which a return leaves alone.
    const std::string whole = FileBytes().Byte({0}).Int({30, 40, 2, today, 5}).bytes;
    EXPECT_EQ(returnWith(whole), FileBytes().Byte({0}).Int({31, 41, 3, today, 5}).bytes);

    // The file is cut at every length short of whole, and a number survives only if all its bytes
    // do. Plays end at byte 5 and activations at byte 9, so a file of 8 bytes gives 31 and 1.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const int plays = length >= 5 ? 31 : 1;
        const int activations = length >= 9 ? 41 : 1;
        // Today's count ends at byte 13 but means nothing without its date, which ends at byte 17.
        // A file of 15 bytes therefore starts it again at 1.
        const int activationsToday = length >= 17 ? 3 : 1;
        EXPECT_EQ(returnWith(whole.substr(0, length)),
                  FileBytes().Byte({0}).Int({plays, activations, activationsToday, today, 0}).bytes)
            << length;
    }

    const std::string full = FileBytes().Byte({0}).Int({INT_MAX, INT_MAX, INT_MAX, today, INT_MAX}).bytes;
    EXPECT_EQ(returnWith(full), full) << "the counters do not wrap";
    std::mt19937 random(3);
    // Garbled bytes may hold any counters, so only the size of the new file is checked. The fixed
    // seed makes a failing round come up again.
    for (int round = 0; round < 100; ++round) ASSERT_EQ(returnWith(Garbled(whole, random)).size(), whole.size());
}

}  // namespace
