/*
 * Runs a board whose panel, title and clock slide while its buttons scale, each under its own
 * effect. The board refuses touches unless the button effect is in, so presses during the entrance
 * or the exit are not taken. When a fade-out ends, its message is handed unchanged to PopBoard, so
 * the message given to the fade is the one the board closes with.
 */
#pragma once

#include <array>

#include "framework/effects/button_scale_io.h"
#include "framework/effects/slide_io.h"
#include "game/screens/common/button_screen.h"
#include "game/screens/common/screen_layout.h"

// The pause menu of a level. It closes with MSG_RESUME, MSG_REPLAY or MSG_TO_MAP.
class PauseBoard : public ButtonScreen {
public:
    enum class Button { Levels = 1, Help = 2, Options = 3, Replay = 4, Resume = 5, Follow = 6, More = 7 };

    PauseBoard();

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override { buttons_.UpdateF(ticks); }
    void Draw(Graphics* g) override;
    // The message is ignored: whatever closed above this board, the menu comes back in.
    void Popped(IntCode /*message*/) override { ComeIn(); }
    void FadeOutCompleted(IntCode message) override { PopBoard(message); }
    void BackButtonPressed() override;
    void MenuButtonPressed() override { BackButtonPressed(); }

private:
    bool AcceptsTouches() const override { return buttonEffect_.IsIn(); }
    void OnButton(IntCode button) override;

    void AddPanelButton(Button id, std::string_view element);
    void AddLinkButton(Button id, std::string_view element);
    void SetUpEffects();
    // The pointers are to this board's own members, so they must not be kept beyond its life.
    std::array<IOEffect*, 4> Effects() { return {&panelEffect_, &titleEffect_, &clockEffect_, &buttonEffect_}; }
    void ComeIn();
    void GoOut(Button reason);
    void LeaveLevel(Button reason, IntCode message);
    void DrawPiece(Graphics* g, SlideIO& effect, std::string_view element, Point scale);

    ScreenLayout layout_{"graphics/pause_menu_layout.bin", kLayoutCentered};
    SlideIO panelEffect_{SlideDirection::Down};
    SlideIO titleEffect_;
    SlideIO clockEffect_;
    ButtonScaleIO buttonEffect_;
    float angle_ = 0;
};
