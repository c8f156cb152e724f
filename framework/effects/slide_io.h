#pragma once

#include <optional>

#include "framework/curves/bezier.h"
#include "framework/effects/io_effect.h"
#include "framework/graphics/color.h"

enum class SlideDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// The effect of most dialogs. Its curve's x slides the dialog and its y scales it; the default curve only pops.
class SlideIO : public LinearIOEffect {
public:
    explicit SlideIO(SlideDirection direction = SlideDirection::Up) : LinearIOEffect(0.75f), direction_(direction) {}

    void Init() { *this = SlideIO(); }
    void SetDirection(SlideDirection direction) { direction_ = direction; }
    void SetPoint(int index, float x, float y) { curve_.setPoint(index, x, y); }
    // Grows the dialog out of this point of the screen, without sliding.
    void SetTranslateHack(float x, float y) { pivot_ = Point{x, y}; }
    float GetScale(float factor = 1) const { return curve_.y(param_ * param_) * factor; }

    // A veil over the whole screen that comes and goes with the effect. Only DrawFade draws it.
    void SetFadeColor(int r, int g, int b, int a) { fadeColor_ = {r, g, b, a}; }
    void DrawFade(Graphics* g) const;

private:
    void Apply(Graphics* g, float factor) const override;
    Point SlideOffset() const;

    SlideDirection direction_;
    CubicBezierCurve curve_{{0, 0}, {0, 1.8f}, {0, 1}, {0, 1}};
    Color fadeColor_{0, 0, 0, 0};
    std::optional<Point> pivot_;
};
