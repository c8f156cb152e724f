#pragma once

#include "framework/widgets/drift.h"

class Graphics;
class PCImage;

// A decorative picture that floats about its home, either breathing (squash) or pulsing its opacity.
class SmallBubble {
public:
    // (x, y) is the picture's centre when `centred`, else its top left corner.
    SmallBubble(int x, int y, PCImage** image, bool squash, bool centred);

    void SetCel(int cel) { cel_ = cel; }
    void SetScale(float scale) { scale_ = scale; }
    // Moves the picture of a squashing bubble.
    void SetOffset(float x, float y) { offset_ = {x, y}; }
    // Hides the bubble for a moment.
    void SetNewAlpha();

    void Update(float dt);
    void Draw(Graphics* g) const;

    // The centre, without the offset.
    Point GetPosition() const { return position_; }
    float GetScaleX() const;
    float GetScaleY() const;

private:
    static constexpr int kWholePicture = -1;

    const PCImage* Picture() const { return image_ ? *image_ : nullptr; }

    PCImage** image_;
    bool squash_;
    Point home_;
    Point position_;
    Point offset_;
    Drift drift_;
    float appearance_ = 0;  // The bubble shows while this is above 0.
    float appearanceTarget_ = 0;
    float squashTime_ = 0;
    float pulseAngle_ = 0;
    float pulseSpeed_ = 0;
    float scale_ = 1;
    int cel_ = kWholePicture;
};
