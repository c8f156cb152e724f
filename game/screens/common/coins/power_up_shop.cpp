/*
 * Sells single power-ups: a purchase takes the price, grants the item, reports it, and sends an
 * orb to the start button and coins to the button that was pressed. The stock in the profile rises
 * at once, while the badge keeps a number of its own that catches up in GotOrb when the orb lands.
 * The wares, offers and shelves are indexed by IndexOf; kShopOrder merely sets the order in which
 * loops visit them.
 */
#include "game/screens/common/coins/power_up_shop.h"

#include "framework/bridges/analytics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/coins/coin_flight.h"

namespace {

// What is the same about a power-up in every shop.
struct Ware {
    RewardType orb;
    const char* firebaseName;
    void (PlayerProfile::*logPurchase)();
    IntPoint notAvailableOffset;
    std::optional<float> orbSwerve;  // Sideways from the middle of its way. Without one the orb first drops straight.
    float badgeDelay;                // In slides.
    Point badgeComesFrom;
    float countDegrees;
};

// Rows are picked with IndexOf, so they must stand in the order of PowerUp. The badges start 40
// from their places, straight or slantwise: 28.28 on both axes is 40 along the diagonal.
constexpr Ware kWares[kPowerUpCount] = {
    {RewardType::BumperOrb, "bumper", &PlayerProfile::LogBumperPurchased, {36, 31}, -160, 0.25f, {0, 40}, -17},
    {RewardType::GrenadeOrb,
     "grenade",
     &PlayerProfile::LogGrenadePurchased,
     {40, 33},
     160,
     0.5f,
     {-28.28f, 28.28f},
     -60},
    {RewardType::SteelOrb, "steel", &PlayerProfile::LogSteelBallPurchased, {36, 31}, {}, 0, {28.28f, 28.28f}, 20},
};

constexpr int kCoinTextIndent = 104;  // From the left of the coin button.

AlphaButton& AddShopButton(AlphaButtonManager& buttons, const PowerUpShop::Button& design) {
    auto& button = AddButton<AlphaButton>(buttons, design.id, design.image, design.position.x, design.position.y);
    button.setPressedOffset(4, 4);
    button.setLetManagerDraw(false);
    return button;
}

Point CornerOf(const AlphaButton& button) { return {static_cast<float>(button.x()), static_cast<float>(button.y())}; }

// A point given from the centre of a button, which follows its wobble.
Point RidingOn(const WobbleButton& button, Point offset) {
    return {button.DrawX() + offset.x * button.ScaleX(), button.DrawY() + offset.y * button.ScaleY()};
}

}  // namespace

void PowerUpShop::ReportPurchase(PowerUp powerUp, const Report& report) {
    const PowerUpInfo& info = GetPowerUpInfo(powerUp);
    IwAnalytics::SendResourceGained(report.place, info.reportId, info.reportId, 1);
    IwAnalytics::SendResourceUsed(report.place, FormatString("coin_%s", info.reportId).c_str(), "coin", info.price);
    FirebaseHelper::SendPowerupPurchased(kWares[IndexOf(powerUp)].firebaseName,
                                         report.loggedPlace ? report.loggedPlace : report.place,
                                         report.loggedLevel.world, report.loggedLevel.number);
    const std::string transaction = FormatString("1 %s %s", info.reportName, report.transactionPlace);
    DDNAHelper::PowerupPurchased(report.level.world, report.level.number, transaction.c_str(), info.reportName,
                                 "POWERUP", 1, "COIN", info.price);
}

bool PowerUpShop::Pay(PowerUp powerUp) {
    // DecTokens both tests and takes the price, so it goes first: on false nothing has been
    // logged, granted or saved. Save comes last to take in the whole purchase.
    if (!gPlayerProfile.DecTokens(GetPowerUpInfo(powerUp).price)) return false;
    (gPlayerProfile.*kWares[IndexOf(powerUp)].logPurchase)();
    GrantPowerUp(powerUp, 1);
    gPlayerProfile.ResetDaysWithoutPowerupPurchase();
    gPlayerProfile.Save();
    return true;
}

void PowerUpShop::LogPurchases(PurchaseSource source, int bumpers, int flyingBombs, int steelBalls) {
    if (bumpers + flyingBombs + steelBalls == 0) return;
    // The profile takes steel balls before flying bombs, the reverse of this method's order. As
    // they are plain ints, the compiler would not notice a mix-up.
    gPlayerProfile.SendPowerupPurchaseLog(source, bumpers, steelBalls, flyingBombs, 0);
    gPlayerProfile.SaveLog();
}

RewardType PowerUpShop::OrbOf(PowerUp powerUp) { return kWares[IndexOf(powerUp)].orb; }

PowerUpShop::PowerUpShop(AlphaButtonManager& buttons, const Design& design) : design_(design) {
    for (const PowerUp powerUp : kShopOrder) {
        AlphaButton& button = AddShopButton(buttons, design.offers[IndexOf(powerUp)].button);
        // A power-up that is not sold still gets its button, since ButtonOf and SoldBy dereference
        // the pointer of whichever shelf they look at.
        if (!Sells(powerUp)) button.setDisabled(true);
        shelves_[IndexOf(powerUp)] = {&button, PowerUpStock(powerUp)};
    }
    coinButton_ = &AddShopButton(buttons, design.coins);
    PlaceCoinButton();
}

bool PowerUpShop::Sells(PowerUp powerUp) {
    return powerUp == PowerUp::SteelBall ? gPlayerProfile.PowerupStoreIsOpen() : PowerUpIntroduced(powerUp);
}

std::optional<PowerUp> PowerUpShop::SoldBy(IntCode button) const {
    for (const PowerUp powerUp : kPowerUps) {
        if (ButtonOf(powerUp).id() == button) return powerUp;
    }
    return std::nullopt;
}

bool PowerUpShop::Buy(PowerUp powerUp, const Report& report) {
    if (!Pay(powerUp)) return false;
    ++shelves_[IndexOf(powerUp)].bought;
    ReportPurchase(powerUp, report);
    SendOrb(powerUp);
    SendCoins(powerUp);
    return true;
}

void PowerUpShop::SendOrb(PowerUp powerUp) {
    if (!startButton_) return;
    const Offer& offer = design_.offers[IndexOf(powerUp)];
    const Ware& ware = kWares[IndexOf(powerUp)];
    const Point from = CornerOf(ButtonOf(powerUp)) + offer.orbStart;
    const Point to = RidingOn(*startButton_, offer.orbEnd);
    const Point middle = (from + to) / 2;
    // Going from (100, 200) to (300, 600) the middle is (200, 400). The bumper's -160 bends the
    // way towards (40, 400); steel, with no swerve, takes (100, 400), right in line with its
    // start.
    const Point control{ware.orbSwerve ? middle.x + *ware.orbSwerve : from.x, middle.y};
    auto& orb = flights_.add<TokenParticle>(&flights_, ware.orb, from, to, control);
    orb.SetSpeed(0.015f);
    orb.SetDialogBoard(this);
}

void PowerUpShop::SendCoins(PowerUp powerUp) {
    const Point from = CornerOf(*coinButton_) + Point{66, 28};
    const Point to = CornerOf(ButtonOf(powerUp)) + design_.offers[IndexOf(powerUp)].coinTarget;
    // The target doubles as the control point, which leaves the way without a bend.
    for (int i = 0; i < kCoinsPerFlight; ++i) AddFlyingCoin(flights_, i, from, to, to);
}

void PowerUpShop::SendOrbsForNewStock() {
    for (const PowerUp powerUp : kShopOrder) {
        // One orb goes out per kind however many were added: from 2 shown to 5 owned is one orb,
        // and the badge then jumps to 5.
        if (PowerUpStock(powerUp) > ShownStock(powerUp)) SendOrb(powerUp);
    }
}

void PowerUpShop::GotOrb(RewardType type) {
    for (const PowerUp powerUp : kPowerUps) {
        if (kWares[IndexOf(powerUp)].orb != type) continue;
        // Takes the real stock instead of adding one, so after two quick purchases the first orb
        // to land already shows both. It is set before onOrbLanded so that the handler reads the
        // new number.
        shelves_[IndexOf(powerUp)].shownStock = PowerUpStock(powerUp);
        if (onOrbLanded) onOrbLanded(powerUp);
    }
}

void PowerUpShop::SendPurchaseLog(PurchaseSource source) const {
    // The names follow the order of PowerUp. The tallies are not cleared, so a second call would
    // log the same purchases again.
    const auto [bumpers, flyingBombs, steelBalls] = shelves_;
    LogPurchases(source, bumpers.bought, flyingBombs.bought, steelBalls.bought);
}

void PowerUpShop::UpdateCoins(float ticks) {
    coins_.Update(ticks);
    PlaceCoinButton();
}

// The coin and the total are centred together.
void PowerUpShop::PlaceCoinButton() {
    constexpr int kCoinWidth = 54;
    const int textWidth = FONT__OINGO_24->StringWidth(gPlayerProfile.FormatNumber(gPlayerProfile.TokenCount()));
    // The width is that of the real total, not the rolling one, so the button does not creep while
    // the number rolls. A text 100 wide puts it at the middle - 23 - 104: the text runs from 23
    // left of the middle to 77 right, and the coin fills the 54 before it, from 77 left.
    coinButton_->setPosition(Board::mWidth / 2 - (textWidth - kCoinWidth) / 2 - kCoinTextIndent, coinButton_->y());
}

void PowerUpShop::DrawBadges(Graphics* g) const {
    if (!startButton_ || !gPlayerProfile.PowerupStoreIsOpen()) return;
    const ScopedFont font(g, design_.countFont, 0.7f);
    const Point corner{-startButton_->width() / 2.0f, -startButton_->height() / 2.0f};
    for (const PowerUp powerUp : kShopOrder) {
        if (!Sells(powerUp)) continue;
        const Offer& offer = design_.offers[IndexOf(powerUp)];
        const Ware& ware = kWares[IndexOf(powerUp)];
        const float away = QuadraticBezierCurve1D::oneToZero(badgeSlide_ - ware.badgeDelay);
        // badgeSlide_ grows by 0.02 a tick, so a delay of 0.25 holds a badge back 12.5 ticks and
        // 0.5 holds it 25. The way in is added after RidingOn, so the wobble does not stretch it.
        const Point at = RidingOn(*startButton_, corner + offer.badgeOffset) + ware.badgeComesFrom * away;
        g->DrawImageF(offer.badge, at.x, at.y);
        const Point count = at + offer.countOffset;
        g->WriteStringRotated(std::to_string(ShownStock(powerUp)), count.x, count.y, ware.countDegrees);
    }
}

void PowerUpShop::DrawButtons(Graphics* g) const {
    for (const PowerUp powerUp : kShopOrder) {
        AlphaButton& button = ButtonOf(powerUp);
        button.draw(g);
        const IntPoint offset = kWares[IndexOf(powerUp)].notAvailableOffset;
        if (button.disabled()) g->DrawImage(design_.notAvailable, button.drawX() + offset.x, button.drawY() + offset.y);
    }
}

void PowerUpShop::DrawCoins(Graphics* g) const {
    coinButton_->draw(g);
    g->SetFont(FONT__OINGO_24);
    g->WriteString(coins_.Text(), coinButton_->drawX() + kCoinTextIndent, coinButton_->drawY() + 24);
}
