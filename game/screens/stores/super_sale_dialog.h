#pragma once

#include "game/screens/stores/offer_dialog.h"

// Offers the discounted coin pack. Whoever has bought it before gets it only for a limited time.
class SuperSaleDialog : public OfferDialog {
public:
    // `automatic`: the player did not ask for it, and the showing counts in the sale's schedule.
    explicit SuperSaleDialog(bool automatic);
    ~SuperSaleDialog() override { --sRefCount; }

    static bool IsShowing() { return sRefCount > 0; }

private:
    void DrawContent(Graphics* g) override;
    void DrawCountdown(Graphics* g);

    static inline int sRefCount = 0;

    bool showCountdown_;
    bool showAdsBadge_;
};
