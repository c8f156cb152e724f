/*
 * Opens the stores and their dialogs for players with different histories. Each player function
 * changes the global profile, and the richer ones build on the simpler: Patron calls
 * StarterPackOwner, which calls Regular. Visit turns a player and a screen into a scene, and the
 * two Show functions run such a scene and then go on to tap in it.
 */
#include "game/profile/player_profile.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/power_up_store_board.h"
#include "game/screens/stores/reward_dialog.h"
#include "game/screens/stores/starter_pack_dialog.h"
#include "game/screens/stores/super_sale_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace autoplay {
namespace {

// Leaves the profile just as LoadGame has set it up.
void Newcomer() {}

void Regular() {
    WinUpTo({kMysticalJungle, 8});
    SkipTutorials();
    gPlayerProfile.IncTokens(12345);
    gPlayerProfile.IncBumpers(3);
    gPlayerProfile.IncSteelBalls(12);
}

void StarterPackOwner() {
    Regular();
    gPlayerProfile.SetExtraData(ExtraSlot::StarterPackBought, 1);
    gPlayerProfile.SetNextVideoTime(Board::GetGlobalTimeMS() + 9 * 60 * 1000);
}

void Patron() {
    StarterPackOwner();
    gPlayerProfile.purchases.salePackBought = true;
    gPlayerProfile.DisableAds();
    // Replaces the nine minutes that StarterPackOwner has set. The product is 39,600,000 ms, which
    // still fits a 32-bit int.
    gPlayerProfile.SetNextVideoTime(Board::GetGlobalTimeMS() + 11 * 60 * 60 * 1000);
}

// A scene in which that kind of player has opened a Screen.
template <typename Screen, typename... Args>
std::function<void(Driver&)> Visit(void (*player)(), Args... args) {
    // The player and the arguments are copied into the closure, as the scene runs after Visit has
    // returned.
    return [=](Driver& driver) {
        LoadGame(driver);
        driver.Step(kFramesPerSecond);
        // The profile must change after the game has loaded and before the screen is built, so
        // that the screen is constructed for this player.
        player();
        Board::Push<Screen>(args...);
        WaitFor<Screen>(driver);
        driver.Step(kFramesPerSecond);
    };
}

void ShowConfirmation(Driver& driver) {
    // Visit only returns a scene; the second pair of parentheses runs it at once and leaves the
    // store open for the tap.
    Visit<CoinStoreBoard>(Patron, PurchaseSource::LevelStart)(driver);
    TapButton(driver, CoinStoreBoard::Button::Coins3300);
    driver.RunUntil([] { return ShownDialog().has_value(); });
    AcceptDialog(driver);
    driver.Step(kFramesPerSecond);
}

void ShowPowerUpBought(Driver& driver) {
    Visit<PowerupStoreBoard>(Regular, PurchaseSource::InGame)(driver);
    TapButton(driver, PowerupStoreBoard::Button::Bumper);
    driver.Step(20);
}

// The four coin store scenes differ in nothing but the player.
const SceneList kScenes{
    {"store-coins-gold-pack", Visit<CoinStoreBoard>(Newcomer, PurchaseSource::LevelStart)},
    {"store-coins-starter-pack", Visit<CoinStoreBoard>(Regular, PurchaseSource::LevelStart)},
    {"store-coins-sale", Visit<CoinStoreBoard>(StarterPackOwner, PurchaseSource::LevelStart)},
    {"store-coins-plain", Visit<CoinStoreBoard>(Patron, PurchaseSource::LevelStart)},
    {"store-confirmation", ShowConfirmation},
    {"store-power-ups-first-visit", Visit<PowerupStoreBoard>(Newcomer, PurchaseSource::InGame)},
    {"store-power-ups-bought", ShowPowerUpBought},
    {"store-gift", Visit<RewardDialog>(Regular, RewardDialog::Type::Coins100)},
    {"store-starter-pack", Visit<StarterPackDialog>(Regular)},
    {"store-super-sale", Visit<SuperSaleDialog>(Regular, false)},
    {"store-super-sale-limited", Visit<SuperSaleDialog>(Patron, true)},
};

}  // namespace
}  // namespace autoplay
