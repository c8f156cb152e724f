#pragma once

#include <string>
#include <vector>

#include "framework/widgets/small_bubble.h"
#include "game/assets/atlas.h"
#include "game/screens/common/dialog.h"

class WobbleButton;

// The base of the dialogs that offer one product for money. They close with MSG_CLOSED, bought or not.
class OfferDialog : public Dialog {
public:
    enum class Button { Buy = 1, Close = 2 };

    ~OfferDialog() override;

    void ProductPurchased(std::string_view productId) override;
    void ProductPurchaseFailed(std::string_view productId, int error) override;

protected:
    struct Offer {
        const char* productId;
        const char* screenName;
        const char* eventName;  // Stands between "button:" and "_buy" or "_close".
    };

    // Positions are from the panel's top left corner.
    struct Design {
        const char* art;  // The name of the atlas, and the start of the name of each piece.
        DialogStyle style;
        IntPoint buyButton;
        IntPoint closeButton;
        IntPoint symbol;  // The x of these two is a shift from the middle.
        IntPoint headline;
        int priceTagY;  // From the centre of the buy button.
        std::size_t maxPriceLength;
    };

    OfferDialog(const Offer& offer, const Design& design);

    void OnButton(IntCode button) override;
    virtual void OnPurchaseStarted() {}

    void DrawPiece(Graphics* g, std::string_view name, IntPoint onPanel);
    void DrawHeadline(Graphics* g) const;
    void DrawButtons(Graphics* g);

    IntPoint panel_ = StandardPanelPosition();

private:
    void OnBack() override;
    void Update(float ticks) override;

    PCImage** Handle(std::string_view suffix);
    void AddHeadlinePiece(std::string_view suffix, IntPoint place);
    void ReportButton(std::string_view suffix) const;

    Offer offer_;
    Design design_;
    Atlas atlas_;
    std::string price_;
    std::vector<SmallBubble> headline_;
    const WobbleButton* buyButton_ = nullptr;
    bool purchasePending_ = false;
};
