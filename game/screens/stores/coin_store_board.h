#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/stores/store_dialog.h"

class WobbleButton;
struct CoinDeal;
struct StarterDeal;

// Sells coins for money, and gives a few for watching a video. The profile delivers what is bought: the store only
// shows it arriving. It closes with MSG_COIN_STORE_CLOSED, or gives way to the power-up store that led to it.
class CoinStoreBoard : public StoreDialog {
public:
    enum class Button {
        Ok = 1,
        Video = 2,
        Coins25000 = 3,
        Coins12000 = 4,
        Coins5750 = 5,
        Coins3300 = 6,
        Coins1000 = 7,
        Coins2150 = 8,
        StarterPack = 11,
        GoldStarterPack = 12,
    };

    explicit CoinStoreBoard(PurchaseSource source, bool returnToPowerupStore = false);
    ~CoinStoreBoard() override;

    static bool IsShowing() { return sLiveStores > 0; }
    static std::optional<Countdown> TimeUntilNextVideo() { return RewardedVideo::CoolDown(); }

    void Popped(IntCode message) override;
    void ProductPurchased(std::string_view productId) override;
    void ProductPurchaseFailed(std::string_view productId, int error) override;

private:
    template <typename Deal>
    struct Shelf {
        const Deal* deal;
        AlphaButton* button;
        std::string price;
    };
    using Row = Shelf<CoinDeal>;

    void AddRow(const char* productId);
    void AddStarterPack();
    // The starter pack lies over the three largest packs.
    void ShowStarterPack(bool shown);

    void OnButton(IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode) override;
    void Update(float ticks) override;

    void Buy(const char* productId, const char* reportName);
    void CloseWaitBoard();
    void CelebrateCoins(const CoinDeal& deal);
    void AddCoinEffect(Point from);

    void DrawWares(Graphics* g) override;
    void DrawRow(Graphics* g, const Row& row) const;
    void DrawStarterPack(Graphics* g) const;
    void DrawVideoTimer(Graphics* g, const Countdown& wait) const;

    static inline int sLiveStores = 0;

    bool returnToPowerupStore_;
    bool dialogBelowHasVideoButton_ = RewardedVideo::dialogHasButton;
    RewardedVideo video_;
    WobbleButton* videoButton_ = nullptr;
    std::vector<Row> rows_;  // From the top.
    std::optional<Shelf<StarterDeal>> starterPack_;
    bool waiting_ = false;  // A WaitBoard of ours is up.
};
