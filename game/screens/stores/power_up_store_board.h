#pragma once

#include <array>

#include "game/actors/reward_type.h"
#include "game/profile/power_up.h"
#include "game/screens/stores/store_dialog.h"

// Sells the three power-ups for coins; the first visit gives a steel ball away. It closes with
// MSG_POWERUP_STORE_CLOSED, or gives way to the coin store, which brings it back.
class PowerupStoreBoard : public StoreDialog {
public:
    enum class Button { Ok = 1, Coins = 2, Bumper = 3, FlyingBomb = 4, SteelBall = 5 };

    explicit PowerupStoreBoard(PurchaseSource source);

    // A counter shows the new stock only once the power-up has landed on it.
    void GotOrb(RewardType type);

private:
    enum class Exit { Back, ToCoinStore };
    enum class Gift { None, Offered, Flying };

    struct Shelf {
        AlphaButton* button = nullptr;
        int shownStock = 0;
        int bought = 0;
    };

    AlphaButton& ButtonOf(PowerUp powerUp) const { return *shelves_[IndexOf(powerUp)].button; }
    void EnableOpenRows();
    void OfferFreeSteelBall();
    void GiveFreeSteelBall();
    void Buy(PowerUp powerUp);
    void SendOrb(PowerUp powerUp);
    void SendCoins(const AlphaButton& row);
    void SendPurchaseLog() const;

    void OnButton(IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode exit) override;
    void Update(float ticks) override;

    void DrawWares(Graphics* g) override;
    void DrawRow(Graphics* g, PowerUp powerUp) const;
    void DrawPrice(Graphics* g, PowerUp powerUp) const;
    void DrawStock(Graphics* g, PowerUp powerUp) const;

    std::array<Shelf, kPowerUpCount> shelves_;
    Gift gift_ = Gift::None;
    float handPhase_ = 0;
};
