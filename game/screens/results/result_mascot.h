#pragma once

#include <string_view>

#include "framework/util/geometry.h"

class Graphics;
class PCImage;
class ScreenLayout;

// The mascot of a result screen: he grows out of his feet, and blinks.
class ResultMascot {
public:
    ResultMascot(const ScreenLayout& layout, std::string_view eyesClosedPiece);

protected:
    void Update(float ticks);
    // `feet` is the point of the picture, from its centre, that stands at `at`.
    void Draw(Graphics* g, Point at, Point feet, float degrees, float stretch) const;
    // Of the element that he stands in.
    Point Center() const { return {static_cast<float>(center_.x), static_cast<float>(center_.y)}; }

private:
    static constexpr float kBlinkTicks = 17.5f;

    void Blink(float ticks);

    const PCImage* eyesOpen_;
    const PCImage* eyesClosed_;
    IntPoint center_;
    float growth_ = 0.1f;
    float sinceBlink_ = kBlinkTicks;
    float nextBlink_;
    bool blinksTwice_ = false;
};

// He bounces from side to side.
class CheeringMascot : ResultMascot {
public:
    using ResultMascot::ResultMascot;

    void Update(float ticks);
    void Draw(Graphics* g) const;

private:
    float sway_ = 0;
};

// He sways slowly and heaves a sigh now and then.
class SighingMascot : ResultMascot {
public:
    using ResultMascot::ResultMascot;

    void Update(float ticks);
    void Draw(Graphics* g) const;

private:
    float sway_ = 0;
    float hop_ = 2;
    float ticksToHop_ = 100;
};
