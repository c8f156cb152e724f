#include "game/screens/stores/purchase_confirmation_dialog.h"

#include "framework/bridges/iap_manager.h"
#include "game/assets/menu_assets.h"

namespace {

std::string TitleOf(std::string_view productId) {
    const char* title = IAPManager::GetProductTitle(std::string(productId).c_str(), /*extendedAscii=*/true);
    return title ? title : "";
}

void ShowNotice(std::string_view headline, std::string_view text) {
    if (!IMAGE__PERM_DIALOG) return;  // Billing can deliver before the pictures have loaded.
    auto notice = std::make_unique<PurchaseConfirmationDialog>();
    notice->SetHeadline(headline);
    notice->SetText(text);
    Board::AddOverlayBoard(std::move(notice));
}

}  // namespace

PurchaseConfirmationDialog::PurchaseConfirmationDialog() : IntroDialog(Type::Ok, nullptr, Panel::Big) {
    SetDarken(true);
}

Board* PurchaseConfirmationDialog::UpdateF(float ticks) {
    IntroDialog::UpdateF(ticks);
    return effect_.IsOut() ? nullptr : this;
}

void ShowPurchaseConfirmation(std::string_view productId) {
    ShowNotice("Purchase", "You have purchased " + TitleOf(productId) + "!");
}

void ExplainPurchaseFailure(std::string_view productId, int error) {
    if (error != IAPManager::kPurchasePending) return;
    ShowNotice("Pending", "Your purchase of " + TitleOf(productId) + " is pending.");
}
