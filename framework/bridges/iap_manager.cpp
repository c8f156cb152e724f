/*
 * Runs purchases between the game and the store on the host. After Init, each Update lets the
 * store deliver its results, which come back into the NVBilling functions below. A bought product
 * goes to the content provider, whose verdict is sent back to the store, and then to the listening
 * screen; a restored one goes to the provider alone, a failure to the screen alone. Everything
 * shares sBilling, so the provider must be set before the first Update that may bring a purchase.
 */
#include "framework/bridges/iap_manager.h"

#include <string>

#include "engine/log.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"

using engine::CallNative;
using engine::NativeText;

namespace {

constexpr std::size_t kMaxPriceLength = 63;
constexpr std::size_t kMaxTitleLength = 127;

struct State {
    bool started = false;
    bool restoredOnce = false;
    IAPManager::ContentProvider provider = nullptr;
    Board* listener = nullptr;
    std::string price;
    std::string title;
} sBilling;

// The buffer owns the text, so the pointer holds until the same buffer is written again. Price and
// title have one each, so reading one leaves the other intact.
const char* Keep(std::string& buffer, const std::string& text, bool extendedAscii) {
    buffer = extendedAscii ? UTF8ToExtendedASCII(text) : text;
    return buffer.c_str();
}

// The stored pointer does not keep the screen alive, so it is checked before each use.
bool ListenerExists() { return sBilling.listener && Board::BoardExists(sBilling.listener); }

void DeliverPurchase(IAPManager::PurchaseDetails details) {
    if (!sBilling.provider) return;
    // The provider gets the address of this local copy and must not keep it. A verdict other than
    // the two below, such as kLeavePurchase, sends the store nothing.
    const int verdict = sBilling.provider(details.productId, &details);
    if (verdict == IAPManager::kConsumePurchase) {
        CallNative(NVBilling::kConsumeProduct, {NativeText(details.token)});
    } else if (verdict == IAPManager::kAcknowledgePurchase) {
        CallNative(NVBilling::kAcknowledgePurchase, {NativeText(details.token)});
    }
}

}  // namespace

void IAPManager::Init(const char* publicKey) {
    if (sBilling.started) return;
    sBilling.started = true;
    CallNative(NVBilling::kInit, {NativeText(publicKey)});
}

// Also clears started, so Update does nothing until Init runs again.
void IAPManager::Reset() { sBilling = {}; }

void IAPManager::Update() {
    if (sBilling.started) CallNative(NVBilling::kProcessMessages);
}

void IAPManager::SetContentProviderCallback(ContentProvider provider) { sBilling.provider = provider; }

void IAPManager::SetProductListener(Board* board) { sBilling.listener = board; }

void IAPManager::RemoveProductListener(Board* board) {
    // If screen B has registered after screen A, a late removal of A leaves B in place.
    if (sBilling.listener == board) sBilling.listener = nullptr;
}

void IAPManager::LoadProducts(const char* productIds) {
    CallNative(NVBilling::kLoadProducts, {NativeText(productIds)});
}

bool IAPManager::BuyProduct(const char* productId) {
    return engine::CallNativeBool(NVBilling::kBuyProduct, {NativeText(productId)});
}

void IAPManager::RestoreProducts(bool forced) {
    if (!forced && !sBilling.restoredOnce) return;
    sBilling.restoredOnce = true;
    CallNative(NVBilling::kRestoreProducts);
}

const char* IAPManager::GetProductPrice(const char* productId, bool extendedAscii) {
    const auto price = engine::CallNativeText(NVBilling::kProductPrice, {NativeText(productId)});
    // An empty price also becomes "N/A", whereas an empty title is returned as it is.
    if (!price || price->empty()) return "N/A";
    return Keep(sBilling.price, price->substr(0, kMaxPriceLength), extendedAscii);
}

const char* IAPManager::GetProductTitle(const char* productId, bool extendedAscii) {
    const auto title = engine::CallNativeText(NVBilling::kProductTitle, {NativeText(productId)});
    if (!title) return nullptr;
    return Keep(sBilling.title, title->substr(0, kMaxTitleLength), extendedAscii);
}

void NVBilling::nvbillingProductPurchaseSuccess(const char* productId, const char* token, const char* receipt,
                                                const char* signature) {
    if (!productId) return;
    // Delivery comes first, so that the listening screen shows the new coins.
    DeliverPurchase({productId, token, receipt, signature});
    // Looked up only now, since the provider has just run and may have changed the listener.
    if (ListenerExists()) sBilling.listener->ProductPurchased(productId);
}

void NVBilling::nvbillingProductPurchaseRestored(const char* productId, const char* token, const char* receipt,
                                                 const char* signature) {
    if (!productId) return;
    engine::Trace("NVBILLING nvbillingProductPurchaseRestored: {}", productId);
    DeliverPurchase({productId, token, receipt, signature});
}

void NVBilling::nvbillingProductPurchaseFailure(const char* productId, int errorCode) {
    engine::Trace("NVBILLING nvbillingProductPurchaseFailure");
    if (!sBilling.listener) return;
    engine::Trace("NVBILLING sku = {}, errorCode = {}", productId ? productId : "null", errorCode);
    if (ListenerExists()) sBilling.listener->ProductPurchaseFailed(productId ? productId : "", errorCode);
    if (productId) engine::Trace("NVBILLING releasing chars");
}
