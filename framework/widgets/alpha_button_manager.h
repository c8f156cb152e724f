#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/widgets/alpha_button.h"

// Owns a screen's buttons, draws them in the order they were added, and turns touches into button ids (0 for none).
class AlphaButtonManager {
public:
    using Buttons = std::span<const std::unique_ptr<AlphaButton>>;

    // Makes a button on top of the others: auto& play = buttons.add<WobbleButton>(Button::Play, element).
    template <typename Button, typename... Arguments>
    Button& add(Arguments&&... arguments) {
        return static_cast<Button&>(AddButton(std::make_unique<Button>(std::forward<Arguments>(arguments)...)));
    }
    AlphaButton& AddButton(std::unique_ptr<AlphaButton> button);
    // A zone reports no id and is not drawn: each finger presses whichever zones it is over.
    AlphaButton& AddZone(std::unique_ptr<AlphaButton> button);

    // Ends any press and hands the button back: dropping the result destroys it. Null when there is none.
    std::unique_ptr<AlphaButton> Remove(const AlphaButton* button);
    std::unique_ptr<AlphaButton> Remove(IntCode id);
    void Clear();

    // The first button with that id, or null.
    AlphaButton* GetButton(IntCode id);
    const AlphaButton* GetButton(IntCode id) const;
    bool HasButton(const AlphaButton* button) const;
    bool HasButton(IntCode id) const { return GetButton(id) != nullptr; }
    std::optional<Rect> GetTouchRect(IntCode id) const;
    // Every button, the lowest first.
    Buttons GetButtonTraverser() const { return buttons_; }

    // TouchBegan and TouchMoved report a press in progress, and only TouchEnded a completed click. A checkbox toggles
    // and reports in TouchBegan alone. `touch` tells the fingers apart for the zones; 0 leaves the zones alone.
    IntCode TouchBegan(int x, int y, unsigned touch = 0);
    IntCode TouchMoved(int x, int y, unsigned touch = 0);
    IntCode TouchEnded(int x, int y, unsigned touch = 0);
    IntCode ButtonTouched(bool requirePressed) const;
    // Cancels the press in progress.
    void Abort();

    // A disabled manager ignores touches; its buttons look as before.
    void SetDisabled(bool disabled);
    bool IsEnabled() const { return !disabled_; }
    // These change the state of every button.
    void DisableAll();
    void EnableAll();

    void UpdateF(float dt);
    void Draw(Graphics* g);
    void MoveButtons(int dx, int dy);
    // Spreads the buttons' centres away from (cx, cy).
    void ExpandButtons(float cx, float cy, float fx, float fy);

private:
    struct Zone {
        std::unique_ptr<AlphaButton> button;
        unsigned touch = 0;  // The finger that holds it, or 0.

        void Hold(unsigned finger);
    };

    IntCode GrabTrack(int x, int y);
    void DragKnob(int x, int y);
    void PressZones(int x, int y, unsigned touch);
    void SlideOverZones(int x, int y, unsigned touch);
    void ReleaseZones(unsigned touch);

    std::vector<std::unique_ptr<AlphaButton>> buttons_;
    std::vector<Zone> zones_;
    AlphaButton* active_ = nullptr;  // Under the press in progress.
    int dragOffset_ = 0;             // From the finger to the dragged knob, along its track.
    bool disabled_ = false;
};
