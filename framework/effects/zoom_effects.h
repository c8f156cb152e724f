#pragma once

#include "framework/effects/io_effect.h"
#include "framework/util/geometry.h"

// Fades a dialog in while its size swings past its base scale and settles.
class DialogScaleIO : public LinearIOEffect {
public:
    // About the centre of the screen.
    explicit DialogScaleIO(float baseScale);
    DialogScaleIO(float centreX, float centreY, float baseScale)
        : LinearIOEffect(0.75f), centre_{centreX, centreY}, baseScale_(baseScale) {}

    void Init() { *this = DialogScaleIO(baseScale_); }

private:
    void Apply(Graphics* g, float factor) const override;

    Point centre_;
    float baseScale_;
};

// Fades a screen in while it shrinks to its size.
class FadeZoomIO : public LinearIOEffect {
public:
    FadeZoomIO() : LinearIOEffect(1) {}

    void Init() { *this = FadeZoomIO(); }
    void SetScale(float zoom) { zoom_ = zoom; }

private:
    void Apply(Graphics* g, float factor) const override;

    float zoom_ = 0.5f;
};
