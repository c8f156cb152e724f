#pragma once

#include "game/screens/common/dialog.h"
#include "game/screens/common/screen_layout.h"

// Asks the player to rate the game, and tells RateManager the answer. It closes with MSG_DISMISSED.
class RateDialog : public Dialog {
public:
    enum class Button { Rate = 1, Close = 2, EMail = 3, No = 4 };

    explicit RateDialog(bool offerNo);

private:
    void OnButton(IntCode button) override;
    void OnBack() override { OnButton(Button::Close); }
    void DrawContent(Graphics* g) override;

    ScreenLayout layout_{"graphics/rate_dialog.bin", kLayoutCentered};
};
