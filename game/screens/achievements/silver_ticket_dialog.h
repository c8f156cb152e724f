#pragma once

#include "game/screens/common/dialog.h"

// Tells the player what the first silver ticket is for. It closes with MSG_TO_BONUS_LEVELS if they want to go there.
class SilverTicketDialog : public Dialog {
public:
    enum class Button { Play = 1, Close = 2 };

    explicit SilverTicketDialog(float delayTicks);

private:
    void OnButton(IntCode button) override;
    void DrawContent(Graphics* g) override;

    IntPoint panel_ = StandardPanelPosition();
};
