/*
 * Shows a panel with buttons and turns touches and keys into calls of OnButton with the button's
 * id. Button areas are kept in the panel's coordinates, with x from its middle and y from its top.
 * Origin ties these to the board for drawing and for hit tests alike, so the two must go on using
 * it together.
 */
#include "desktop/stand_ins/dialogs/dialog.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "framework/scene/board_scene.h"
#include "game/assets/sounds.h"

namespace desktop {
namespace {

constexpr float kOpeningSeconds = 0.18f;
constexpr float kOpeningScale = 0.85f;
constexpr Color kShade{20, 8, 44, 175};
constexpr Point kButtonSize{220, 86};
constexpr float kSlotSpacing = 130;
constexpr float kFootHeight = 88;
constexpr float kPressedScale = 0.93f;

const char* PieceFor(DialogButton id) {
    if (id == DialogButton::Accept) return "button_green";
    return id == DialogButton::Cancel ? "button_red" : "button_sky";
}

}  // namespace

Dialog::Dialog(DialogKind kind, Panel panel, std::string title) : kind_(kind), panel_(panel), title_(std::move(title)) {
    // ScopedFont scales from the size last set by hand.
    for (ImageFont* font : {&art_.headlineFont, &art_.textFont}) font->SetScale(font->GetScale());
}

void Dialog::AddButton(DialogButton id, Slot slot, std::string label) {
    // Read before AddControl appends, so the size is the index that the new button will have.
    // Enter presses Accept until the focus is moved.
    if (id == DialogButton::Accept) focus_ = static_cast<int>(buttons_.size());
    // A slot of value 1 puts the button's middle 130 to the right of the panel's, so that it spans
    // 20 to 240.
    AddControl(id, {static_cast<float>(slot) * kSlotSpacing, FootY()}, kButtonSize, PieceFor(id));
    buttons_.back().label = std::move(label);
}

// A control whose piece is null takes touches and focus, but DrawButton leaves it out.
void Dialog::AddControl(DialogButton id, Point center, Point size, const char* piece) {
    const Point corner = center - size / 2;
    buttons_.push_back({id, {corner.x, corner.y, size.x, size.y}, piece});
}

float Dialog::FootY() const { return panel_.height - kFootHeight; }

// The answer may run after the dialog is destroyed, so it must not refer to the dialog. An empty
// one is allowed.
void Dialog::Finish(std::function<void()> answer) {
    Close();
    if (answer) engine::Post(std::move(answer));
}

Point Dialog::Origin() const {
    // The top is rounded down to a whole unit: a panel 601 high on a board of 1000 starts at 199,
    // not 199.5.
    return {static_cast<float>(Board::GetWidth() / 2), std::floor((Board::GetHeight() - panel_.height) / 2)};
}

std::optional<Point> Dialog::ButtonCenter(DialogButton id) const {
    const auto button = std::ranges::find(buttons_, id, &Button::id);
    if (button == buttons_.end()) return std::nullopt;
    return Origin() + button->area.Center();
}

std::optional<DialogButton> Dialog::ButtonAt(Point point) const {
    // Where areas overlap, the button added first wins.
    for (const Button& button : buttons_) {
        if (button.area.Contains(point - Origin())) return button.id;
    }
    return std::nullopt;
}

void Dialog::Update(float seconds) { secondsShown_ += seconds; }

void Dialog::OnTouch(const engine::Touch& touch) {
    const IntPoint finger = Board::GetBoardScene()->ToVirtual(touch.position);
    underFinger_ = ButtonAt({static_cast<float>(finger.x), static_cast<float>(finger.y)});
    if (touch.phase == engine::TouchPhase::Began) held_ = underFinger_;
    if (touch.phase != engine::TouchPhase::Ended) return;
    // A press counts only when the finger lifts from the button it went down on; sliding off and
    // back again still counts. Without the first test, a touch that missed every button would
    // compare equal and read an empty held_.
    if (held_ && held_ == underFinger_) Press(*held_);
    held_.reset();
}

void Dialog::OnKeyReleased(engine::Key key) {
    switch (key) {
        case engine::Key::Previous: return MoveFocus(-1);
        case engine::Key::Next: return MoveFocus(1);
        case engine::Key::Enter: return Press(buttons_[focus_].id);
        // Back skips the click sound and works even when the dialog has no Cancel button.
        case engine::Key::Back: return OnButton(DialogButton::Cancel);
        default: return;
    }
}

void Dialog::Press(DialogButton id) {
    Board::PlaySound(SOUND_BUBBLE_CLICK);
    OnButton(id);
}

void Dialog::MoveFocus(int step) {
    const int count = static_cast<int>(buttons_.size());
    // Adding the count keeps the remainder from going negative: from 0 a step back among 3 buttons
    // gives 2. The dialog needs at least one button, here and for Enter.
    focus_ = (focus_ + step + count) % count;
    focusShown_ = true;
}

void Dialog::Draw() {
    Board::GetBoardScene()->DrawLayer([this](Graphics* g) {
        const float left = 1 - std::min(secondsShown_ / kOpeningSeconds, 1.0f);
        // The opening slows towards its end. After 0.09 seconds left is 0.5 and opened 0.75, which
        // gives the panel a scale of 0.9625 and the shade an alpha of 131.
        const float opened = 1 - left * left;
        {
            const ScopedColor shade(g, kShade.WithAlpha(static_cast<int>(kShade.a * opened)));
            g->FillRect(0, 0, g->GetWidth(), g->GetHeight());
        }
        const float scale = std::lerp(kOpeningScale, 1.0f, opened);
        // The zoom is about the panel's middle in board coordinates, so it has to come before the
        // move to the panel's own. The shade is already drawn and does not grow with it.
        const ScopedScale zoom(g, scale, scale, Origin().x, Origin().y + panel_.height / 2);
        const ScopedTranslate toPanel(g, Origin().x, Origin().y);
        DrawPanel(g);
    });
}

void Dialog::DrawPanel(Graphics* g) {
    Canvas canvas(g, art_);
    canvas.Piece(panel_.piece, {0, panel_.height / 2});
    canvas.Piece("ribbon", {0, 22});
    canvas.Line(title_, {0, 9}, {.headline = true, .scale = 1.1f, .maxWidth = 410, .color = kHighlight});
    DrawContent(canvas);
    for (const Button& button : buttons_) DrawButton(canvas, button);
    if (focusShown_) {
        const Rect& area = buttons_[focus_].area;
        // The mark sways once a second, between 11 and 5 to the left of the button's edge.
        canvas.Piece("focus", {area.x - 8 + 3 * std::sin(secondsShown_ * 2 * kPi), area.Center().y});
    }
}

void Dialog::DrawButton(Canvas& canvas, const Button& button) const {
    if (!button.piece) return;
    const float scale = held_ == button.id && underFinger_ == button.id ? kPressedScale : 1;
    canvas.Piece(button.piece, button.area.Center(), scale, scale);
    // The width limit shrinks along with the scale, or a label already squeezed to fit would keep
    // its size while its button is pressed.
    canvas.Line(button.label, button.area.Center() - Point{0, 4},
                {.headline = true, .scale = 0.9f * scale, .maxWidth = 170 * scale});
}

}  // namespace desktop
