#pragma once

class Board;

// In-app purchases. Each result goes to the content provider, which delivers it, and then to the listening screen.
class IAPManager {
public:
    // The store's texts; they live only during the call that carries them.
    struct PurchaseDetails {
        const char* productId = nullptr;
        const char* token = nullptr;
        const char* receipt = nullptr;
        const char* signature = nullptr;
    };

    // A content provider's answer: what the store is to do with the purchase.
    static constexpr int kLeavePurchase = 0;
    static constexpr int kConsumePurchase = 1;
    static constexpr int kAcknowledgePurchase = 2;
    using ContentProvider = int (*)(const char* productId, PurchaseDetails* details);

    // The one error code after which a purchase may still go through.
    static constexpr int kPurchasePending = 1;

    static constexpr char kProductIds[] =
        "removeads,xlcoinspack,lcoinspack,mcoinspack,scoinspack,xscoinspack,"
        "xscoinspack2,mcoinspacksale,starterpacklarge,starterpack,starterpackgold";

    static void Init(const char* publicKey);
    static void Reset();
    // Purchase results arrive inside this call.
    static void Update();

    static void SetContentProviderCallback(ContentProvider provider);
    static void SetProductListener(Board* board);
    static void RemoveProductListener(Board* board);

    static void LoadProducts(const char* productIds);
    static bool BuyProduct(const char* productId);
    // An unforced restore waits until a forced one has run.
    static void RestoreProducts(bool forced);

    // Each text lasts until the next call of the same function. With no answer the price is "N/A", the title null.
    static const char* GetProductPrice(const char* productId, bool extendedAscii);
    static const char* GetProductTitle(const char* productId, bool extendedAscii);
};
