/*
 * Keeps a button's place, its look in each state and its slider knob, answers hit tests and draws
 * the result. The state selects one entry of looks_, which supplies picture, cel and text colour.
 * Hit testing and drawing start from the same position but then part: touchRect adds the padding
 * and the raw knob distance, while drawing adds the picture offsets and the knob held on its
 * track. Setting a loaded normal picture overwrites the size, so a size or scale of the caller's
 * own has to be set after it.
 */
#include "framework/widgets/alpha_button.h"

#include <algorithm>

#include "framework/curves/curve_math.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/layout.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/geometry_ops.h"

namespace {

constexpr float kAlphaPerTick = 0.025f;

}  // namespace

AlphaButton::AlphaButton(IntCode id) : id_(id) {}

AlphaButton::AlphaButton(IntCode id, const LayoutElement* element) : AlphaButton(id) {
    if (!element) return;
    setPosition(element->x, element->y);
    setImage(element->image);
}

// The destructor and the move assignment are defined here because the owned overlay needs the
// complete PCImage type to be deleted, and the header only declares it.
AlphaButton::~AlphaButton() = default;
AlphaButton& AlphaButton::operator=(AlphaButton&&) noexcept = default;

void AlphaButton::init() { *this = AlphaButton(); }

void AlphaButton::setPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void AlphaButton::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void AlphaButton::setScale(float sx, float sy) {
    scale_ = Point{sx, sy};
    // The move has to come before SetSize, as it is worked out from the old size. A width of 100
    // at scale 0.5 moves right by 25 and then becomes 50, so the centre stays put.
    move(static_cast<int>((width_ - sx * width_) / 2), static_cast<int>((height_ - sy * height_) / 2));
    SetSize(static_cast<int>(sx * width_), static_cast<int>(sy * height_));
}

Rect AlphaButton::touchRect() const {
    const IntPoint knob = slider_ ? slider_->along(slider_->knob) : IntPoint{};
    // The left and top padding shift the corner, so they are taken off the size again: left -10
    // and right 10 turn a width of 100 into 120.
    return RectOf(x_ + knob.x + padding_.left, y_ + knob.y + padding_.top, width_ + padding_.right - padding_.left,
                  height_ + padding_.bottom - padding_.top);
}

bool AlphaButton::over(int x, int y, bool force) const {
    return (force || !disabled()) && touchRect().Contains(ToPoint({x, y}));
}

std::span<AlphaButton::Look> AlphaButton::looksIn(ButtonState state, bool all) {
    return all ? std::span<Look>(looks_) : std::span<Look>(&lookIn(state), 1);
}

IntPoint AlphaButton::celSize(ButtonState state) const {
    const PCImage* picture = look(state).picture();
    return picture ? IntPoint{picture->GetCelWidth(), picture->GetCelHeight()} : IntPoint{};
}

// The looks keep the address of the picture pointer, so a picture swapped behind it shows up
// without another call. The size, however, is read only now, and stays as it was if no picture is
// loaded yet.
void AlphaButton::setImage(ButtonState state, PCImage** image, bool all) {
    if (!image) return;
    for (Look& each : looksIn(state, all)) each.image = image;

    // A pressed picture sets the size only while there is no normal one, as with a button that is
    // bare until touched.
    const bool showsOnlyWhenPressed = state == ButtonState::Pressed && !look(ButtonState::Normal).image;
    if (*image && (all || state == ButtonState::Normal || showsOnlyWhenPressed)) {
        const IntPoint size = celSize(state);
        SetSize(size.x, size.y);
    }
}

// Unlike setImage, this leaves the button's size alone.
void AlphaButton::replaceImages(PCImage** image) {
    for (Look& each : looks_) each.image = image;
}

void AlphaButton::setCel(ButtonState state, int column, int row, bool all) {
    for (Look& each : looksIn(state, all)) {
        each.column = column;
        each.row = row;
    }
}

void AlphaButton::SetOverLayImage(PCImage* image, int x, int y) {
    // The check spares the owned picture when the other overload passes in its own pointer; an
    // unconditional reset would delete the picture about to be shown. Any other picture releases
    // the owned one.
    if (image != overlay_.owned.get()) overlay_.owned.reset();
    overlay_.image = image;
    overlay_.offset = {x, y};
}

void AlphaButton::SetOverLayImage(std::unique_ptr<PCImage> image, int x, int y) {
    overlay_.owned = std::move(image);
    SetOverLayImage(overlay_.owned.get(), x, y);
}

void AlphaButton::setText(std::string_view text, ImageFont* font, int dx, int dy) {
    label_ = Label{std::string(text), font, {dx, dy}};
}

void AlphaButton::setTextColor(ButtonState state, int r, int g, int b, int a, bool all) {
    for (Look& each : looksIn(state, all)) each.textColor = {r, g, b, a};
}

void AlphaButton::setColor(int r, int g, int b, int a) { tint_ = Color{r, g, b, a}; }

void AlphaButton::setDisabled(bool disabled, int alpha) {
    state_ = disabled ? ButtonState::Disabled : ButtonState::Normal;
    disabledAlpha_ = alpha;
}

void AlphaButton::setChecked(bool checked) { state_ = checked ? ButtonState::Pressed : ButtonState::Normal; }

// With a negative length this gives 0, whereas std::clamp requires its bounds to be in order.
int AlphaButton::Slider::knobOnTrack() const { return std::max(0, std::min(knob, length)); }

float AlphaButton::sliderVal() const {
    if (!slider_ || slider_->length <= 0) return 0;
    const float share = static_cast<float>(slider_->knobOnTrack()) / slider_->length;
    // A knob 50 pixels along a track of 200 gives 0.25, or 0.75 on a vertical slider, whose pixels
    // count down from the top.
    return slider_->vertical ? 1 - share : share;
}

void AlphaButton::setSliderVal(float value) {
    if (!slider_) return;
    const float share = ClampToUnit(slider_->vertical ? 1 - value : value);
    slider_->knob = static_cast<int>(share * slider_->length);
}

void AlphaButton::correctSlider() {
    if (slider_) slider_->knob = slider_->knobOnTrack();
}

bool AlphaButton::overTrack(int x, int y) const {
    if (!slider_ || disabled()) return false;
    const IntPoint knob = celSize(ButtonState::Normal);
    const IntPoint travel = slider_->along(slider_->length);
    // The track reaches from the knob's first position to the far edge of its last: a knob 30 wide
    // with 200 of travel covers 230. Padding plays no part.
    return RectOf(x_, y_, knob.x + travel.x, knob.y + travel.y).Contains(ToPoint({x, y}));
}

// The button must be a slider, since slider_ is read unchecked. The size comes from the picture of
// the Over state.
int AlphaButton::halfKnobSize() const {
    const IntPoint knob = celSize(ButtonState::Over);
    return (slider_->vertical ? knob.y : knob.x) / 2;
}

void AlphaButton::updateF(float dt) { alpha_ = MoveTowards(alpha_, wantedAlpha_, kAlphaPerTick * dt); }

void AlphaButton::draw(Graphics* g) {
    if (!visible_) return;
    // A plain button leaves the colour alone, so that it fades with whatever effect its screen has set up.
    const std::optional<Color> color = imageColor();
    if (color) {
        g->SetColorizeImages(true);
        g->SetColor(*color);
    }
    drawImages(g);
    if (label_) drawLabel(g);
    // drawLabel turns colorizing on by itself, so it has to be switched off after a label even
    // when the images had no colour.
    if (color || label_) g->SetColorizeImages(false);
}

// Disabled dimming comes first and scales the tint's alpha: 200 with a disabled alpha of 128 gives
// 100. Otherwise a tint is used as it is, without alpha_. An empty result means that the colour
// state is not touched.
std::optional<Color> AlphaButton::imageColor() const {
    if (disabled() && disabledAlpha_ < 255) {
        const Color tint = tint_.value_or(kWhite);
        return tint.WithAlpha(tint.a * disabledAlpha_ / 255);
    }
    if (tint_ || alpha_ == 1) return tint_;
    return kWhite.WithAlpha(ToAlpha(alpha_));
}

void AlphaButton::drawImages(Graphics* g) const {
    const IntPoint knob = slider_ ? slider_->along(slider_->knobOnTrack()) : IntPoint{};
    const int left = drawX() + knob.x;
    const int top = drawY() + knob.y;
    const Look& shown = look(state_);
    const PCImage* picture = shown.picture();

    if (!scale_) {
        g->DrawImageCel(picture, left, top, shown.column, shown.row);
        g->DrawImage(overlay_.image, left + overlay_.offset.x, top + overlay_.offset.y);
        return;
    }
    const auto [sx, sy] = *scale_;
    // The cel rectangle is asked of the picture itself, so a state without one must be skipped
    // here.
    if (picture) g->DrawImageScaledTL(picture, left, top, sx, sy, picture->GetCelRect(shown.column, shown.row));
    g->DrawImageScaledTL(overlay_.image, left + static_cast<int>(overlay_.offset.x * sx),
                         top + static_cast<int>(overlay_.offset.y * sy), sx, sy);
}

void AlphaButton::drawLabel(Graphics* g) const {
    const Color color = look(state_).textColor;
    g->SetColorizeImages(true);
    // The label fades with the tint's alpha, but follows neither alpha_ nor disabledAlpha_.
    g->SetColor(color.WithAlpha(color.a * tint_.value_or(kWhite).a / 255));
    g->SetFont(label_->font);
    g->WriteString(label_->text, centerX() + label_->offset.x, y_ + label_->offset.y, Align::Center);
}
