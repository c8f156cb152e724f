/*
 * Places picture buttons by the sizes of their images, which must therefore be loaded before these
 * calls.
 */
#include "game/screens/common/button_makers.h"

#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"

WobbleButton& AddCenteredButton(AlphaButtonManager& buttons, IntCode id, PCImage** image, int x, int y, float scale) {
    WobbleButton& button = AddButton(buttons, id, image, x, y);
    button.move(-button.width() / 2, -button.height() / 2);
    if (scale != 1) button.setScale(scale, scale);
    return button;
}

WobbleButton& AddCloseButton(AlphaButtonManager& buttons, IntCode id, IntPoint panel, int inset) {
    const PCImage& cross = *IMAGE__PERM_DIALOG_CLOSE_BUTTON;
    // A cross 80 wide with an inset of 8 starts 60 + 8 = 68 before the panel's right edge, so 12
    // stick out.
    return AddButton(buttons, id, &IMAGE__PERM_DIALOG_CLOSE_BUTTON,
                     panel.x + IMAGE__PERM_DIALOG->GetWidth() - 3 * cross.GetWidth() / 4 - inset,
                     panel.y - cross.GetHeight() / 8 + 12);
}
