#pragma once

#include <optional>

#include "framework/scene/board.h"
#include "framework/util/geometry.h"
#include "framework/widgets/alpha_button_manager.h"

// The base of every screen that has buttons. It feeds them the touches, and tells whoever drives the game by script
// where they are. A screen names its buttons in a public `enum class Button`.
class ButtonScreen : public Board {
public:
    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;

    const AlphaButtonManager& Buttons() const { return buttons_; }
    // Whether a tap on a button would count now.
    virtual bool TakesInput() const { return AcceptsTouches() && buttons_.IsEnabled(); }
    // Where a finger hits that button; nothing when it is absent or disabled.
    virtual std::optional<Point> ButtonCenter(IntCode id) const;

protected:
    // While this is false no touch reaches the buttons or the hooks.
    virtual bool AcceptsTouches() const { return true; }
    // A press ended on the button on which it began.
    virtual void OnButton(IntCode /*button*/) {}
    // These follow the buttons' own handling of each touch; `button` is 0 for none. By default a press clicks.
    virtual void OnPress(IntPoint at, IntCode button);
    virtual void OnMove(IntPoint /*at*/, IntCode /*button*/) {}
    // Comes after OnButton.
    virtual void OnRelease(IntPoint /*at*/, IntCode /*button*/) {}

    // The scale at which the content is drawn about the centre of the screen.
    float ContentScale() const;
    // The scale at which the buttons are drawn and touched: the content's, unless they keep their full size.
    float ButtonScale() const { return fullSizeButtons_ ? 1 : ContentScale(); }
    // Between the screen and the coordinates in which the buttons are placed.
    IntPoint ToContent(int x, int y) const;
    Point ToScreen(Point content) const;

    AlphaButtonManager buttons_;
    bool shrinksOnTablet_ = false;  // The content is drawn at TabletScale(), and touches are mapped to match.
    bool fullSizeButtons_ = false;  // The buttons are placed for the screen as it is, and take touches unmapped.
};

// 0.8 on a tablet, else 1.
float TabletScale();
void PlayClickSound();
// Timed to meet a dialog that has just begun to come in.
void PlayDialogAppearSound();
