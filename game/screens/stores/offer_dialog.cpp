/*
 * Carries an offer of one product from tap to result, and draws the parts that such dialogs share.
 * A derived dialog supplies an Offer and a Design, from which the constructor builds the buttons,
 * the headline and the price. OnButton starts the purchase and sets purchasePending_, and the two
 * listener methods clear it again; success closes the dialog, while failure leaves it open for
 * another try.
 */
#include "game/screens/stores/offer_dialog.h"

#include "framework/bridges/analytics.h"
#include "framework/graphics/graphics.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/stores/price_text.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"

OfferDialog::OfferDialog(const Offer& offer, const Design& design)
    : Dialog(design.style),
      offer_(offer),
      design_(design),
      atlas_(FormatString("graphics/%s_atlas", design.art)),
      price_(PriceText(offer.productId, design.maxPriceLength)) {
    buyButton_ = &AddButton(buttons_, Button::Buy, Handle("_button_purchase"), panel_.x + design.buyButton.x,
                            panel_.y + design.buyButton.y);
    AddButton(buttons_, Button::Close, &IMAGE__PERM_DIALOG_CLOSE_BUTTON, panel_.x + design.closeButton.x,
              panel_.y + design.closeButton.y);
    AddHeadlinePiece("_headline_symbol", design.symbol);
    AddHeadlinePiece("_headline", design.headline);
    FirebaseHelper::SetScreenName(offer.screenName);
    IAPManager::SetProductListener(this);
}

OfferDialog::~OfferDialog() { IAPManager::RemoveProductListener(this); }

// The pieces carry the atlas's name in front: with the art "spring", "_headline" finds
// "spring_headline".
PCImage** OfferDialog::Handle(std::string_view suffix) {
    return atlas_.Handle(std::string(design_.art).append(suffix));
}

// Centres the piece on the board's width before shifting it: 200 wide on a board of 640 with a
// shift of 10, it starts at 220 + 10 = 230.
void OfferDialog::AddHeadlinePiece(std::string_view suffix, IntPoint place) {
    PCImage** image = Handle(suffix);
    headline_.emplace_back((mWidth - (*image)->GetWidth()) / 2 + place.x, panel_.y + place.y, image, /*squash=*/true,
                           /*centred=*/false);
}

void OfferDialog::ReportButton(std::string_view suffix) const {
    IwAnalytics::SendEvent(std::string("button:").append(offer_.eventName).append(suffix).c_str());
}

void OfferDialog::OnButton(IntCode button) {
    if (button == Button::Close) {
        ReportButton("_close");
        Close();
    } else if (!purchasePending_) {
        ReportButton("_buy");
        // If the purchase can't be started the flag stays false, so the next tap tries again.
        purchasePending_ = IAPManager::BuyProduct(offer_.productId);
        if (purchasePending_) OnPurchaseStarted();
    }
}

// The back key counts as the close button, reporting included, but does nothing during a purchase.
void OfferDialog::OnBack() {
    if (!purchasePending_) OnButton(Button::Close);
}

void OfferDialog::ProductPurchased(std::string_view) {
    purchasePending_ = false;
    Close();
}

void OfferDialog::ProductPurchaseFailed(std::string_view productId, int error) {
    purchasePending_ = false;
    // Undoes any disabling done when the purchase started, unless the dialog is on its way out,
    // where the buttons must stay dead.
    buttons_.SetDisabled(IsClosing());
    ExplainPurchaseFailure(productId, error);
}

void OfferDialog::Update(float ticks) {
    for (SmallBubble& piece : headline_) piece.Update(ticks);
}

void OfferDialog::DrawPiece(Graphics* g, std::string_view name, IntPoint onPanel) {
    g->DrawImage(atlas_.Piece(name), panel_.x + onPanel.x, panel_.y + onPanel.y);
}

void OfferDialog::DrawHeadline(Graphics* g) const {
    for (const SmallBubble& piece : headline_) piece.Draw(g);
}

void OfferDialog::DrawButtons(Graphics* g) {
    buttons_.Draw(g);
    // Follows the buy button's drawn position, so tag and price move along with it.
    const Point tag{buyButton_->DrawX(), buyButton_->DrawY() + design_.priceTagY};
    g->DrawImageCenteredF(*Handle("_button_purchase_price_tag"), tag.x, tag.y);
    g->SetFont(FONT__OINGO_24);
    g->WriteStringF(price_, tag.x, tag.y - 8, Align::Center);
}
