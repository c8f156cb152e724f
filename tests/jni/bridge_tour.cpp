// The game's side of the JVM test: works every bridge in a running scene, and checks what comes back from Java.

#include <jni.h>

#include <limits>
#include <source_location>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/headless/headless.h"
#include "engine/log.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/device.h"
#include "framework/bridges/gc_manager.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/ump_manager.h"
#include "framework/scene/app_delegate.h"
#include "framework/scene/board.h"
#include "framework/scene/game_delegate.h"

namespace {

using engine::Log;

// Summed over all the tours and handed back to Java at the end, so that 0 means that every check
// held.
int gFailures = 0;

// The default argument is evaluated where Check is called, so the message names the caller's line.
// A failure is only counted, and the tour goes on.
void Check(bool holds, std::source_location where = std::source_location::current()) {
    if (holds) return;
    fmt::print(stderr, "{}:{}: check failed\n", where.file_name(), where.line());
    ++gFailures;
}

// Check would report the same source line for whichever text is absent, so the text itself is
// printed first.
void CheckLogged(const engine::LogCapture& log, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        if (!log.Contains(line)) fmt::print(stderr, "Never logged: {}\n", line);
        Check(log.Contains(line));
    }
}

// Turns what comes back to the board into log lines, which CheckLogged can then look for. An input
// without text is logged as cancelled.
class LoggingScreen : public Board {
public:
    void InputEnded(int id, std::optional<std::string_view> text) override {
        Log("input {}: {}", id, text.value_or("cancelled"));
    }
    void ProductPurchased(std::string_view productId) override { Log("bought {}", productId); }
};

class LoggingGame : public GameDelegate {
public:
    std::unique_ptr<Board> CreateFirstBoard() override { return std::make_unique<LoggingScreen>(); }
    void AchievementLoaded(std::string_view id, int steps, int state) override {
        Log("{} at {} in state {}", id, steps, state);
    }
};

void TourDevice() {
    const engine::LogCapture log;
    Check(isTablet() && !HasConnection());
    Check(Board::GetUniqueID() == "c0ffee" && Board::GetCountryCode() == "se" && Board::GetLanguageCode() == "sv");
    Check(GetOSVersion() == std::string_view("14"));
    PauseKSink();
    ResumeKSink();
    // A null pointer and a byte that never occurs in UTF-8. Nothing is checked of the result: the
    // tour only has to get past the call, as with the null in the mail below.
    Share(nullptr, "broken \xFF");
    EMail("to", "", nullptr);
    // The balloon takes four bytes in UTF-8 but a surrogate pair in a Java string, so it comes
    // back whole only if both directions convert it. The empty text of the second dialog is
    // expected back as no text at all.
    ShowInputDialog(Board::GetTopBoard(), 1, "Name", "Zoë 🎈");
    ShowInputDialog(Board::GetTopBoard(), 2, "Name", "");
    CheckLogged(log, {"input 1: Zoë 🎈", "input 2: cancelled", "nvksinkDialogClosed"});
}

void TourConsent() {
    const engine::LogCapture log;
    UMPManager::Init();
    UMPManager::ShowTOSAndAgeDialog("title", "text", "label", "page");
    UMPManager::RequestConsent(true);
    UMPManager::ShowPrivacyOptions();
    Check(UMPManager::Age() == AGE_16_OR_OLDER && UMPManager::ConsentRequestFinished());
    Check(UMPManager::MayRequestAds() && !UMPManager::ShouldShowPrivacyButton());
    CheckLogged(log, {"nvumpShowPrivacyOptionsDismissed"});
}

void TourAds() {
    const engine::LogCapture log;
    AdManager::Init("app");
    // The first load of each kind is expected to end idle, without an ad, and the second to end
    // loaded. An unsuccessful load must therefore not stand in the way of another.
    for (const AdStatus outcome : {AD_IDLE, AD_LOADED}) {
        AdManager::StartLoadInterstitial("interstitial");
        AdManager::StartLoadRewardedAd("rewarded");
        Check(AdManager::InterstitialStatus() == outcome && AdManager::RewardedAdStatus() == outcome);
    }
    // Two hours are 7,200,000 ms, which fits the int that the product is worked out in. The clock
    // is set forward, so nobody has to wait.
    constexpr std::int64_t kUntilStaleMs = 2 * 3600 * 1000;
    engine::SetManualClock(engine::WallClockMs() + kUntilStaleMs);
    AdManager::Update();
    AdManager::ShowInterstitial();
    // The type can be null, which fmt does not accept as a string, hence the "more". The log must
    // hold both a reward of 25 coins and one of 0 without a type.
    AdManager::ShowRewardedAd(
        [](bool, const char* type, int amount) { Log("earned {} {}", amount, type ? type : "more"); });
    CheckLogged(log, {"admobInterstitialShown", "admobInterstitialClosed", "earned 25 coins", "earned 0 more"});
}

// Its answer decides how a purchase is finished: "coins" is consumed, and anything else, such as
// "removeads", is acknowledged. The string_view makes the comparison one of text and not of
// addresses.
int Provide(const char* productId, IAPManager::PurchaseDetails* details) {
    Log("provided {}, {}, {}", productId, details->receipt, details->signature);
    return productId == std::string_view("coins") ? IAPManager::kConsumePurchase : IAPManager::kAcknowledgePurchase;
}

void TourStore() {
    const engine::LogCapture log;
    IAPManager::Init("key");
    // The provider and the listener are set before anything is bought, since the lines "provided
    // coins" and "bought coins" come from them.
    IAPManager::SetContentProviderCallback(Provide);
    IAPManager::SetProductListener(Board::GetTopBoard());
    IAPManager::LoadProducts(IAPManager::kProductIds);
    Check(IAPManager::GetProductPrice("coins", false) == std::string_view("£1"));
    // The same product has a price but no title, so a missing text must arrive as null and not as
    // an empty string.
    Check(IAPManager::GetProductTitle("coins", false) == nullptr);
    Check(IAPManager::BuyProduct("coins") && !IAPManager::BuyProduct("moon"));
    IAPManager::RestoreProducts(/*forced=*/true);
    IAPManager::Update();
    CheckLogged(log, {"provided coins, receipt 1, signature 1", "bought coins", "Restored: removeads",
                      "provided removeads, receipt 2, signature 2", "sku = null, errorCode = 7"});
}

void TourGameServices() {
    const engine::LogCapture log;
    GCManager::Initialize(false);
    GCManager::SignIn();
    Check(GCManager::SignedIn());
    // The largest int and, below, a negative step count are sent across to Java as they are. The
    // achievement's 40 steps in the log come from the answer, not from these calls.
    GCManager::SubmitScore("board", std::numeric_limits<int>::max());
    GCManager::RevealAchievement("trophy");
    GCManager::IncrementAchievement("trophy", -3);
    GCManager::CompleteAchievement("trophy");
    GCManager::ShowLeaderboard("board");
    GCManager::ShowAchievements();
    CheckLogged(log, {"NVGC signedIn", "trophy at 40 in state 1"});
}

void TourFailures() {
    // First the class is missing, then the method of a class that exists. In JNI either lookup
    // leaves an exception pending, which has to be cleared before the calls that follow.
    Check(!engine::CallNative({"com/nuvari/Absent", "init", "()V"}));
    Check(!engine::CallNative({NVKSink::kClass, "absent", "()V"}));
    Check(GetMD5Hash("") == "bad_stuff");  // Java throws.
    // An exception left pending would show now, and so would references left behind.
    for (int i = 0; i < 200; ++i) Check(GetMD5Hash("🎈") == "digest of 🎈");
}

}  // namespace

// The JVM finds this function by its name, as the static method tourBridges of
// com.nuvari.BridgeCheck. The folder is set before the engine is built, and the folder and the
// recording are declared before the engine so that they are destroyed after it.
extern "C" JNIEXPORT jint Java_com_nuvari_BridgeCheck_tourBridges(JNIEnv*, jclass) {
    const engine::TemporaryFolder dataFolder;
    engine::SetWritableFolder(dataFolder.Path());
    engine::Recording recording;
    engine::Engine engine(engine::CreateHeadlessBackend({640, 1136}, recording));
    engine.Launch(std::make_unique<AppDelegate>(std::make_unique<LoggingGame>()));
    // All the tours share one launch and its first board, so they run in this order on what the
    // earlier ones have left.
    for (const auto tour : {TourDevice, TourConsent, TourAds, TourStore, TourGameServices, TourFailures}) tour();
    return gFailures;
}
