#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_app.h"
#include "desktop/stand_ins/dialogs/canvas.h"
#include "desktop/stand_ins/dialogs/dialog_ids.h"

namespace desktop {

// The base of the stand-ins' dialogs: a titled panel over the dimmed game, with buttons for the mouse and the keyboard.
// Tab and the arrows move the focus, Enter presses the button that has it, and Escape cancels.
//
// A dialog lays itself out in virtual units from the middle of its panel's top edge.
class Dialog : public Modal {
public:
    DialogKind Kind() const { return kind_; }
    // On the virtual screen; nothing when the dialog has no such button.
    std::optional<Point> ButtonCenter(DialogButton id) const;

    void Update(float seconds) override;
    void Draw() override;
    void OnTouch(const engine::Touch& touch) override;
    void OnKeyReleased(engine::Key key) override;

protected:
    struct Panel {
        const char* piece;
        float height;
    };
    static constexpr Panel kShortPanel{"panel_short", 380};
    static constexpr Panel kMediumPanel{"panel_medium", 620};
    static constexpr Panel kTallPanel{"panel_tall", 820};

    // Where a button stands in the row at the foot of the panel.
    enum class Slot { Left = -1, Middle = 0, Right = 1 };

    Dialog(DialogKind kind, Panel panel, std::string title);

    // The focus moves in the order of adding, and starts on Accept.
    void AddButton(DialogButton id, Slot slot, std::string label);
    // A button without a label. Without a piece either, the dialog draws it itself.
    void AddControl(DialogButton id, Point center, Point size, const char* piece = nullptr);
    float FootY() const;
    float SecondsShown() const { return secondsShown_; }

    // Closes the dialog, and runs `answer` before the next frame.
    void Finish(std::function<void()> answer);

    virtual void DrawContent(Canvas& canvas) = 0;
    virtual void OnButton(DialogButton id) = 0;

private:
    struct Button {
        DialogButton id;
        Rect area;
        const char* piece;
        std::string label;
    };

    Point Origin() const;
    std::optional<DialogButton> ButtonAt(Point point) const;
    void Press(DialogButton id);
    void MoveFocus(int step);
    void DrawPanel(Graphics* g);
    void DrawButton(Canvas& canvas, const Button& button) const;

    DialogKind kind_;
    Panel panel_;
    std::string title_;
    DialogArt art_;
    std::vector<Button> buttons_;
    std::optional<DialogButton> held_;  // The button on which the touch began.
    std::optional<DialogButton> underFinger_;
    int focus_ = 0;
    bool focusShown_ = false;  // Only once the player has moved it.
    float secondsShown_ = 0;
};

}  // namespace desktop
