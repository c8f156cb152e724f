#pragma once

class Graphics;

// The backdrop of the dialogs: a tinted veil, and clouds that slide in from both sides.
class Clouds {
public:
    // The veil's opacity follows the amount alone, so the alpha is ignored.
    static void SetFadeColor(int r, int g, int b, int alpha = 255);
    static void ResetFadeColor();
    // `amount` is the parameter of the dialog's effect: nothing is drawn at 0, everything at 1.
    static void Draw(Graphics* g, float amount);
};
