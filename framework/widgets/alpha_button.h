#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/graphics/color.h"
#include "framework/util/geometry.h"
#include "framework/util/int_code.h"

class Graphics;
class ImageFont;
class PCImage;
struct LayoutElement;

// A checked checkbox is Pressed.
enum class ButtonState { Normal = 0, Over = 1, Pressed = 2, Disabled = 3 };

// A rectangle that reports its id when touched, with a picture for each state. It can also carry a label, a tint and
// an overlay, and act as a checkbox or as the knob of a slider. An AlphaButtonManager owns it and feeds it touches.
class AlphaButton {
public:
    explicit AlphaButton(IntCode id = 0);
    // Takes its place, and its picture if there is one, from a layout.
    AlphaButton(IntCode id, const LayoutElement* element);
    AlphaButton(IntCode id, const LayoutElement& element) : AlphaButton(id, &element) {}
    virtual ~AlphaButton();

    // Restores every default, the id included.
    void init();

    virtual void updateF(float dt);
    virtual void draw(Graphics* g);

    IntCode id() const { return id_; }
    void setID(IntCode id) { id_ = id; }

    // Place and size.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int centerX() const { return x_ + width_ / 2; }
    int centerY() const { return y_ + height_ / 2; }
    void setPosition(int x, int y);
    void move(int dx, int dy) { setPosition(x_ + dx, y_ + dy); }
    void SetSize(int width, int height);
    // Shrinks or grows the button about its centre. A second call scales the already scaled size.
    virtual void setScale(float sx, float sy);
    float scaleX() const { return scale_ ? scale_->x : 1; }
    float scaleY() const { return scale_ ? scale_->y : 1; }

    // Offsets move the picture, never the touch rectangle.
    void setOffset(int dx, int dy) { offset_ = {dx, dy}; }
    int offsetX() const { return offset_.x; }
    int offsetY() const { return offset_.y; }
    void setPressedOffset(int dx, int dy) { pressedOffset_ = {dx, dy}; }
    int drawX() const { return x_ + offset_.x + (checked() ? pressedOffset_.x : 0); }
    int drawY() const { return y_ + offset_.y + (checked() ? pressedOffset_.y : 0); }

    // Each value is added to that edge of the touch rectangle: (-10, -10, 10, 10) enlarges it all round.
    void setPadding(int left, int top, int right, int bottom) { padding_ = {left, top, right, bottom}; }
    // Where the button takes touches; for a slider, where its knob does.
    Rect touchRect() const;
    // A disabled button is hit only with force. An invisible one is hit like any other.
    bool over(int x, int y, bool force = false) const;

    // Pictures. The normal picture gives the button its size.
    void setImage(PCImage** image, bool all = true) { setImage(ButtonState::Normal, image, all); }
    void setImage(ButtonState state, PCImage** image, bool all = false);
    void replaceImages(PCImage** image);
    void setOverImage(PCImage** image) { lookIn(ButtonState::Over).image = image; }
    void setPressedImage(PCImage** image) { lookIn(ButtonState::Pressed).image = image; }
    void setDisabledImage(PCImage** image) { lookIn(ButtonState::Disabled).image = image; }
    void setCel(ButtonState state, int column, int row, bool all = false);
    // A picture drawn over the button: either one that is shared with others, or the button's own.
    void SetOverLayImage(PCImage* image, int x, int y);
    void SetOverLayImage(std::unique_ptr<PCImage> image, int x, int y);

    void setText(std::string_view text, ImageFont* font, int dx, int dy);
    void setTextColor(ButtonState state, int r, int g, int b, int a, bool all = false);
    void setColor(int r, int g, int b, int a = 255);
    // Opacity from 0 to 1. updateF eases it towards the wanted alpha.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = wantedAlpha_ = alpha; }
    void setWantedAlpha(float alpha) { wantedAlpha_ = alpha; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool letManagerDraw() const { return letManagerDraw_; }
    void setLetManagerDraw(bool draw) { letManagerDraw_ = draw; }

    ButtonState state() const { return state_; }
    void setState(ButtonState state) { state_ = state; }
    bool disabled() const { return state_ == ButtonState::Disabled; }
    // `alpha` is the opacity while disabled. Enabling also unchecks a checkbox.
    void setDisabled(bool disabled, int alpha = 255);

    bool isCheckbox() const { return checkbox_; }
    void setIsCheckbox(bool checkbox) { checkbox_ = checkbox; }
    bool checked() const { return state_ == ButtonState::Pressed; }
    void setChecked(bool checked);

    // The button becomes a knob that travels `length` pixels to the right of, or down from, its position.
    void makeSlider(int length, bool vertical) { slider_ = Slider{length, vertical}; }
    bool isSlider() const { return slider_.has_value(); }
    // From 0 to 1. A vertical slider has 1 at the top.
    float sliderVal() const;
    void setSliderVal(float value);
    // Puts a knob that was dragged past an end back on its track.
    void correctSlider();

protected:
    // How the button looks in one state.
    struct Look {
        PCImage** image = nullptr;
        int column = 0;
        int row = 0;
        Color textColor = kBlack;

        PCImage* picture() const { return image ? *image : nullptr; }
    };

    struct Overlay {
        PCImage* image = nullptr;
        IntPoint offset;
        std::unique_ptr<PCImage> owned;
    };

    const Look& look(ButtonState state) const { return looks_[static_cast<int>(state)]; }
    const Overlay& overlay() const { return overlay_; }

private:
    friend class AlphaButtonManager;

    struct Padding {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    struct Slider {
        int length = 0;
        bool vertical = false;
        int knob = 0;  // Pixels along the track; beyond its ends during a drag.

        int knobOnTrack() const;
        IntPoint along(int distance) const { return vertical ? IntPoint{0, distance} : IntPoint{distance, 0}; }
    };

    struct Label {
        std::string text;
        ImageFont* font = nullptr;
        IntPoint offset;
    };

    AlphaButton& operator=(AlphaButton&&) noexcept;

    Look& lookIn(ButtonState state) { return looks_[static_cast<int>(state)]; }
    std::span<Look> looksIn(ButtonState state, bool all);
    IntPoint celSize(ButtonState state) const;

    // For the manager, which drags sliders.
    bool overTrack(int x, int y) const;
    int distanceAlongTrack(int x, int y) const { return slider_->vertical ? y - y_ : x - x_; }
    int halfKnobSize() const;

    std::optional<Color> imageColor() const;
    void drawImages(Graphics* g) const;
    void drawLabel(Graphics* g) const;

    IntCode id_;
    ButtonState state_ = ButtonState::Normal;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    IntPoint offset_;
    IntPoint pressedOffset_;
    Padding padding_;
    std::optional<Point> scale_;
    std::array<Look, 4> looks_;
    Overlay overlay_;
    std::optional<Label> label_;
    std::optional<Color> tint_;
    std::optional<Slider> slider_;
    float alpha_ = 1;
    float wantedAlpha_ = 1;
    int disabledAlpha_ = 0;
    bool visible_ = true;
    bool letManagerDraw_ = true;
    bool checkbox_ = false;
};

// A touch area over something that the screen draws itself.
class InvisibleButton : public AlphaButton {
public:
    explicit InvisibleButton(IntCode id = 0, int x = 0, int y = 0, int width = 0, int height = 0) : AlphaButton(id) {
        setPosition(x, y);
        SetSize(width, height);
    }

    void updateF(float) override {}
    void draw(Graphics*) override {}
};
