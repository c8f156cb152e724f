/*
 * Shows a product with its price, and turns the button pressed into a yes or no for the caller.
 */
#include "desktop/stand_ins/dialogs/purchase_dialog.h"

namespace desktop {

PurchaseDialog::PurchaseDialog(std::string product, std::string price, Answer answer)
    : Dialog(DialogKind::Purchase, kMediumPanel, "Sandbox Store"),
      product_(std::move(product)),
      price_(std::move(price)),
      answer_(std::move(answer)) {
    AddButton(DialogButton::Cancel, Slot::Left, "Cancel");
    AddButton(DialogButton::Accept, Slot::Right, "Buy");
}

void PurchaseDialog::DrawContent(Canvas& canvas) {
    canvas.Piece("till", {0, 166});
    canvas.Line(product_, {0, 292}, {.headline = true});
    canvas.Line("Pretend price: " + price_, {0, 344});
    canvas.Piece("row", {0, 424});
    canvas.Line("No money is charged.", {0, 423}, {.scale = 1.15f, .color = kHighlight});
}

// Accept alone gives true. The choice is bound here because Finish takes a function without
// arguments, and bind_front keeps its own copy of answer_, independent of this dialog.
void PurchaseDialog::OnButton(DialogButton id) { Finish(std::bind_front(answer_, id == DialogButton::Accept)); }

}  // namespace desktop
