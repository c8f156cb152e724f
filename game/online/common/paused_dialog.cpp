/*
 * Holds a dialog's appear sound back until the update in which its pause runs out.
 */
#include "game/online/common/paused_dialog.h"

PausedDialog::PausedDialog(float pauseTicks)
    : Dialog({.delay = pauseTicks, .easedFade = true, .appearSound = pauseTicks <= 0, .waitsUntilIn = false}) {}

Board* PausedDialog::UpdateF(float ticks) {
    // Checked before the base update: with 0.5 left, an update of 1 tick plays it.
    if (Paused() && style_.delay <= ticks) PlayDialogAppearSound();
    return Dialog::UpdateF(ticks);
}
