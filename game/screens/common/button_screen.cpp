/*
 * Hands each touch to the board, then, if the screen accepts touches, maps it to content
 * coordinates, offers it to the buttons and tells the hooks which one answered. ToContent and
 * ToScreen are inverses apart from rounding and must share ButtonScale, or a reported button
 * centre would miss its button.
 */
#include "game/screens/common/button_screen.h"

#include "framework/bridges/device.h"
#include "game/assets/sounds.h"

namespace {

// What shrinking leaves free on each side of an axis.
int Margin(int size, float scale) { return (size - static_cast<int>(scale * size)) / 2; }

}  // namespace

float TabletScale() { return isTablet() ? 0.8f : 1.0f; }

void PlayClickSound() { Board::PlaySound(SOUND_BUBBLE_CLICK); }

void PlayDialogAppearSound() { Board::PlaySoundDelayed(SOUND_DIALOG_APPEAR, /*delayTicks=*/15, /*volume=*/0.5f); }

void ButtonScreen::TouchBegan(int x, int y, unsigned touchId) {
    Board::TouchBegan(x, y, touchId);
    if (!AcceptsTouches()) return;
    const IntPoint at = ToContent(x, y);
    OnPress(at, buttons_.TouchBegan(at.x, at.y));
}

void ButtonScreen::TouchMoved(int x, int y, unsigned touchId) {
    Board::TouchMoved(x, y, touchId);
    if (!AcceptsTouches()) return;
    const IntPoint at = ToContent(x, y);
    OnMove(at, buttons_.TouchMoved(at.x, at.y));
}

void ButtonScreen::TouchEnded(int x, int y, unsigned touchId) {
    Board::TouchEnded(x, y, touchId);
    if (!AcceptsTouches()) return;
    const IntPoint at = ToContent(x, y);
    const IntCode button = buttons_.TouchEnded(at.x, at.y);
    if (button != 0) OnButton(button);
    // Runs even when OnButton has just begun to close the screen, so overriders must expect that.
    OnRelease(at, button);
}

void ButtonScreen::OnPress(IntPoint, IntCode button) {
    if (button != 0) PlayClickSound();
}

std::optional<Point> ButtonScreen::ButtonCenter(IntCode id) const {
    const AlphaButton* button = buttons_.GetButton(id);
    // The null test has to come first, as an id without a button gives no object to ask.
    if (!button || button->disabled()) return std::nullopt;
    return ToScreen(button->touchRect().Center());
}

float ButtonScreen::ContentScale() const { return shrinksOnTablet_ ? TabletScale() : 1; }

IntPoint ButtonScreen::ToContent(int x, int y) const {
    // At scale 0.8 a width of 1000 leaves margins of 100, so a touch at x = 300 becomes 200 * 1.25
    // = 250, and the middle stays at 500.
    const float scale = ButtonScale();
    const float growth = 1 / scale;
    return {static_cast<int>((x - Margin(mWidth, scale)) * growth),
            static_cast<int>((y - Margin(mHeight, scale)) * growth)};
}

Point ButtonScreen::ToScreen(Point content) const {
    const float scale = ButtonScale();
    return {content.x * scale + Margin(mWidth, scale), content.y * scale + Margin(mHeight, scale)};
}
