#include "game/screens/stores/super_sale_dialog.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/countdown.h"

namespace {

constexpr Color kOfferColor{255, 237, 26};
constexpr Color kClockColor{255, 255, 211};
constexpr int kCoinsThatRemoveAds = 5000;

}  // namespace

SuperSaleDialog::SuperSaleDialog(bool automatic)
    : OfferDialog({kProductSalePack, "super_sale", "supersale"}, {.art = "super_sale",
                                                                  .style = {.seconds = 0.6f, .appearSound = false},
                                                                  .buyButton = {211, 236},
                                                                  .closeButton = {517, -6},
                                                                  .symbol = {0, -102},
                                                                  .headline = {0, -42},
                                                                  .priceTagY = 54,
                                                                  .maxPriceLength = 63}),
      showCountdown_(gPlayerProfile.purchases.salePackBought),
      showAdsBadge_(gPlayerProfile.purchases.adsEnabled && gPlayerProfile.purchases.coinsBought < kCoinsThatRemoveAds) {
    ++sRefCount;
    if (automatic) gPlayerProfile.SuperSaleWillShowDialog();
}

void SuperSaleDialog::DrawContent(Graphics* g) {
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    DrawPiece(g, "super_sale_large_pile_of_coins", {164, 36});
    DrawPiece(g, "super_sale_40_off", {72, 233});
    if (showAdsBadge_) DrawPiece(g, "super_sale_removes_ads", {408, 71});
    if (showCountdown_) DrawCountdown(g);
    {
        const ScopedColor yellow(g, kOfferColor.WithAlpha(Alpha()));
        g->SetFont(FONT__OINGO_40);
        g->WriteString(gPlayerProfile.FormatNumber(CoinsInProduct(kProductSalePack)), mWidth / 2, panel_.y + 203,
                       Align::Center);
    }
    DrawHeadline(g);
    DrawButtons(g);
}

void SuperSaleDialog::DrawCountdown(Graphics* g) {
    {
        const ScopedFont font(g, FONT__OINGO_32, 0.9f);
        const ScopedColor yellow(g, kOfferColor.WithAlpha(Alpha()));
        g->WriteString("Time", panel_.x + 130, panel_.y + 109, Align::Center);
        g->WriteString("Limited", panel_.x + 130, panel_.y + 137, Align::Center);
        g->WriteString("Offer!", panel_.x + 130, panel_.y + 165, Align::Center);
    }
    DrawPiece(g, "super_sale_hourglas", {52, 167});

    const auto left = Countdown::FromMilliseconds(gPlayerProfile.SuperSaleOfferTimeLeft());
    const ScopedColor cream(g, kClockColor.WithAlpha(Alpha()));
    g->SetFont(FONT__OINGO_24);
    g->WriteString(left.ClockText(), panel_.x + 138, panel_.y + 197, Align::Center);
}
