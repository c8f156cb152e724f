#pragma once

#include "game/screens/stores/offer_dialog.h"

// Offers the starter pack: coins and some of each power-up.
class StarterPackDialog : public OfferDialog {
public:
    StarterPackDialog();

    void UpdateIdleF(float ticks) override { buttons_.UpdateF(ticks); }

private:
    static Offer PackOnOffer();

    void OnPress(IntPoint, IntCode) override {}  // Its buttons do not click.
    void OnPurchaseStarted() override { buttons_.SetDisabled(true); }
    void DrawContent(Graphics* g) override;
};
