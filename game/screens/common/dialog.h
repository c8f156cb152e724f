#pragma once

#include "framework/effects/slide_io.h"
#include "framework/graphics/color.h"
#include "game/screens/common/button_screen.h"

// What a dialog puts between itself and the screens below.
enum class Backdrop { None, Clouds, Shade };

struct DialogStyle {
    Backdrop backdrop = Backdrop::Clouds;
    float seconds = 0.4f;         // To come in, and to go out.
    float delay = 0;              // Ticks for which it is invisible and deaf at first.
    bool delayEndsIdle = true;    // The update in which the delay runs out does nothing more.
    bool easedFade = false;       // The opacity follows zeroToOne of the effect, not the effect itself.
    bool appearSound = true;      // Queued at construction.
    bool shrinksOnTablet = true;  // False for dialogs that lay themselves out smaller.
    bool waitsUntilIn = true;     // Touches count only while it is fully in.
};

// A panel that pops in over the screens below and closes with a message for the screen that opened it.
// A dialog adds its buttons in its constructor, draws in DrawContent, and calls Close from OnButton and OnBack.
class Dialog : public ButtonScreen {
public:
    Board* UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;

    bool TakesInput() const override { return effect_.IsIn() && ButtonScreen::TakesInput(); }

protected:
    explicit Dialog(DialogStyle style = {});

    // Disables the buttons and goes out; OnClosed(message) follows.
    void Close(IntCode message = 0);
    // Comes in again, after going out to make room for another screen.
    void Reopen();
    bool IsClosing() const { return effect_.State() == IOState::GoingOut || effect_.IsOut(); }

    // Runs every frame after the buttons and the effect. It may push another screen.
    virtual void Update(float /*ticks*/) {}
    // Draws under the effect's transform, colourised white at Alpha(). The buttons are the dialog's to draw.
    virtual void DrawContent(Graphics* g) = 0;
    // Draws last, with the same colour but without the transform.
    virtual void DrawOverlay(Graphics* /*g*/) {}
    // The back key, while the buttons are enabled.
    virtual void OnBack() { Close(); }
    // Runs in each update for which the dialog is out and still current.
    virtual void OnClosed(IntCode message) { PopBoard(message); }
    bool AcceptsTouches() const override;

    float Opacity() const;
    int Alpha() const { return static_cast<int>(Opacity() * 255); }
    // Where a rectangle of the content is on screen just now. Clips need it, as they ignore the transform.
    Rect OnScreen(const Rect& content) const;
    // Clips to a rectangle of the content until g->ClearClipRect().
    void ClipContent(Graphics* g, const Rect& content) const;

    DialogStyle style_;
    SlideIO effect_;
};

// The cream of headlines.
inline constexpr Color kHeadlineColor{255, 240, 192};

// The top left corner of IMAGE__PERM_DIALOG in its usual place, a little above the centre.
IntPoint StandardPanelPosition();
// Darkens the whole screen a little; `amount` runs from 0 to 1.
void DrawShade(Graphics* g, float amount);
