// Turns bought products into coins and power-ups.

#include <algorithm>
#include <optional>

#include "framework/bridges/analytics.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"
#include "game/profile/player_profile.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"

// Something that the store can sell again and again.
struct Product {
    // A view, not a copy, so the text behind it has to outlive the product. It is the key for
    // every lookup in kProducts.
    std::string_view id;
    const char* label;  // In the purchase report.
    int coins;
    // What goes into purchases.coinsBought, which can be less than the player receives: the gold
    // starter pack gives 5000 coins and counts as 1000.
    int countsAsCoinsBought;
    // The same number is given of bumpers, steel balls and grenades.
    int powerupsOfEach = 0;
    std::optional<ExtraSlot> starterPackFlag;  // Without one it is a coin pack.
};

namespace {

constexpr Product kProducts[] = {
    {kProductCoins25000, "coin_25000", 25000, 25000},
    {kProductCoins12000, "coin_12000", 12000, 12000},
    {kProductCoins5750, "coin_5750", 5750, 5750},
    {kProductCoins3300, "coin_3300", 3300, 3300},
    {kProductCoins1000, "coin_1000", 1000, 1000},
    {kProductCoins2150, "coin_2150", 2150, 2150},
    {kProductSalePack, "coin_5750s", 5750, 5750},
    {kProductLargeStarterPack, "starterpack_large", 5500, 5500, 3, ExtraSlot::StarterPackBought},
    {kProductStarterPack, "starterpack_large", 2000, 2000, 2, ExtraSlot::StarterPackBought},
    {kProductGoldStarterPack, "starterpack_gold", 5000, 1000, 0, ExtraSlot::GoldStarterPackBought},
};

// The same place in the game has two names, one for each kind of report: a purchase during a level
// is "gamestore" in the resource events and "game" in the purchase report.
struct SourceLabels {
    PurchaseSource source;
    const char* resourceEvent;
    const char* purchaseReport;
    bool duringLevel = false;  // Else the report names the level played last.
};

// A purchase from a source without a row here is still delivered, but ReportPurchase sends nothing
// for it.
constexpr SourceLabels kSources[] = {
    {PurchaseSource::LevelStart, "start", "start"},
    {PurchaseSource::InGame, "gamestore", "game", true},
    {PurchaseSource::LevelFailed, "failstore", "failed"},
    {PurchaseSource::Revive, "revivestore", "revive"},
    {PurchaseSource::ReviveBonus, "revivebonus", "revivebonus"},
    {PurchaseSource::ReviveSuperSale, "revivesupersale", "revivesupersale"},
    {PurchaseSource::TournamentLevelStart, "tm_start", "tm_start"},
    {PurchaseSource::TournamentInGame, "tm_gamestore", "tm_game", true},
    {PurchaseSource::TournamentLevelFailed, "tm_failstore", "tm_failed"},
    {PurchaseSource::TournamentRevive, "tm_revivestore", "tm_revive"},
};

void ReportContents(const Product& product, const char* source) {
    // The label of a starter pack names the whole pack, so its coins get an item name made from
    // the amount, such as "coin_5500". A coin pack's own label already names its coins, and keeps
    // "coin_5750s" of the sale apart from "coin_5750".
    const std::string coinItem = product.starterPackFlag ? FormatString("coin_%d", product.coins) : product.label;
    IwAnalytics::SendResourceGained(source, coinItem.c_str(), "coin", product.coins);
    if (product.powerupsOfEach == 0) return;
    for (const char* powerup : {"bumper", "steelball", "grenade"}) {
        const std::string item = FormatString("%s_x%d", powerup, product.powerupsOfEach);
        IwAnalytics::SendResourceGained(source, item.c_str(), powerup, product.powerupsOfEach);
    }
}

}  // namespace

// 0 for an id that is not in the table, which includes the product that removes the ads.
int CoinsInProduct(std::string_view productId) {
    const Product* product = std::ranges::find(kProducts, productId, &Product::id);
    return product == std::end(kProducts) ? 0 : product->coins;
}

// The result tells the purchase manager what to do with the purchase. Coins and packs are
// consumed, so they can be bought again, while the removal of ads is acknowledged and stays owned.
int PlayerProfile::ProvideContent(const char* productId, IAPManager::PurchaseDetails* /*details*/) {
    PlayerProfile& profile = gPlayerProfile;
    // A string_view must not be built from a null pointer, so a null id becomes an empty one.
    const std::string_view id = productId ? productId : "";
    profile.CompleteTutorial(TUT_REWARDED_ADS_KNOWN);

    if (id == kProductRemoveAds) {
        // With the ads already off there is nothing to deliver, so a repeated call changes no ad
        // setting and shows no second confirmation.
        if (!profile.purchases.adsEnabled) return IAPManager::kLeavePurchase;
        profile.DisableAds();
        profile.Save();
        ShowPurchaseConfirmation(id);
        return IAPManager::kAcknowledgePurchase;
    }

    profile.SetExtraData(ExtraSlot::MapVisitDays, 0);
    profile.SetExtraData(ExtraSlot::SecondsSincePurchase, 0);
    const Product* product = std::ranges::find(kProducts, id, &Product::id);
    if (product == std::end(kProducts)) return IAPManager::kLeavePurchase;
    // Deliver saves the profile before the purchase is reported and consumed, so the goods are
    // written down first.
    profile.Deliver(*product);
    profile.ReportPurchase(*product);
    ShowPurchaseConfirmation(id);
    return IAPManager::kConsumePurchase;
}

void PlayerProfile::Deliver(const Product& product) {
    // Starter packs set their flag and leave both sale schedules alone. Coin packs, the sale pack
    // among them, restart both.
    if (product.starterPackFlag) {
        SetExtraData(*product.starterPackFlag, 1);
    } else {
        const bool salePack = product.id == kProductSalePack;
        SuperSaleBoughtSomething(salePack);  // It asks whether the sale pack was bought before this.
        ReviveSuperSaleBoughtSomething();
        // Has to follow SuperSaleBoughtSomething. Otherwise the first sale pack would look like a
        // repeated one there and get the shorter count of failed levels.
        purchases.salePackBought |= salePack;
    }
    IncTokens(product.coins);
    Increase(purchases.coinsBought, product.countsAsCoinsBought);
    IncBumpers(product.powerupsOfEach);
    IncSteelBalls(product.powerupsOfEach);
    IncGrenades(product.powerupsOfEach);
    Save();

    // The log takes the coins really given, so the gold starter pack adds 5000 here but 1000 to
    // coinsBought above.
    Increase(log_.pcoin, product.coins);
    Increase(log_.coinp);
    SaveLog();
}

void PlayerProfile::ReportPurchase(const Product& product) const {
    const SourceLabels* labels = std::ranges::find(kSources, purchases.source, &SourceLabels::source);
    if (labels == std::end(kSources)) return;
    ReportContents(product, labels->resourceEvent);
    // level_ counts from 0 and a LevelNumber from 1, hence the added 1.
    const LevelNumber level =
        labels->duringLevel ? LevelNumber{world_, level_ + 1} : LevelNumber{LastLoggedWorld(), LastLoggedLevel()};
    FirebaseHelper::SendIAPPurchased(product.label, labels->purchaseReport, level.world, level.number);
}
