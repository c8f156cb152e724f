/*
 * Sells power-ups for coins and animates the exchange. The shelves, indexed by PowerUp, hold the
 * button, the stock on display and the number bought here, while kRows holds the fixed look of
 * each. A purchase goes from OnButton to Buy, which pays, reports, and sends an orb to the counter
 * and coins to the price; GotOrb then refreshes the number shown. If the coins can't be paid, the
 * board closes towards the coin store. The gift of a steel ball runs through the states of gift_,
 * from Offered through Flying to None, and holds back the back key meanwhile.
 */
#include "game/screens/stores/power_up_store_board.h"

#include <algorithm>

#include "framework/bridges/analytics.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/strings.h"
#include "framework/widgets/wobble_button.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/coins/coin_flight.h"
#include "game/screens/common/coins/power_up_shop.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/stores/coin_store_board.h"

namespace {

using Button = PowerupStoreBoard::Button;

// How the store shows a power-up.
struct Row {
    Button button;
    const char* element;  // These three are in the layout.
    const char* icon;
    const char* counter;
    const char* name;
    // Null if the name fits on one line.
    const char* secondLine;
    std::optional<float> orbSwerve;  // Sideways from the middle of its way. Without one the orb first drops straight.
    float orbDip;                    // The height of its curve's handle, as a share of the sum of the two ends'.
};

// In the order of PowerUp.
constexpr Row kRows[kPowerUpCount] = {
    {Button::Bumper, "bumpers", "bumpers_icon", "ply_bumpers", "Bumper", nullptr, 200, 0.5f},
    {Button::FlyingBomb, "grenades", "grenades_icon", "ply_grenades", "Flying", "Bomb", {}, 0.75f},
    {Button::SteelBall, "steel_balls", "steel_balls_icon", "ply_steel_balls", "Steel", "Ball", {}, 0.5f},
};

// How the analytics services name the places whose purchases they are told of.
struct Place {
    PurchaseSource source;
    const char* name;
    const char* loggedName;
    const char* transactionName;
    bool duringLevel;  // Else the level played last is logged.
};

// A purchase from a source that is not listed here is not reported by ReportPurchase.
constexpr Place kPlaces[] = {
    {PurchaseSource::InGame, "gamestore", "game", "GAME", true},
    {PurchaseSource::LevelFailed, "failstore", "failed", "FAIL", false},
    {PurchaseSource::TournamentInGame, "tm_gamestore", "tm_game", "TM GAME", true},
    {PurchaseSource::TournamentLevelFailed, "tm_failstore", "tm_failed", "TM FAIL", false},
};

// Indexes directly, so kRows has to keep the order of PowerUp.
const Row& RowOf(PowerUp powerUp) { return kRows[IndexOf(powerUp)]; }

// The steel ball needs no introduction, so the free one can be offered to a player who has met
// none of the others.
bool IsOpen(PowerUp powerUp) { return powerUp == PowerUp::SteelBall || PowerUpIntroduced(powerUp); }

// Both level numbers are prepared, and the place decides which one is logged. The current level is
// raised by one, so a Level() of 4 is reported as 5; the last logged level is passed on as it is.
void ReportPurchase(PowerUp powerUp, PurchaseSource source) {
    const Place* place = std::ranges::find(kPlaces, source, &Place::source);
    if (place == std::end(kPlaces)) return;
    const LevelNumber current{gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1};
    const LevelNumber last{gPlayerProfile.LastLoggedWorld(), gPlayerProfile.LastLoggedLevel()};
    PowerUpShop::ReportPurchase(powerUp, {place->name, place->transactionName, current,
                                          place->duringLevel ? current : last, place->loggedName});
}

}  // namespace

// The shelves must be filled before the rows are enabled, because ButtonOf follows their pointers.
// The gift comes last, as it disables the buttons that EnableOpenRows has just enabled.
PowerupStoreBoard::PowerupStoreBoard(PurchaseSource source)
    : StoreDialog("graphics/power_up_store.bin", "powerup_store", source) {
    gPlayerProfile.purchases.source = source;
    AddDecoration("bubbles");
    AddDecoration("logo");
    buttons_.add<WobbleButton>(Button::Coins, layout_.Element("coins_button"));
    buttons_.add<WobbleButton>(Button::Ok, layout_.Element("ok_button"));
    for (const PowerUp powerUp : kPowerUps) {
        const Row& row = RowOf(powerUp);
        shelves_[IndexOf(powerUp)] = {&AddRowButton(row.button, row.element), PowerUpStock(powerUp)};
    }
    EnableOpenRows();
    if (!gPlayerProfile.TutorialCompleted(TUT_FREE_STEEL_BALL)) OfferFreeSteelBall();
}

void PowerupStoreBoard::EnableOpenRows() {
    for (const PowerUp powerUp : kPowerUps) ButtonOf(powerUp).setDisabled(!IsOpen(powerUp));
}

void PowerupStoreBoard::OfferFreeSteelBall() {
    gift_ = Gift::Offered;
    buttons_.DisableAll();
    ButtonOf(PowerUp::SteelBall).setDisabled(false);
    // Marked as done when the offer is made, so the next visit opens as a normal store.
    gPlayerProfile.CompleteTutorial(TUT_FREE_STEEL_BALL);
}

// The ball is granted and saved before its orb sets off, so owning it does not depend on the
// animation.
void PowerupStoreBoard::GiveFreeSteelBall() {
    gift_ = Gift::Flying;
    GrantPowerUp(PowerUp::SteelBall, 1);
    gPlayerProfile.Save();
    buttons_.EnableAll();
    // EnableAll has also enabled the power-ups that are still locked, and this disables them
    // again.
    EnableOpenRows();
    SendOrb(PowerUp::SteelBall);
}

void PowerupStoreBoard::OnButton(IntCode button) {
    if (gift_ == Gift::Offered) return GiveFreeSteelBall();  // No other button is enabled.
    if (button == Button::Ok) return Close(Exit::Back);
    if (button == Button::Coins) {
        IwAnalytics::SendEvent("button:coins");
        return Close(Exit::ToCoinStore);
    }
    for (const PowerUp powerUp : kPowerUps) {
        if (button == RowOf(powerUp).button) Buy(powerUp);
    }
}

// The shelf's count goes up at once, for the log, but the stock on display waits for the orb to
// land. When Pay refuses, nothing is counted or sent flying.
void PowerupStoreBoard::Buy(PowerUp powerUp) {
    if (!PowerUpShop::Pay(powerUp)) {
        IwAnalytics::SendEvent(FormatString("button:%scoins", GetPowerUpInfo(powerUp).reportId).c_str());
        return Close(Exit::ToCoinStore);
    }
    ++shelves_[IndexOf(powerUp)].bought;
    ReportPurchase(powerUp, source_);
    SendOrb(powerUp);
    SendCoins(ButtonOf(powerUp));
}

void PowerupStoreBoard::SendOrb(PowerUp powerUp) {
    const Row& row = RowOf(powerUp);
    const Point from = PointOn(row.icon, {0.5f, 0.3f});
    const Point to = PointOn(row.counter, {0.5f, 0.5f});
    // The handle's height is a share of the sum of both ends: from y 200 to y 600 a dip of 0.5
    // gives 400, the middle, and 0.75 gives 600, level with the counter. With a swerve of 200,
    // ends at x 100 and 500 put it at 300 + 200 = 500; without one it keeps the start's x.
    const Point control{row.orbSwerve ? (from.x + to.x) / 2 + *row.orbSwerve : from.x, (from.y + to.y) * row.orbDip};
    auto& orb = flights_.add<TokenParticle>(&flights_, PowerUpShop::OrbOf(powerUp), from, to, control);
    orb.SetSpeed(0.015f);
    orb.SetDialogBoard(this);
}

// The coins fly from the coin counter to the price on the row, spreading around both the target
// and the handle. Should the coin picture be absent, they start from the counter's top edge.
void PowerupStoreBoard::SendCoins(const AlphaButton& row) {
    const PCImage* coin = layout_.Piece("power_up_coins_cost");
    const Point from{mWidth / 2.0f, layout_.Position("ply_coins").y + (coin ? coin->GetHeight() / 2.0f : 0)};
    const Point price{row.x() + 0.685f * row.width(), row.y() + 0.56f * row.height()};
    for (int i = 0; i < kCoinsPerFlight; ++i) {
        const Point to = Scattered(price, 8);
        // Most of the way across but little of the way down: from (320, 40) to (450, 400) the
        // handle is at (417.5, 130) before scattering.
        const Point control = Scattered({0.25f * from.x + 0.75f * to.x, 0.75f * from.y + 0.25f * to.y}, 64);
        AddFlyingCoin(flights_, i, from, to, control).SetPowerupStoreBoard(this);
    }
}

// Reads the stock afresh instead of adding one, so with two orbs of a kind in the air the counter
// shows whatever the stock is when the first lands.
void PowerupStoreBoard::GotOrb(RewardType type) {
    for (const PowerUp powerUp : kPowerUps) {
        if (PowerUpShop::OrbOf(powerUp) == type) shelves_[IndexOf(powerUp)].shownStock = PowerUpStock(powerUp);
    }
    // Praise is due for the gift alone; a steel ball bought later lands with gift_ at None and
    // ends here.
    if (type != RewardType::SteelOrb || gift_ != Gift::Flying) return;
    gift_ = Gift::None;
    PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "Steel Ball",
                "Great! I recommend using the power-ups to get through obstacles and defeat bosses.")
        .SetOKMessage(MSG_CLOSED);
}

void PowerupStoreBoard::OnBack() {
    if (gift_ == Gift::None) Close(Exit::Back);
}

void PowerupStoreBoard::OnClosed(IntCode exit) {
    if (exit == Exit::ToCoinStore) {
        SetBoard<CoinStoreBoard>(source_, /*returnToPowerupStore=*/true);
    } else {
        SendPurchaseLog();
        PopBoard(MSG_POWERUP_STORE_CLOSED);
    }
}

void PowerupStoreBoard::SendPurchaseLog() const {
    // The names follow the order of PowerUp, by which the shelves are indexed.
    const auto& [bumpers, flyingBombs, steelBalls] = shelves_;
    PowerUpShop::LogPurchases(source_, bumpers.bought, flyingBombs.bought, steelBalls.bought);
}

void PowerupStoreBoard::Update(float ticks) {
    StoreDialog::Update(ticks);
    handPhase_ = AdvancePhase(handPhase_, 0.05f * ticks);
}

void PowerupStoreBoard::DrawWares(Graphics* g) {
    for (const PowerUp powerUp : kPowerUps) {
        DrawRow(g, powerUp);
        DrawStock(g, powerUp);
    }
    if (gift_ != Gift::Offered) return;
    // Drawn after the rows and counters, so that the hand lies over them.
    DrawPointingHand(g, PointOn(RowOf(PowerUp::SteelBall).element, {0.76f, 0.7f}), handPhase_);
}

void PowerupStoreBoard::DrawRow(Graphics* g, PowerUp powerUp) const {
    const Row& row = RowOf(powerUp);
    const AlphaButton& button = ButtonOf(powerUp);
    DrawOnRow(g, row.icon, button);
    g->SetFont(FONT__OINGO_24);
    DrawPrice(g, powerUp);
    const int nameX = Sinking(button).x + mWidth / 2 - 16;
    // A single line sits at 72; two lines sit 13 above and 13 below that, at 59 and 85.
    g->WriteString(row.name, nameX, button.drawY() + (row.secondLine ? 59 : 72), Align::Center);
    if (row.secondLine) g->WriteString(row.secondLine, nameX, button.drawY() + 85, Align::Center);
}

// A locked power-up shows the lock and the offered gift shows "Free!"; otherwise the price is
// drawn. Relies on DrawRow having set the same font that the width is measured with.
void PowerupStoreBoard::DrawPrice(Graphics* g, PowerUp powerUp) const {
    const int x = ButtonOf(powerUp).drawX();
    const int y = ButtonOf(powerUp).drawY();
    if (!IsOpen(powerUp)) return g->DrawImageCentered(layout_.Piece("power_up_locked"), x + 344, y + 85);
    if (powerUp == PowerUp::SteelBall && gift_ == Gift::Offered) {
        return g->WriteString("Free!", x + 344, y + 78, Align::Center);
    }
    const PCImage* coin = layout_.Piece("power_up_coins_cost");
    const std::string price = std::to_string(GetPowerUpInfo(powerUp).price);
    const int indent = coin ? coin->GetWidth() - 4 : 0;
    // Centres coin and number together on x + 340. A coin 34 wide and a number 60 wide give an
    // indent of 30, so the coin starts at x + 295 and the number at x + 325, overlapping the
    // coin's edge by 4.
    const int left = x + 340 - (indent + FONT__OINGO_24->StringWidth(price)) / 2;
    g->DrawImage(coin, left, y + 62);
    g->WriteString(price, left + indent, y + 78);
}

// Shows the shelf's own number, which trails the profile's while an orb is in flight.
void PowerupStoreBoard::DrawStock(Graphics* g, PowerUp powerUp) const {
    const LayoutElement& counter = layout_.Element(RowOf(powerUp).counter);
    g->DrawImage(counter.Image(), counter.x, counter.y);
    g->SetFont(FONT__OINGO_32);
    g->WriteString(std::to_string(shelves_[IndexOf(powerUp)].shownStock), counter.x + 102, counter.y + 26);
}
