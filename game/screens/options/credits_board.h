#pragma once

#include <optional>
#include <string_view>

#include "framework/effects/button_scale_io.h"
#include "framework/effects/slide_io.h"
#include "framework/widgets/small_bubble.h"
#include "game/screens/common/button_screen.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/options/credit_scroller.h"

// The rolling credits, which a finger can drag. It fades out and closes with MSG_CLOSED.
class CreditsBoard : public ButtonScreen {
public:
    enum class Button { Back = 1, Terms = 2 };

    CreditsBoard();

    // Each line of the file is a name, or a topic if it holds a "[".
    static void AddCreditsList(std::string_view path, CreditScroller& scroller);

    Board* UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    void FadeOutCompleted(IntCode message) override { PopBoard(message); }
    void BackButtonPressed() override;
    void MenuButtonPressed() override { BackButtonPressed(); }
    bool TakesInput() const override { return buttonEffect_.IsIn() && ButtonScreen::TakesInput(); }

    const CreditScroller& Scroller() const { return scroller_; }

private:
    void FillScroller();
    void StartEffects();

    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;
    void OnRelease(IntPoint /*at*/, IntCode /*button*/) override { fingerY_.reset(); }

    ScreenLayout layout_{"graphics/credits_layout.bin", kLayoutStretched};
    CreditScroller scroller_;
    SmallBubble title_;
    std::optional<int> fingerY_;  // While dragging.
    ButtonScaleIO buttonEffect_;
    SlideIO titleEffect_;
};
