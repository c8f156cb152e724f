#pragma once

// Works the dialogs of the desktop's stand-ins as a player would, in a game made by desktop::CreateDesktopApp.

#include <optional>

#include "desktop/stand_ins/dialogs/dialog_ids.h"

namespace autoplay {

class Driver;

// The dialog that has the input.
std::optional<desktop::DialogKind> ShownDialog();

// Taps the button and runs the frame that brings the game its answer. False when no such button is on show.
bool TapDialogButton(Driver& driver, desktop::DialogButton button);

// Waits for the dialog of a first start, ticks the age box and accepts. False when it never came.
bool AcceptTerms(Driver& driver);

// Gets past whatever is on show by saying yes: accepts, buys, or watches to the end. False when nothing is.
bool AcceptDialog(Driver& driver);

}  // namespace autoplay
