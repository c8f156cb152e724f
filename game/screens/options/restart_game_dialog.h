#pragma once

#include "game/screens/common/dialog.h"

class ScreenLayout;

// Asks whether to wipe all progress. It closes with MSG_RESTART_CONFIRMED or MSG_RESTART_DECLINED.
class RestartGameDialog : public Dialog {
public:
    enum class Button { Yes = 1, No = 2, Close = 3 };

    // Its pictures are those of the options' layout, which must outlive it.
    explicit RestartGameDialog(const ScreenLayout& layout);

private:
    void OnButton(IntCode button) override;
    void OnBack() override { OnButton(Button::Close); }
    void DrawContent(Graphics* g) override;

    IntPoint panel_ = StandardPanelPosition();
    const PCImage* headline_;
};
