#pragma once

#include <string_view>

#include "game/screens/intro_dialog.h"

// News of a purchase. It is an overlay, so it can show over any screen, and it tells no screen that it has closed.
class PurchaseConfirmationDialog : public IntroDialog {
public:
    PurchaseConfirmationDialog();

    Board* UpdateF(float ticks) override;

private:
    void OnClosed(IntCode) override {}
};

void ShowPurchaseConfirmation(std::string_view productId);
// For a screen's ProductPurchaseFailed: it says "Pending" when that is the error, and nothing otherwise.
void ExplainPurchaseFailure(std::string_view productId, int error);
