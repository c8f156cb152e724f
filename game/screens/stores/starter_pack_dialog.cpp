#include "game/screens/stores/starter_pack_dialog.h"

#include "framework/graphics/graphics.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"

StarterPackDialog::StarterPackDialog()
    : OfferDialog(PackOnOffer(), {.art = "starter_pack",
                                  .style = {},
                                  .buyButton = {210, 234},
                                  .closeButton = {527, -5},
                                  .symbol = {0, -106},
                                  .headline = {-4, -36},
                                  .priceTagY = 53,
                                  .maxPriceLength = 31}) {}

OfferDialog::Offer StarterPackDialog::PackOnOffer() {
    return gPlayerProfile.UseLargeStarterPack()
               ? Offer{kProductLargeStarterPack, "starterpack_large", "starterpack_large"}
               : Offer{kProductStarterPack, "starterpack_small", "starterpack_small"};
}

void StarterPackDialog::DrawContent(Graphics* g) {
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    DrawPiece(g, gPlayerProfile.UseLargeStarterPack() ? "starter_pack_content_large" : "starter_pack_content_small",
              {54, 35});
    DrawPiece(g, "starter_pack_80_off", {9, 207});
    DrawButtons(g);
    DrawHeadline(g);
}
