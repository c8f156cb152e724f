/*
 * Plays the part of a billing service whose purchases are recorded in owned_. Results do not reach
 * the game from within Buy or the dialog: they wait in messages_ until the game calls
 * kProcessMessages. A confirmed purchase goes from Buy through the dialog to Settle, and from
 * there to Grant, either directly or by way of pending_ and ApprovePendingPurchases.
 */
#include "desktop/stand_ins/store.h"

#include <algorithm>

#include "desktop/stand_ins/dialogs/purchase_dialog.h"
#include "engine/settings.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/bridges/iap_manager.h"
#include "game/profile/products.h"

namespace desktop {
namespace {

constexpr int kPurchaseCancelled = 2;
constexpr int kAlreadyOwned = 3;

struct Listing {
    std::string_view productId;
    const char* title;
    const char* price;
};

constexpr Listing kListings[] = {
    {kProductRemoveAds, "Remove Ads", "$2.99"},
    {kProductCoins1000, "1,000 Coins", "$0.99"},
    {kProductCoins2150, "2,150 Coins", "$1.99"},
    {kProductCoins3300, "3,300 Coins", "$2.99"},
    {kProductCoins5750, "5,750 Coins", "$4.99"},
    {kProductCoins12000, "12,000 Coins", "$9.99"},
    {kProductCoins25000, "25,000 Coins", "$19.99"},
    {kProductSalePack, "5,750 Coins on Sale", "$2.99"},
    {kProductStarterPack, "Starter Pack", "$1.99"},
    {kProductLargeStarterPack, "Large Starter Pack", "$4.99"},
    {kProductGoldStarterPack, "Gold Starter Pack", "$1.99"},
};

const Listing* FindListing(std::string_view productId) {
    // Without a store no product is found, which makes Buy return false and Restore report
    // nothing.
    if (engine::settings().store == engine::StoreMode::None) return nullptr;
    const auto listing = std::ranges::find(kListings, productId, &Listing::productId);
    return listing == std::end(kListings) ? nullptr : listing;
}

// The pointer to member picks the title or the price, so both methods share one lookup. An unknown
// product passes null on to NativeText.
engine::NativeValue Describe(std::string_view productId, const char* Listing::*field) {
    const Listing* listing = FindListing(productId);
    return engine::NativeText(listing ? listing->*field : nullptr);
}

// A product is owned at most once, so its id is enough to tell purchases apart.
constexpr std::string_view kTokenPrefix = "sandbox:";
std::string TokenFor(std::string_view productId) { return std::string(kTokenPrefix).append(productId); }

}  // namespace

using namespace NVBilling;

Store::Store(DesktopApp& app) : StandIn(app) {
    BindConstant(kInit);
    BindConstant(kLoadProducts);
    BindConstant(kAcknowledgePurchase);
    Bind(kProductTitle, [](Arguments arguments) { return Describe(arguments.Text(0), &Listing::title); });
    Bind(kProductPrice, [](Arguments arguments) { return Describe(arguments.Text(0), &Listing::price); });
    Bind(kBuyProduct, [this](Arguments arguments) { return Buy(arguments.Text(0)); });
    Bind(kConsumeProduct, [this](Arguments arguments) { Consume(arguments.Text(0)); });
    // Queued like the results of a purchase, so what is owned is looked up when the message runs,
    // not when the game asks.
    Bind(kRestoreProducts, [this](Arguments) { messages_.push_back([this] { Restore(); }); });
    Bind(kProcessMessages, [this](Arguments) { DeliverMessages(); });
}

void Store::ApprovePendingPurchases() {
    // The exchange empties pending_ at once, so a second approval does not queue the same
    // purchases again.
    for (const std::string& productId : std::exchange(pending_, {})) {
        messages_.push_back([this, productId] { Grant(productId); });
    }
}

// The result tells whether an answer will follow, not whether the purchase succeeded: an owned
// product returns true and then fails through a message.
bool Store::Buy(const std::string& productId) {
    const Listing* listing = FindListing(productId);
    if (!listing) return false;
    if (owned_.All().contains(productId)) {
        // The id is captured by value, because the caller's string is a temporary that is gone
        // when the message runs.
        messages_.push_back([productId] { nvbillingProductPurchaseFailure(productId.c_str(), kAlreadyOwned); });
        return true;
    }
    app_.ShowModal(std::make_unique<PurchaseDialog>(listing->title, listing->price, [this, productId](bool confirmed) {
        messages_.push_back([this, productId, confirmed] { Settle(productId, confirmed); });
    }));
    return true;
}

// Ends in one of three ways: cancelled, granted or held back as pending.
void Store::Settle(const std::string& productId, bool confirmed) {
    if (!confirmed) return nvbillingProductPurchaseFailure(productId.c_str(), kPurchaseCancelled);
    // The exchange clears holdNext_, so it holds back one purchase. A cancelled one has returned
    // above and leaves it set.
    if (!std::exchange(holdNext_, false)) return Grant(productId);
    pending_.push_back(productId);
    // Pending is reported through the failure callback with a code of its own; success follows
    // once the purchase is approved.
    nvbillingProductPurchaseFailure(productId.c_str(), IAPManager::kPurchasePending);
}

// Noted and reported in one go, so that a restore cannot come between and deliver it a second time.
void Store::Grant(const std::string& productId) {
    owned_.Set(productId, 1);
    nvbillingProductPurchaseSuccess(productId.c_str(), TokenFor(productId).c_str(), "", "");
}

void Store::Restore() {
    for (const Listing& listing : kListings) {
        const std::string productId(listing.productId);
        // Goes by the listings, so an entry in owned_ for a product no longer listed is passed
        // over.
        if (!FindListing(productId) || !owned_.All().contains(productId)) continue;
        nvbillingProductPurchaseRestored(productId.c_str(), TokenFor(productId).c_str(), "", "");
    }
}

void Store::Consume(const std::string& token) {
    // Cuts the prefix off to get the id back, and ignores a token without it. With the entry gone,
    // Buy offers the product again.
    if (token.starts_with(kTokenPrefix)) owned_.Erase(token.substr(kTokenPrefix.size()));
}

// What a message causes in turn waits for the next pump.
void Store::DeliverMessages() {
    // The loop runs over the list taken out, so a message may add to messages_ without disturbing
    // it.
    for (const auto& message : std::exchange(messages_, {})) message();
}

}  // namespace desktop
