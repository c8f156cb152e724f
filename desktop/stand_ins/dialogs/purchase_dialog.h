#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// Asks the player to confirm a purchase in the sandbox, and says that it costs nothing.
class PurchaseDialog : public Dialog {
public:
    using Answer = std::function<void(bool confirmed)>;

    PurchaseDialog(std::string product, std::string price, Answer answer);

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;

    std::string product_;
    std::string price_;
    Answer answer_;
};

}  // namespace desktop
