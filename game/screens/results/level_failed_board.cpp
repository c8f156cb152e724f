/*
 * Runs the screen after a lost level: it shows the progress or the missed target score, sells
 * power-ups and leads back to the map or into another try. Each press ends in a purchase, a close
 * towards the coin store, or a leave. Closing names an exit, and OnClosed pushes the board that
 * belongs to it; Popped then either reopens this screen or starts the fade that was held back. The
 * result is posted in FadeOutCompleted, once the fade is over. The shop, the glow of the starter
 * pack and the reminder share the button list and the layout of the base class.
 */
#include "game/screens/results/level_failed_board.h"

#include <cmath>
#include <vector>

#include "framework/bridges/analytics.h"
#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/random.h"
#include "framework/widgets/wobble_button.h"
#include "game/assets/menu_assets.h"
#include "game/playfield/game_board.h"
#include "game/profile/offers/starter_pack.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/messages.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/super_sale_dialog.h"

namespace {

constexpr const char* kScreenName = "level_failed";
constexpr const char* kTopBanner = "level_failed_top_banner";
// In pixels for each of the two buttons, so the gap between them grows by 12.
constexpr int kRoomForStarterPack = 6;
constexpr float kPercentPerTick = 0.5f;
// IndexOf() picks the entry, so the order here must follow that of the power-ups.
constexpr int kReminderMargins[kPowerUpCount] = {19, 16, 20};  // By which the glow overhangs each button.

// Without a play field the purchase counts as one after an ordinary level.
PurchaseSource SourceOfPurchases() {
    const GameBoard* field = GameBoard::Current();
    return field && field->IsTournamentMode() ? PurchaseSource::TournamentLevelFailed : PurchaseSource::LevelFailed;
}

// The profile counts levels from 0 and the reports from 1, so a stored 14 is reported as 15.
LevelNumber CurrentLevel() { return {gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1}; }

// One of those on sale that the player has run out of.
std::optional<PowerUp> PickReminder() {
    if (!gPlayerProfile.ShouldShowLevelFailedPowerupReminder()) return std::nullopt;
    // With two power-ups sold out, either may be picked; one that the shop does not sell is passed
    // over even at a stock of 0.
    std::vector<PowerUp> lacking;
    for (const PowerUp powerUp : kShopOrder) {
        if (PowerUpShop::Sells(powerUp) && PowerUpStock(powerUp) == 0) lacking.push_back(powerUp);
    }
    // The empty case has to be caught first, since there is nothing to draw from. No reminder then
    // means no glow.
    return lacking.empty() ? std::nullopt : std::optional(RandomOf(lacking));
}

}  // namespace

// The shop is built from ShopDesign(), which reads the layout and takes the address of the badge
// font. Both exist by then: the layout belongs to the base class, and the font is declared before
// the shop. Keep that order of members.
LevelFailedBoard::LevelFailedBoard(int level, int progress, bool targetMissed, int targetScore)
    : ResultScreen("graphics/level_failed_menu_layout.bin", "music/fail1.mp4", NumberInWorld(level)),
      progress_(progress),
      missedScore_(targetMissed ? std::optional(targetScore) : std::nullopt),
      mascot_(layout_, "level_failed_mascot_eyelids"),
      shop_(buttons_, ShopDesign()),
      reminder_(PickReminder()) {
    // The coin store is opened with this source, so it has to be set before a press can lead
    // there.
    gPlayerProfile.purchases.source = SourceOfPurchases();
    badgeFont_.SetCharSpacing(-11);
    badgeFont_.SetHeight(28);
    badgeFont_.SetScale(0.66f);

    buttons_.add<WobbleButton>(Button::Levels, layout_.Element("level_failed_levels_btn"));
    shop_.SetStartButton(&buttons_.add<WobbleButton>(Button::Replay, layout_.Element("level_failed_replay_btn")));
    // Both leaving buttons must be in the list by now, because making room for the pack looks them
    // up and moves them.
    if (StarterPackOnOffer()) {
        AddStarterPackButton();
    }

    FirebaseHelper::SetScreenName(kScreenName);
    DDNAHelper::LevelFailed(CurrentLevel().world, CurrentLevel().number);
}

// Called while the members are still being initialised, so it may use the base class and the
// address of the badge font, but not the shop or what is declared after it.
PowerUpShop::Design LevelFailedBoard::ShopDesign() {
    // Picture and place come from the same layout element, so moving a button in the layout file
    // moves it here too.
    const auto button = [this](Button id, std::string_view element) {
        return PowerUpShop::Button{id, layout_.Element(element).image, layout_.Position(element)};
    };
    const PowerUpShop::Offer bumper{.button = button(Button::Bumper, "level_failed_bumper_btn"),
                                    .orbStart = {79, 76},
                                    .coinTarget = {56, 137},
                                    .orbEnd = {-18, -80},
                                    .badge = layout_.Piece("level_failed_status_bumpers"),
                                    .badgeOffset = {36, -23},
                                    .countOffset = {58, 26}};
    const PowerUpShop::Offer flyingBomb{.button = button(Button::FlyingBomb, "level_failed_grenade_btn"),
                                        .orbStart = {82, 82},
                                        .coinTarget = {61, 142},
                                        .orbEnd = {44, -61},
                                        .badge = layout_.Piece("level_failed_status_flying_bombs"),
                                        .badgeOffset = {79, -7},
                                        .countOffset = {74, 50}};
    const PowerUpShop::Offer steelBall{.button = button(Button::SteelBall, "level_failed_steelball_btn"),
                                       .orbStart = {79, 76},
                                       .coinTarget = {54, 137},
                                       .orbEnd = {-71, -50},
                                       .badge = layout_.Piece("level_failed_status_steel_balls"),
                                       .badgeOffset = {-14, -1},
                                       .countOffset = {47, 22}};
    return {.offers = {bumper, flyingBomb, steelBall},
            .coins = button(Button::Coins, "level_failed_coins_btn"),
            .notAvailable = layout_.Piece("level_failed_purchase_not_available"),
            .countFont = &badgeFont_};
}

void LevelFailedBoard::AddStarterPackButton() {
    // The button list keeps the button. This pointer also serves as the flag for a pack on offer,
    // and is null otherwise.
    starterPack_ = &buttons_.add<WobbleButton>(Button::StarterPack, layout_.Element("level_failed_starterpack_btn"));
    starterPack_->setPadding(64, 64, -64, -64);
    starterPack_->SetEffectScale(0.75f, 0.75f);
    SpreadLeavingButtons(kRoomForStarterPack);
}

// Undoes AddStarterPackButton. The pointer is cleared right after the removal, as the glow and
// Popped take a set pointer for a living button.
void LevelFailedBoard::RemoveStarterPackButton() {
    buttons_.Remove(starterPack_);
    starterPack_ = nullptr;
    shop_.SendOrbsForNewStock();
    // The negated distance brings both leaving buttons back to where the layout put them.
    SpreadLeavingButtons(-kRoomForStarterPack);
}

// A positive distance moves Levels left and Replay right by that much; a negative one draws them
// together again.
void LevelFailedBoard::SpreadLeavingButtons(int distance) {
    buttons_.GetButton(Button::Levels)->move(-distance, 0);
    buttons_.GetButton(Button::Replay)->move(distance, 0);
}

// The shop is asked first, then the two ways out. What remains are the coin and starter pack
// buttons, and both lead to the coin store.
void LevelFailedBoard::OnButton(IntCode button) {
    if (const auto powerUp = shop_.SoldBy(button)) return Buy(*powerUp);
    if (button == Button::Levels || button == Button::Replay) return Leave(button);
    Close(Exit::CoinStore);
}

void LevelFailedBoard::Buy(PowerUp powerUp) {
    // A purchase that does not go through sends the player to the coin store, and the reminder
    // stays for the return.
    if (!shop_.Buy(powerUp, {"failstore", "FAILSTORE", CurrentLevel(), CurrentLevel()})) return Close(Exit::CoinStore);
    // Any successful purchase ends the reminder, also when the power-up bought is not the one that
    // glows.
    reminder_.reset();
}

// The button is remembered because the sale dialog may come in between; Popped needs it to finish
// the departure that began here.
void LevelFailedBoard::Leave(IntCode button) {
    leavingButton_ = button;
    // No fade starts on this path. It waits until the sale dialog has been popped.
    if (gPlayerProfile.SuperSaleTimeForDialog()) return Close(Exit::SuperSale);
    Close(Exit::Fade);
    FadeOutFor(button);
}

// Exit::Fade needs nothing here, as its fade is already running and ends in FadeOutCompleted.
void LevelFailedBoard::OnClosed(IntCode exit) {
    if (exit == Exit::CoinStore) Push<CoinStoreBoard>(gPlayerProfile.purchases.source);
    if (exit == Exit::SuperSale) Push<SuperSaleDialog>(/*automatic=*/true);
}

// Two boards can return here. The coin store brings the screen back, while the sale dialog lets
// the player go on to where he was heading.
void LevelFailedBoard::Popped(IntCode message) {
    if (message != MSG_COIN_STORE_CLOSED) {
        // Replaces the SuperSale exit by one for which OnClosed pushes nothing, so the sale is not
        // offered over again.
        effect_.SetMessage(Exit::Fade);
        return FadeOutFor(leavingButton_);
    }
    Reopen();
    FirebaseHelper::SetScreenName(kScreenName);
    // The pack may have been bought in the store, in which case its button has to go.
    if (starterPack_ && StarterPackBought()) RemoveStarterPackButton();
}

void LevelFailedBoard::FadeOutCompleted(IntCode button) {
    // The log goes out once, on leaving, and not with each purchase.
    shop_.SendPurchaseLog(SourceOfPurchases());
    PopBoard(button == Button::Replay ? MSG_REPLAY : MSG_TO_MAP);
}

// Mascot, glows and flights move from the first tick. The progress figure and the badges wait
// until the screen has come in, so that the player sees them from their start.
void LevelFailedBoard::Update(float ticks) {
    ResultScreen::Update(ticks);
    starterPackPhase_ = AdvancePhase(starterPackPhase_, 0.025f * ticks);
    reminderPhase_ = AdvancePhase(reminderPhase_, 0.03f * ticks);
    mascot_.Update(ticks);
    shop_.UpdateFlights(ticks);
    shop_.UpdateCoins(ticks);
    if (effect_.State() == IOState::ComingIn) return;
    // A progress of 60 takes 120 ticks to count up. MoveTowards stops at the target.
    shownProgress_ = MoveTowards(shownProgress_, progress_, kPercentPerTick * ticks);
    shop_.SlideBadgesIn(ticks);
}

// The order is the stacking. Badges lie under the shop's buttons and the pack's glow under its
// button, while the reminder shines on top of a finished button and the flying coins and orbs pass
// over everything.
void LevelFailedBoard::DrawContent(Graphics* g) {
    DrawPanel(g);
    DrawResult(g);
    shop_.DrawBadges(g);
    DrawStarterPackGlow(g);
    buttons_.Draw(g);
    shop_.DrawButtons(g);
    DrawReminder(g);
    shop_.DrawCoins(g);
    shop_.DrawFlights(g);
}

void LevelFailedBoard::DrawPanel(Graphics* g) const {
    layout_.DrawElement(g, "level_failed_background", Breathing(-wobble_, 0.01f));
    // Level numbers of two digits shift the banner 12 pixels to the left: 9 leaves it in place, 10
    // moves it.
    DrawTopBanner(g, kTopBanner, LevelShown() >= 10 ? -12 : 0);
    // Only the background and the banner fade in; the rest is solid until a glow below hands the fade back.
    g->SetColor(kWhite);
    DrawLevelNumber(g, layout_.Position(kTopBanner).y + 44);
    DrawHeadline(g, "level_failed_headline");
    layout_.DrawElement(g, "level_failed_stars_background");
    mascot_.Draw(g);
}

void LevelFailedBoard::DrawResult(Graphics* g) const {
    const LayoutElement& banner = layout_.Element("level_failed_highscore_banner");
    g->DrawImage(banner.Image(), banner.x + 8, banner.y);
    DrawCaption(g, missedScore_ ? "Target Score Missed" : "PROGRESS", banner.y + 82);
    // The percentage is cut, not rounded, so 42.5 reads 42%, and the full figure appears only when
    // the count arrives.
    const std::string figure = missedScore_ ? gPlayerProfile.FormatNumber(*missedScore_)
                                            : std::to_string(static_cast<int>(shownProgress_)) + "%";
    const ScopedFont font(g, FONT__OINGO_40, 0.85f);
    g->WriteString(figure, mWidth / 2, banner.y + 108, Align::Center);
}

// The alpha swings between 165 and 255. Place and scale are read from the button at each draw, so
// the glow follows its wobble.
void LevelFailedBoard::DrawStarterPackGlow(Graphics* g) const {
    if (!starterPack_) return;
    {
        // The glow pulses at its own strength, also while the screen comes in.
        const ScopedTint pulse(g, kWhite.WithAlpha(static_cast<int>(210 + 45 * std::sin(starterPackPhase_))));
        g->DrawImageScaledF(layout_.Piece("level_failed_button_starter_pack_glow"), starterPack_->DrawX(),
                            starterPack_->DrawY(), starterPack_->ScaleX(), starterPack_->ScaleY());
    }
    g->SetColor(kWhite.WithAlpha(Alpha()));
}

// The strength runs from 0.05 to 0.95 of the screen's alpha, about 12 to 242 when fully shown. The
// phase starts at a quarter turn, so the glow begins at its brightest.
void LevelFailedBoard::DrawReminder(Graphics* g) const {
    if (!reminder_) return;
    const AlphaButton& button = shop_.ButtonOf(*reminder_);
    const int margin = kReminderMargins[IndexOf(*reminder_)];
    {
        const ScopedTint pulse(g,
                               kWhite.WithAlpha(static_cast<int>(Alpha() * (0.45f * std::sin(reminderPhase_) + 0.5f))));
        // Additive light brightens the button beneath instead of covering it.
        const ScopedDrawMode light(g, DrawMode::Additive);
        // The glow's corner lies outside the button's by the margin, which centres the larger
        // picture on it.
        g->DrawImage(layout_.Piece("level_failed_purchase_powerup_glow"), button.x() - margin, button.y() - margin);
    }
    g->SetColor(kWhite.WithAlpha(Alpha()));
}
