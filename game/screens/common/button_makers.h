#pragma once

#include "framework/widgets/alpha_button_manager.h"
#include "framework/widgets/wobble_button.h"

// Adds a button with one picture for all states, its top left corner at (x, y).
template <typename Button = WobbleButton>
Button& AddButton(AlphaButtonManager& buttons, IntCode id, PCImage** image, int x, int y) {
    auto& button = buttons.add<Button>(id);
    button.setImage(image);
    button.setPosition(x, y);
    return button;
}

// The same with its centre at (x, y), and scaled about it.
WobbleButton& AddCenteredButton(AlphaButtonManager& buttons, IntCode id, PCImage** image, int x, int y,
                                float scale = 1);

// The close button on the top right corner of IMAGE__PERM_DIALOG, which stands at `panel`.
WobbleButton& AddCloseButton(AlphaButtonManager& buttons, IntCode id, IntPoint panel, int inset = 8);
