/*
 * Turns touches into button ids through two independent groups. A press on an ordinary button
 * lives in active_: TouchBegan picks it, TouchMoved updates its state, and TouchEnded reads that
 * state to decide the click and then lets go. active_ is a bare pointer to a button that buttons_
 * owns, so whatever destroys or gives away a button must clear it too. Zones run beside this: each
 * remembers the finger that holds it, so several can be down at once.
 */
#include "framework/widgets/alpha_button_manager.h"

#include <algorithm>

namespace {

using ButtonList = std::vector<std::unique_ptr<AlphaButton>>;

AlphaButton* FirstWithId(const ButtonList& buttons, int id) {
    for (const auto& button : buttons) {
        if (button->id() == id) return button.get();
    }
    return nullptr;
}

// Searches from the back because later buttons are drawn over earlier ones: where two overlap, the
// one the player sees takes the touch.
AlphaButton* Topmost(const ButtonList& buttons, const auto& matches) {
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), matches);
    return found == buttons.rend() ? nullptr : found->get();
}

}  // namespace

AlphaButton& AlphaButtonManager::AddButton(std::unique_ptr<AlphaButton> button) {
    return *buttons_.emplace_back(std::move(button));
}

AlphaButton& AlphaButtonManager::AddZone(std::unique_ptr<AlphaButton> button) {
    zones_.push_back({std::move(button)});
    return *zones_.back().button;
}

// The press ends even if another button held it or the search fails. Only buttons_ is searched, so
// a zone is not found.
std::unique_ptr<AlphaButton> AlphaButtonManager::Remove(const AlphaButton* button) {
    active_ = nullptr;
    const auto found = std::ranges::find(buttons_, button, &std::unique_ptr<AlphaButton>::get);
    if (found == buttons_.end()) return nullptr;
    // Ownership moves out before the erase, which then destroys only an empty pointer.
    std::unique_ptr<AlphaButton> removed = std::move(*found);
    buttons_.erase(found);
    return removed;
}

std::unique_ptr<AlphaButton> AlphaButtonManager::Remove(IntCode id) {
    const AlphaButton* button = GetButton(id);
    return button ? Remove(button) : nullptr;
}

// References handed out by AddButton and AddZone dangle after this. The disabled flag is kept.
void AlphaButtonManager::Clear() {
    buttons_.clear();
    zones_.clear();
    active_ = nullptr;
    dragOffset_ = 0;
}

AlphaButton* AlphaButtonManager::GetButton(IntCode id) { return FirstWithId(buttons_, id); }

const AlphaButton* AlphaButtonManager::GetButton(IntCode id) const { return FirstWithId(buttons_, id); }

bool AlphaButtonManager::HasButton(const AlphaButton* button) const {
    return std::ranges::any_of(buttons_, [button](const auto& held) { return held.get() == button; });
}

std::optional<Rect> AlphaButtonManager::GetTouchRect(IntCode id) const {
    const AlphaButton* button = GetButton(id);
    return button ? std::optional(button->touchRect()) : std::nullopt;
}

IntCode AlphaButtonManager::TouchBegan(int x, int y, unsigned touch) {
    if (disabled_) return 0;
    // Zones come before the check of active_, so a second finger can press one while the first
    // holds a button.
    if (touch != 0) PressZones(x, y, touch);
    if (active_) return 0;

    active_ = Topmost(buttons_, [&](const auto& button) { return button->over(x, y); });
    // Tracks are tried only when no button lies under the finger, so a button wins over a track it
    // overlaps.
    if (!active_) return GrabTrack(x, y);

    // A checkbox flips; other buttons are always set to checked.
    active_->setChecked(!active_->isCheckbox() || !active_->checked());
    // Keeps the gap between finger and knob so that the knob does not jump: with the knob at 40
    // and the finger at 55 the offset is -15, and a move to 65 puts the knob at 50.
    if (active_->isSlider()) dragOffset_ = active_->slider_->knob - active_->distanceAlongTrack(x, y);
    return active_->id();
}

// A touch on a slider's bare track brings the knob under the finger.
IntCode AlphaButtonManager::GrabTrack(int x, int y) {
    active_ = Topmost(buttons_, [&](const auto& button) { return button->overTrack(x, y); });
    if (!active_) return 0;
    // With a half size of 10, a finger at 100 puts the knob at 90.
    dragOffset_ = -active_->halfKnobSize();
    DragKnob(x, y);
    active_->setState(ButtonState::Pressed);
    return active_->id();
}

void AlphaButtonManager::DragKnob(int x, int y) {
    active_->slider_->knob = active_->distanceAlongTrack(x, y) + dragOffset_;
}

IntCode AlphaButtonManager::TouchMoved(int x, int y, unsigned touch) {
    if (disabled_) return 0;
    if (touch != 0) SlideOverZones(x, y, touch);
    if (!active_) return 0;

    if (active_->isSlider()) {
        DragKnob(x, y);
        return active_->id();
    }
    if (active_->isCheckbox() || active_->disabled()) return 0;
    // Sliding off releases the button without ending the press, so sliding back presses it again.
    active_->setState(active_->over(x, y) ? ButtonState::Pressed : ButtonState::Normal);
    return ButtonTouched(/*requirePressed=*/true);
}

// The state that the last move left decides; where the finger lifts does not matter.
IntCode AlphaButtonManager::TouchEnded(int /*x*/, int /*y*/, unsigned touch) {
    if (disabled_) return 0;
    if (touch != 0) ReleaseZones(touch);
    if (!active_) return 0;

    // Skips Abort, which would set the state to Normal.
    if (active_->isCheckbox()) {
        active_ = nullptr;
        return 0;
    }
    // Must be read before Abort, which resets the state and clears active_.
    const IntCode clicked = ButtonTouched(/*requirePressed=*/true);
    active_->correctSlider();
    Abort();
    return clicked;
}

// Without requirePressed, a held button is reported even after the finger has slid off it.
IntCode AlphaButtonManager::ButtonTouched(bool requirePressed) const {
    if (disabled_ || !active_ || (requirePressed && active_->state() != ButtonState::Pressed)) return 0;
    return active_->id();
}

void AlphaButtonManager::Abort() {
    // A button that was disabled during the press keeps its state.
    if (active_ && !active_->disabled()) active_->setState(ButtonState::Normal);
    active_ = nullptr;
}

void AlphaButtonManager::SetDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) Abort();
}

void AlphaButtonManager::DisableAll() {
    for (const auto& button : buttons_) button->setDisabled(true);
    active_ = nullptr;
}

void AlphaButtonManager::EnableAll() {
    for (const auto& button : buttons_) button->setDisabled(false);
}

void AlphaButtonManager::UpdateF(float dt) {
    for (const auto& button : buttons_) button->updateF(dt);
}

void AlphaButtonManager::Draw(Graphics* g) {
    for (const auto& button : buttons_) {
        if (button->letManagerDraw()) button->draw(g);
    }
}

void AlphaButtonManager::MoveButtons(int dx, int dy) {
    for (const auto& button : buttons_) button->move(dx, dy);
}

// Scales each centre's distance from (cx, cy): with cx 100 and fx 2, a centre at 150 goes to 200.
// The buttons really move, so repeated calls compound, and the casts drop fractions.
void AlphaButtonManager::ExpandButtons(float cx, float cy, float fx, float fy) {
    for (const auto& button : buttons_) {
        const int centreX = static_cast<int>((button->centerX() - cx) * fx + cx);
        const int centreY = static_cast<int>((button->centerY() - cy) * fy + cy);
        button->move(centreX - button->centerX(), centreY - button->centerY());
    }
}

void AlphaButtonManager::Zone::Hold(unsigned finger) {
    touch = finger;
    button->setState(finger != 0 ? ButtonState::Pressed : ButtonState::Normal);
}

void AlphaButtonManager::PressZones(int x, int y, unsigned touch) {
    for (Zone& zone : zones_) {
        // Only a zone in the Normal state can be taken, so one that is already pressed keeps its
        // finger.
        if (zone.button->state() == ButtonState::Normal && zone.button->over(x, y)) zone.Hold(touch);
    }
}

void AlphaButtonManager::SlideOverZones(int x, int y, unsigned touch) {
    for (Zone& zone : zones_) {
        const bool held = zone.touch == touch;
        // Acts only when holding and touching disagree: a held zone that the finger has left is
        // released, and one it has entered is pressed.
        if (!zone.button->disabled() && held != zone.button->over(x, y)) zone.Hold(held ? 0 : touch);
    }
}

// Needs a nonzero touch, since 0 would match the idle zones.
void AlphaButtonManager::ReleaseZones(unsigned touch) {
    for (Zone& zone : zones_) {
        if (!zone.button->disabled() && zone.touch == touch) zone.Hold(0);
    }
}
