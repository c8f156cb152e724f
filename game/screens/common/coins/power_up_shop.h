#pragma once

#include <array>
#include <functional>
#include <optional>

#include "framework/particles/particle_manager.h"
#include "framework/widgets/alpha_button_manager.h"
#include "game/actors/reward_type.h"
#include "game/profile/power_up.h"
#include "game/profile/products.h"
#include "game/screens/common/coins/coin_counter.h"

class WobbleButton;

// The counter at which a screen sells single power-ups before an attempt: three buttons, the player's coins, and
// the stock as badges round the button that starts the attempt. It draws its own buttons.
class PowerUpShop {
public:
    struct Button {
        IntCode id;
        PCImage** image;
        IntPoint position;
    };

    struct Offer {
        Button button;
        Point orbStart;  // These two are measured from the button's top left corner,
        Point coinTarget;
        Point orbEnd;  // this one from the centre of the start button,
        const PCImage* badge;
        Point badgeOffset;  // this one from its top left corner,
        Point countOffset;  // and this one from the badge's.
    };

    struct Design {
        std::array<Offer, kPowerUpCount> offers;  // In the order of PowerUp.
        Button coins;                             // Its x follows the width of the total.
        const PCImage* notAvailable;
        ImageFont* countFont;
    };

    // What the analytics services are told about a purchase.
    struct Report {
        const char* place;             // "start"
        const char* transactionPlace;  // "START"
        LevelNumber level;
        LevelNumber loggedLevel;            // For FirebaseHelper,
        const char* loggedPlace = nullptr;  // as is this, where it differs from `place`.
    };

    PowerUpShop(AlphaButtonManager& buttons, const Design& design);
    PowerUpShop(const PowerUpShop&) = delete;

    // Without a start button there are no badges and no orbs.
    void SetStartButton(const WobbleButton* button) { startButton_ = button; }

    // These four also serve the power-up store. Pay is false, and nothing happens, when the coins do not suffice.
    static bool Pay(PowerUp powerUp);
    static void ReportPurchase(PowerUp powerUp, const Report& report);
    static void LogPurchases(PurchaseSource source, int bumpers, int flyingBombs, int steelBalls);
    static RewardType OrbOf(PowerUp powerUp);

    static bool Sells(PowerUp powerUp);
    AlphaButton& ButtonOf(PowerUp powerUp) const { return *shelves_[IndexOf(powerUp)].button; }
    std::optional<PowerUp> SoldBy(IntCode button) const;

    // False, and nothing happens, when the coins do not suffice.
    bool Buy(PowerUp powerUp, const Report& report);
    // A badge shows the new stock only once its orb has landed.
    void SendOrb(PowerUp powerUp);
    // For what the player got elsewhere, such as in a starter pack.
    void SendOrbsForNewStock();
    void GotOrb(RewardType type);
    int ShownStock(PowerUp powerUp) const { return shelves_[IndexOf(powerUp)].shownStock; }
    void SendPurchaseLog(PurchaseSource source) const;

    void UpdateCoins(float ticks);
    void UpdateFlights(float ticks) { flights_.update(ticks); }
    void SlideBadgesIn(float ticks) { badgeSlide_ += 0.02f * ticks; }

    void DrawBadges(Graphics* g) const;  // Goes under the start button.
    void DrawButtons(Graphics* g) const;
    void DrawCoins(Graphics* g) const;
    void DrawFlights(Graphics* g) { flights_.draw(g); }

    std::function<void(PowerUp)> onOrbLanded;

private:
    struct Shelf {
        AlphaButton* button = nullptr;
        int shownStock = 0;
        int bought = 0;
    };

    void SendCoins(PowerUp powerUp);
    void PlaceCoinButton();

    Design design_;
    std::array<Shelf, kPowerUpCount> shelves_;
    AlphaButton* coinButton_ = nullptr;
    const WobbleButton* startButton_ = nullptr;
    CoinCounter coins_;
    float badgeSlide_ = 0;
    ParticleManager flights_;
};

// The order in which the shop shows them, from the left.
inline constexpr PowerUp kShopOrder[] = {PowerUp::SteelBall, PowerUp::Bumper, PowerUp::FlyingBomb};
