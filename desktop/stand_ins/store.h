#pragma once

#include <vector>

#include "desktop/stand_ins/ledger.h"
#include "desktop/stand_ins/stand_in.h"

namespace desktop {

// Stands in for the app store with a sandbox in which everything is free. With the setting `store` at "none" it
// knows no products.
class Store : public StandIn {
public:
    explicit Store(DesktopApp& app);

    // The next purchase that the player confirms is reported as pending, and stays so until it is approved.
    void HoldNextPurchase() { holdNext_ = true; }
    void ApprovePendingPurchases();

private:
    bool Buy(const std::string& productId);
    void Settle(const std::string& productId, bool confirmed);
    void Grant(const std::string& productId);
    void Restore();
    void Consume(const std::string& token);
    void DeliverMessages();

    Ledger owned_{"sandbox_store.txt"};  // By product id: what is bought and not consumed.
    std::vector<std::function<void()>> messages_;
    std::vector<std::string> pending_;
    bool holdNext_ = false;
};

}  // namespace desktop
