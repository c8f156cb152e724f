/*
 * Offers to continue a lost game in one of three forms: a plain revive, free or for coins; a
 * revive for watching a video beside the paid one; or a sale pack that includes a revive. The
 * constructor picks the form, and the presence of the sale or video button then tells the other
 * methods which one is up. A press disables all buttons until its outcome is known, which may
 * arrive through Popped, the ad callback or the product listener. Closing carries the message for
 * the result, and a sale is recorded only when its coins have landed.
 */
#include "game/screens/results/revive_dialog.h"

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "framework/util/time_units.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/results/star_bonus.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"

// What the analytics services call one form of the dialog and its buttons.
struct ReviveDialog::ReportNames {
    const char* screen;
    const char* paid;
    // Sent when the coins do not suffice and the store opens instead.
    const char* store;
    const char* close;
};

namespace {

// Free revives taken before this level do not use up the allowance.
constexpr LevelNumber kStartsCountingFreeRevives{kRainbowForest, 15};
constexpr LevelNumber kOpensVideoRevives{kMysticalJungle, 35};
// Exactly this many still qualifies.
constexpr int kMostCoinsForVideo = 2500;
constexpr int kMinutesBetweenVideos = 11;
constexpr int kRevivesBeforeNextSale = 5;
constexpr int kSaleCoinFlights = 5;
constexpr Color kQuestionYellow{255, 248, 0};

// The top of the buttons below the panel's.
constexpr int kPhoneRow = 224;
constexpr int kTabletRow = 163;

int Extra(ExtraSlot slot) { return gPlayerProfile.ExtraData(slot); }

bool Reached(LevelNumber level) { return gPlayerProfile.LevelReached(level.world, level.number); }

// The counter only moves in ReviveForFree, so the offer stays free until the allowance is used up
// there.
bool RevivesAreFree() { return Extra(ExtraSlot::FreeRevivesTaken) < ReviveDialog::kFreeRevives; }

int MinutesNow() { return static_cast<int>(Board::GetGlobalTimeMS() / 60000); }

// Both conditions must hold: enough days with a visit to the map, and enough time since the last
// purchase.
bool PlayedWithoutBuying(int days, int hours) {
    return Extra(ExtraSlot::MapVisitDays) >= days && Extra(ExtraSlot::SecondsSincePurchase) >= hours * kSecondsPerHour;
}

int CenteredX(const PCImage* image) { return (Board::mWidth - image->GetWidth()) / 2; }

void ReportBought(const char* transaction, int price) {
    DDNAHelper::PowerupPurchased(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, transaction, "REVIVE",
                                 "REVIVE", 1, "COIN", price);
}

// Shared by both paid ways. The coin revive calls it at once, the sale when the dialog has closed.
void RecordPaidRevive() {
    gPlayerProfile.SetExtraData(ExtraSlot::RevivesDeclinedInARow, 0);
    gPlayerProfile.Save();
    gPlayerProfile.SendPowerupPurchaseLog(gPlayerProfile.purchases.source, 0, 0, 0, /*revives=*/1);
}

}  // namespace

// The sale comes before the video, and the plain revive is left for when neither applies. The
// screen name is reported last, because Names() goes by the buttons that the offer has placed.
ReviveDialog::ReviveDialog() : IntroDialog(Type::OkCancel, nullptr, Panel::Big) {
    // The ad callback is static and finds the dialog through this pointer.
    sCurrent = this;
    ++sRefCount;
    const GameBoard* field = GameBoard::Current();
    // Set before the form is chosen, since OfferSale replaces it with a source of its own.
    gPlayerProfile.purchases.source =
        field && field->IsTournamentMode() ? PurchaseSource::TournamentRevive : PurchaseSource::Revive;

    if (gPlayerProfile.ReviveSuperSaleTimeForOffer() && !RevivesAreFree()) {
        OfferSale();
    } else if (TimeForRewardedAd() && AdManager::RewardedAdStatus() == AD_LOADED) {
        OfferVideo();
    } else {
        OfferPlainRevive();
    }
    FirebaseHelper::SetScreenName(Names().screen);
}

ReviveDialog::~ReviveDialog() {
    // Another dialog may have taken the pointer over in the meantime, and its registration must
    // survive.
    if (sCurrent == this) sCurrent = nullptr;
    --sRefCount;
    IAPManager::RemoveProductListener(this);
}

// A video is meant for players who have come far, hold few coins, no longer revive for free and
// seem unlikely to pay.
bool ReviveDialog::TimeForRewardedAd() {
    if (gPlayerProfile.TokenCount() > kMostCoinsForVideo || !Reached(kOpensVideoRevives) || RevivesAreFree())
        return false;
    // After a video in minute 100 the next can be offered from minute 111 on.
    if (Extra(ExtraSlot::LastReviveVideoMinute) > MinutesNow() - kMinutesBetweenVideos) return false;
    // Someone who has bought coins before must have gone 10 days and 8 hours without buying. For
    // others 7 days and 4 hours will do, or five failed levels since the last win.
    const bool unlikelyToBuy = gPlayerProfile.purchases.coinsBought > 0
                                   ? PlayedWithoutBuying(/*days=*/10, /*hours=*/8)
                                   : Extra(ExtraSlot::LevelsFailedSinceWin) > 4 || PlayedWithoutBuying(7, 4);
    // On top of that, at least five paid offers must have been declined since the last revive for
    // coins.
    return unlikelyToBuy && Extra(ExtraSlot::PaidRevivesDeclined) > 4;
}

// The positions are those of the picture at full size, with y from the top of the panel.
WobbleButton& ReviveDialog::PlaceButton(Button id, PCImage** image, IntPoint onPhone, IntPoint onTablet) {
    // An earlier button with this id goes first, so placing it again replaces it. The fallback
    // after a failed video relies on this to bring the revive button back to the middle.
    buttons_.Remove(id);
    const IntPoint at = isTablet() ? onTablet : onPhone;
    WobbleButton& button = AddButton(buttons_, id, image, at.x, topY_ + at.y);
    if (isTablet()) button.setScale(TabletScale(), TabletScale());
    return button;
}

void ReviveDialog::OfferPlainRevive() {
    // The free picture's width sets the place for both pictures, so they share a left edge.
    const int x = CenteredX(IMAGE__PERM_REVIVE_FREE);
    PlaceButton(Button::Revive, RevivesAreFree() ? &IMAGE__PERM_REVIVE_FREE : &IMAGE__PERM_REVIVE_PAY, {x, kPhoneRow},
                {x, kTabletRow});
}

void ReviveDialog::OfferVideo() {
    const int payX = CenteredX(IMAGE__PERM_REVIVE_FREE);
    const int videoX = CenteredX(IMAGE__PERM_REVIVE_REWARDED_AD);
    // The pair sits around the middle, with the paid revive to the right and the video to the
    // left.
    PlaceButton(Button::Revive, &IMAGE__PERM_REVIVE_PAY, {payX + 116, kPhoneRow}, {payX + 92, kTabletRow});
    PlaceButton(Button::Video, &IMAGE__PERM_REVIVE_REWARDED_AD, {videoX - 100, kPhoneRow}, {videoX - 80, kTabletRow});
}

void ReviveDialog::OfferSale() {
    gPlayerProfile.ReviveSuperSaleDidShowOffer();
    // Here x is the distance of the picture's centre from the middle of the screen. On a phone, a
    // picture 200 wide at -132 gets its left edge 232 pixels left of the middle. On a tablet that
    // distance is scaled as well.
    const auto place = [this](Button id, PCImage** image, IntPoint onPhone, IntPoint onTablet) {
        const int half = (*image)->GetWidth() / 2;
        const int tabletX = static_cast<int>(mWidth / 2 + TabletScale() * (onTablet.x - half));
        return &PlaceButton(id, image, {mWidth / 2 + onPhone.x - half, onPhone.y}, {tabletX, onTablet.y});
    };
    place(Button::Revive, &IMAGE__PERM_REVIVE_PAY_SMALL, {-132, 246}, {-146, 190})
        ->setScale(1, 1);  // Small enough for a tablet too.
    // From here on the pointer marks the dialog as the sale form, for the reports, the drawing and
    // the listener.
    saleButton_ = place(Button::Sale, &IMAGE__PERM_REVIVE_SUPER_SALE, {92, 174}, {64, 118});
    salePrice_ = IAPManager::GetProductPrice(kProductSalePack, /*extendedAscii=*/true);
    IAPManager::SetProductListener(this);
    gPlayerProfile.purchases.source = PurchaseSource::ReviveSuperSale;
}

// Worked out anew at each call, because the video form turns into the plain one when its button is
// removed.
const ReviveDialog::ReportNames& ReviveDialog::Names() const {
    static constexpr ReportNames kPlain{"revive", "button:revive_paid", "button:revive_store", "button:revive_close"};
    static constexpr ReportNames kVideo{"revive_rewad", "button:revive_rewad_revive", "button:revive_rewad_store",
                                        "button:revive_rewad_close"};
    static constexpr ReportNames kSale{"revive_supersale", "button:revive_supersale_revive",
                                       "button:revive_supersale_store", "button:revive_supersale_close"};
    if (saleButton_) return kSale;
    return buttons_.HasButton(Button::Video) ? kVideo : kPlain;
}

void ReviveDialog::OnButton(IntCode button) {
    // Keeps a second press from starting another action while an ad, a purchase or the store is
    // pending. Each way back to the open dialog has to enable the buttons again; the ways that
    // close it leave them disabled.
    buttons_.SetDisabled(true);
    switch (button.as<Button>()) {
        case Button::Revive: return RevivesAreFree() ? ReviveForFree() : ReviveForCoins();
        case Button::Close: return Decline();
        case Button::Video:
            IwAnalytics::SendEvent("button:revive_rewad");
            return AdManager::ShowRewardedAd(RewardedAdResult);
        case Button::Sale:
            IwAnalytics::SendEvent("button:revive_supersale");
            // A purchase that could not be started brings no result to wait for, so the buttons
            // return at once.
            if (!IAPManager::BuyProduct(kProductSalePack)) buttons_.SetDisabled(false);
            return;
    }
}

void ReviveDialog::ReviveForFree() {
    IwAnalytics::SendEvent("button:revive_free");
    Close(okMessage_);
    // Once this tutorial is done, a single free revive uses up the whole allowance. Before that
    // each one counts for one, and below the starting level for nothing.
    if (gPlayerProfile.TutorialCompleted(TUT_WORLD_2_UNLOCKED)) {
        gPlayerProfile.SetExtraData(ExtraSlot::FreeRevivesTaken, kFreeRevives);
    } else if (Reached(kStartsCountingFreeRevives)) {
        gPlayerProfile.IncExtraData(ExtraSlot::FreeRevivesTaken);
    }
    gPlayerProfile.Save();
}

void ReviveDialog::ReviveForCoins() {
    // The dialog stays open beneath the store and nothing is revived yet: after returning, the
    // player has to press again.
    if (!gPlayerProfile.DecTokens(kPrice)) {
        IwAnalytics::SendEvent(Names().store);
        Push<CoinStoreBoard>(gPlayerProfile.purchases.source);
        return;
    }
    // These two settings come before RecordPaidRevive, whose save then includes them.
    gPlayerProfile.SetExtraData(ExtraSlot::PaidRevivesDeclined, 0);
    gPlayerProfile.ReviveSuperSaleSetRevivesLeft(kRevivesBeforeNextSale);
    RecordPaidRevive();
    IwAnalytics::SendEvent(Names().paid);
    IwAnalytics::SendResourceUsed("ingame", "coin_revive", "coin", kPrice);
    FirebaseHelper::SendPowerupPurchased("revive", "game", gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1);
    ReportBought("NORMAL REVIVE", kPrice);
    Close(okMessage_);
}

void ReviveDialog::Decline() {
    // Turning down a free revive or one with a video beside it says nothing about paying, so it is
    // left out of this count. The sale form does count.
    if (!RevivesAreFree() && !buttons_.HasButton(Button::Video)) {
        gPlayerProfile.IncExtraData(ExtraSlot::PaidRevivesDeclined);
    }
    IwAnalytics::SendEvent(Names().close);
    Close(cancelMessage_);
    gPlayerProfile.ReviveSuperSaleIncRevives();
    gPlayerProfile.ReviveSuperSaleDebugOutput();
    gPlayerProfile.IncExtraData(ExtraSlot::RevivesDeclinedInARow);
    // Saved last, after all the counters above have changed.
    gPlayerProfile.Save();
}

// Whatever the board above reports, the dialog takes up where it was, and its form decides the
// screen name.
void ReviveDialog::Popped(IntCode /*message*/) {
    buttons_.SetDisabled(false);
    FirebaseHelper::SetScreenName(Names().screen);
    if (saleButton_) IAPManager::SetProductListener(this);  // The coin store had taken over.
}

void ReviveDialog::RewardedAdResult(bool rewarded, const char* /*type*/, int /*amount*/) {
    // A result that arrives after the dialog is gone is dropped.
    if (sCurrent) sCurrent->RewardedAdShown(rewarded);
}

void ReviveDialog::RewardedAdShown(bool rewarded) {
    // A video that was watched reports a second time, without a reward, as it closes.
    if (IsClosing()) return;
    if (rewarded) {
        Close(rewardedAdMessage_);
        // Starts the wait until the next video may be offered.
        gPlayerProfile.SetExtraData(ExtraSlot::LastReviveVideoMinute, MinutesNow());
        gPlayerProfile.Save();
    } else {
        buttons_.SetDisabled(false);
        // Without a reward the video is withdrawn and the paid revive takes the middle. The
        // reports then use the plain names.
        buttons_.Remove(Button::Video);
        OfferPlainRevive();
    }
}

// The listener may hear of other products, and they must not revive anyone.
void ReviveDialog::ProductPurchased(std::string_view productId) {
    if (productId != kProductSalePack || !saleButton_) return;
    // Tells OnClosed to record the revive, which is not done here.
    saleBought_ = true;
    SendSaleCoins();
    // The price is counted in coins, and the sale costs none.
    ReportBought("REVIVE SUPERSALE", 0);
    Close(okMessage_);
}

// Only for show: the purchase itself has delivered the coins.
void ReviveDialog::SendSaleCoins() {
    GameBoard* field = GameBoard::Current();
    const Point scale{saleButton_->ScaleX(), saleButton_->ScaleY()};
    for (int i = 0; i < kSaleCoinFlights; ++i) {
        // At full scale a coin starts 12 to 36 pixels right of the button's drawing point and 34
        // to 58 above it, at random.
        const float x = saleButton_->DrawX() + 24 * scale.x + Rand(24 * scale.x) - 12;
        const float y = saleButton_->DrawY() - 46 * scale.y + Rand(24 * scale.y) - 12;
        // With a play field the flights are given its reward layer, and otherwise the dialog's own
        // list. That list holds them in either case.
        auto& coin = coins_.add<TokenParticle>(nullptr, field ? &field->rewardLayer : &coins_, Point{x, y},
                                               CoinCounterPosition(), RewardType::Coins);
        coin.SetSpeed(0.01f);
        // Pauses of 0, 10, 20, 30 and 40 send the coins off one after another.
        coin.setPause(10 * i);
    }
}

void ReviveDialog::ProductPurchaseFailed(std::string_view productId, int error) {
    // A dialog that is already closing keeps its buttons disabled, but the failure is explained
    // all the same.
    if (!IsClosing()) buttons_.SetDisabled(false);
    ExplainPurchaseFailure(productId, error);
}

void ReviveDialog::Update(float ticks) {
    IntroDialog::Update(ticks);
    wobble_ = AdvancePhase(wobble_, 0.02f * ticks);
    // OnClosed waits for this list to run empty, so the coins have to be moved along here.
    coins_.update(ticks);
}

void ReviveDialog::OnClosed(IntCode message) {
    // While a coin is in flight the result is held back, and with it the record of the sale.
    if (!coins_.empty()) return;
    if (saleBought_) RecordPaidRevive();
    IntroDialog::OnClosed(message);
}

void ReviveDialog::DrawContent(Graphics* g) {
    IntroDialog::DrawContent(g);
    DrawQuestion(g);
    if (saleButton_) DrawSaleLabels(g);
}

// Offsets count from the top of the panel and the middle of the screen, and are scaled together
// with the sizes, so the arrangement keeps its proportions on a tablet.
void ReviveDialog::DrawQuestion(Graphics* g) const {
    const float scale = TabletScale();
    const auto write = [&](std::string_view text, float size, int y, Color color) {
        const ScopedFont font(g, FONT__OINGO_32, size * scale);
        const ScopedColor ink(g, color);
        g->WriteStringF(text, mWidth / 2, topY_ + y * scale, Align::Center);
    };
    const auto draw = [&](const PCImage* image, Point offset, float phase) {
        const Point size = Breathing(wobble_ + phase) * scale;
        g->DrawImageScaledF(image, mWidth / 2 + offset.x * scale, topY_ + offset.y * scale, size.x, size.y);
    };
    write("Ohh no, you hit the glowing line!", 0.88f, 120, kWhite.WithAlpha(Alpha()));
    write("Continue playing?", 1, 172, kQuestionYellow);  // Solid while the rest fades in, as is the headline.
    const ScopedTint solid(g, kWhite);
    draw(IMAGE__PERM_REVIVE_HEADLINE_SYMBOL, {12, 14}, 3.3f);
    draw(IMAGE__PERM_REVIVE_HEADLINE, {0, 32}, 3.6f);
}

// Tag and price take their place from the button at each draw and so move with it.
void ReviveDialog::DrawSaleLabels(Graphics* g) const {
    const float scale = TabletScale();
    const Point center{saleButton_->DrawX(), saleButton_->DrawY()};
    const float stretch = saleButton_->ScaleY() * scale;
    const ScopedFont font(g, FONT__OINGO_24, saleButton_->ScaleX() * scale);
    // Like the headline, the labels are solid from the start, and the price is in the question's yellow.
    const ScopedTint solid(g, kWhite);
    g->DrawImageScaledF(IMAGE__PERM_REVIVE_PRICE_TAG, center.x, center.y + 86 * stretch, scale, scale);
    {
        const ScopedColor ink(g, kQuestionYellow);
        g->WriteStringF(salePrice_, center.x, center.y + 76 * stretch, Align::Center);
    }
    // The discount badge is fixed to the panel, not to the button, and has its own place for each
    // kind of device.
    if (isTablet()) {
        g->DrawImageScaledF(IMAGE__PERM_REVIVE_SUPER_SALE_40_OFF, panelX_ + 433.6f, topY_ + 184, scale, scale);
    } else {
        g->DrawImage(IMAGE__PERM_REVIVE_SUPER_SALE_40_OFF, panelX_ + 460, topY_ + 148);
    }
}
