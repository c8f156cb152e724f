#include "tools/autoplay/stand_in_dialogs.h"

#include "desktop/stand_ins/dialogs/dialog.h"
#include "desktop/stand_ins/stand_ins.h"
#include "tools/autoplay/driver.h"

namespace autoplay {
namespace {

using desktop::DialogButton;
using desktop::DialogKind;

constexpr int kLongestStartFrames = 30 * kFramesPerSecond;

const desktop::Dialog* Shown() {
    const desktop::StandIns* standIns = desktop::StandIns::Running();
    return standIns ? standIns->ShownDialog() : nullptr;
}

}  // namespace

std::optional<DialogKind> ShownDialog() { return Shown() ? std::optional(Shown()->Kind()) : std::nullopt; }

bool TapDialogButton(Driver& driver, DialogButton button) {
    const std::optional<Point> center = Shown() ? Shown()->ButtonCenter(button) : std::nullopt;
    if (center) driver.Tap(center->x, center->y);
    return center.has_value();
}

bool AcceptTerms(Driver& driver) {
    if (!driver.RunUntil([] { return ShownDialog() == DialogKind::Terms; }, kLongestStartFrames)) return false;
    TapDialogButton(driver, DialogButton::AgeBox);
    TapDialogButton(driver, DialogButton::Accept);
    driver.Step();  // The consent request that follows is answered a frame later.
    return true;
}

bool AcceptDialog(Driver& driver) {
    const std::optional<DialogKind> kind = ShownDialog();
    if (!kind) return false;
    if (kind == DialogKind::Terms) return AcceptTerms(driver);
    if (TapDialogButton(driver, DialogButton::Accept)) return true;
    // A dialog without an Accept button has to end by itself. Waiting for the kind to change also
    // counts a different dialog in its place as the end.
    const bool ended = driver.RunUntil([kind] { return ShownDialog() != kind; });
    driver.Step();
    return ended;
}

}  // namespace autoplay
