/*
 * Animates a picture around a fixed home. Update advances the drift, the squash clock and the
 * pulse, and recomputes the position from home, so errors do not build up. Draw then chooses
 * between the squash and the pulse.
 */
#include "framework/widgets/small_bubble.h"

#include <cmath>

#include "framework/curves/curve_math.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/geometry_ops.h"
#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

// Finds the point to draw around. With a single cel 40 wide, x 100 becomes 120 when it is a corner
// and stays 100 when centred. Without a picture the point is used as given.
Point HomeOf(int x, int y, const PCImage* image, bool centred) {
    if (image) {
        x += image->GetCelWidth() / 2 - (centred ? image->GetWidth() / 2 : 0);
        y += image->GetCelHeight() / 2 - (centred ? image->GetHeight() / 2 : 0);
    }
    return ToPoint({x, y});
}

}  // namespace

// Picture() reads image_, which is declared before home_ and so is already set when home_ needs
// it.
SmallBubble::SmallBubble(int x, int y, PCImage** image, bool squash, bool centred)
    : image_(image), squash_(squash), home_(HomeOf(x, y, Picture(), centred)), position_(home_) {
    SetNewAlpha();
    drift_.RandomizePhases();
    drift_.amplitude = {8, 6};
    if (!squash) {
        drift_.amplitude.x += Rand(4.0f);
        drift_.amplitude.y += Rand(4.0f);
    }
    drift_.RandomizeFactors(squash ? 0.75f : 0.5f);
    pulseAngle_ = RandomRadians();
    pulseSpeed_ = 0.01f + Rand(0.005f);
}

void SmallBubble::SetNewAlpha() {
    // A start below 0 is a waiting time: from -50, at a rise of 1 a tick, the bubble stays hidden
    // for 50 ticks. A squashing bubble starts at 0 and shows after the next update.
    appearance_ = squash_ ? 0 : -Rand(50.0f);
    appearanceTarget_ = squash_ ? 255 : 100 + Rand(156);
}

void SmallBubble::Update(float dt) {
    squashTime_ += 0.03f * dt;
    drift_.Update(dt);
    const float riseSpeed = squash_ ? 2 : 1;
    appearance_ = MoveTowards(appearance_, appearanceTarget_, (appearance_ < appearanceTarget_ ? riseSpeed : 6) * dt);
    position_ = home_ + drift_.Offset();
    pulseAngle_ = AdvancePhase(pulseAngle_, pulseSpeed_ * dt);
}

float SmallBubble::GetScaleX() const {
    if (!squash_) return scale_;
    // The width varies by at most 2.5 percent and the height by 1.
    return scale_ * (1 + 0.025f * std::cos(squashTime_ * drift_.factor1) * std::sin(drift_.phase1 * drift_.factor2));
}

float SmallBubble::GetScaleY() const {
    if (!squash_) return scale_;
    return scale_ * (1 - 0.01f * std::sin(squashTime_ * drift_.factor2) * std::cos(drift_.phase1 * drift_.factor1));
}

void SmallBubble::Draw(Graphics* g) const {
    const PCImage* picture = Picture();
    if (appearance_ <= 0 || !picture) return;
    if (!squash_) g->SetColor(kWhite.WithAlpha(ToAlpha(Pulse(pulseAngle_, 0.05f, 0.95f))));

    const Point centre = squash_ ? position_ + offset_ : position_;
    if (cel_ == kWholePicture) {
        g->DrawImageScaledF(picture, centre.x, centre.y, GetScaleX(), GetScaleY());
    } else {
        g->DrawImageScaledF(picture, centre.x, centre.y, GetScaleX(), GetScaleY(), picture->GetCelRect(cel_));
    }
}
