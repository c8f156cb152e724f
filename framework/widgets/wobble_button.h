#pragma once

#include <optional>

#include "framework/widgets/alpha_button.h"
#include "framework/widgets/drift.h"

// The game's standard button: its picture floats, breathes, and squashes like jelly under a finger. The touch
// rectangle stays put. Label, tint, pressed offset and slider are not drawn.
class WobbleButton : public AlphaButton {
public:
    explicit WobbleButton(IntCode id, const LayoutElement* element = nullptr);
    WobbleButton(IntCode id, const LayoutElement& element) : WobbleButton(id, &element) {}

    void updateF(float dt) override;
    void draw(Graphics* g) override;

    void Move(int dx, int dy) { move(dx, dy); }
    // The speed of the breathing, in radians a tick.
    void SetGeneralWobbleSpeed(float speed) { breathingSpeed_ = speed; }
    // The share of a squash that passes in a tick.
    void SetWobbleSpeed(float speed) { squashSpeed_ = speed; }
    // The strength of the breathing and of the floating.
    void SetEffectScale(float sx, float sy);
    // Gives a gentle squash after a delay.
    void Wobble(int ticks) { wobbleDelay_ = ticks; }

    // The squash and the centre of the picture, for labels and icons that ride on the button.
    float ScaleX() const;
    float ScaleY() const;
    float DrawX() const;
    float DrawY() const;

private:
    struct Squash {
        float progress;
        float angle;  // Turns the squash from one axis to the other.
    };

    void StartSquash(float amplitude);
    void UpdateSquash(float dt);
    float SquashDepth() const;

    Drift drift_;
    Point effectScale_{1, 1};
    float breathingAngle_ = 0;
    float breathingSpeed_ = 0;
    std::optional<Squash> squash_;
    float squashAmplitude_ = 1;
    float squashSpeed_ = 0.0075f;
    float wobbleDelay_ = -1;  // Negative when none is due.
};
