/*
 * Layers three motions on a button's picture: a drift that moves it, a breathing that scales it
 * gently, and a squash set off by a press or by Wobble. updateF advances them, and draw combines
 * them without touching the button's own position. squash_ is empty when no squash runs, and the
 * scale functions then return 1.
 */
#include "framework/widgets/wobble_button.h"

#include <cmath>

#include "framework/curves/bezier.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

// A squash swells quickly and dies away slowly.
constexpr CubicBezierCurve1D kSquashEnvelope{0, 1, 0, 0};
constexpr float kPressAmplitude = 1;
constexpr float kWobbleAmplitude = 0.25f;

// A finger holds the button flattened, near the peak of the envelope.
constexpr float kFlattenedAngle = kPi / 2;
constexpr float kHeldProgress = 0.25f;
constexpr float kHoldPullPerTick = 0.05f;
constexpr float kSwingPerTick = 0.15f;

constexpr float kBreathingDepth = 0.025f;
constexpr float kNearlyOpaque = 0.9f;

}  // namespace

WobbleButton::WobbleButton(IntCode id, const LayoutElement* element) : AlphaButton(id, element) {
    drift_.RandomizePhases();
    drift_.RandomizeFactors(0.75f);
    SetEffectScale(1, 1);
    breathingAngle_ = RandomRadians();
    breathingSpeed_ = 0.02f + Rand(0.01f);
}

// Also draws new random drift amplitudes, so a repeated call changes the float even with the same
// arguments.
void WobbleButton::SetEffectScale(float sx, float sy) {
    effectScale_ = {sx, sy};
    drift_.amplitude.x = sx * (4 + Rand(4.0f));
    drift_.amplitude.y = sy * (4 + Rand(4.0f));
}

void WobbleButton::updateF(float dt) {
    drift_.Update(dt);
    breathingAngle_ = AdvancePhase(breathingAngle_, breathingSpeed_ * dt);
    if (wobbleDelay_ >= 0) {
        wobbleDelay_ -= dt;
        // Replaces a squash that is already running, along with its strength.
        if (wobbleDelay_ < 0) StartSquash(kWobbleAmplitude);
    }
    if (squash_) {
        // A press during a running squash does not restart it: UpdateSquash pulls it towards the
        // held pose, at the strength it already had.
        UpdateSquash(dt);
    } else if (state() == ButtonState::Pressed) {
        StartSquash(kPressAmplitude);
    }
}

void WobbleButton::StartSquash(float amplitude) {
    // The envelope is 0 at progress 0, so the squash starts without a jump.
    squash_ = Squash{0, kFlattenedAngle};
    squashAmplitude_ = amplitude;
}

void WobbleButton::UpdateSquash(float dt) {
    if (state() == ButtonState::Pressed) {
        // Returning before progress advances keeps the squash alive for as long as the finger
        // stays. Held at 0.25, the envelope gives about 0.42, so a full press settles near 0.89 of
        // the height.
        squash_->progress = Blend(squash_->progress, kHeldProgress, kHoldPullPerTick * dt);
        squash_->angle = Blend(squash_->angle, kFlattenedAngle, kHoldPullPerTick * dt);
        return;
    }
    // At the default speed a release from the held pose takes about 100 ticks to die away.
    squash_->progress += squashSpeed_ * dt;
    squash_->angle = AdvancePhase(squash_->angle, kSwingPerTick * dt);
    if (squash_->progress >= 1) squash_.reset();
}

// Needs a running squash; ScaleX and ScaleY check for one first.
float WobbleButton::SquashDepth() const { return squashAmplitude_ * kSquashEnvelope.evaluate(squash_->progress) / 4; }

float WobbleButton::ScaleX() const { return squash_ ? 1 + SquashDepth() * std::cos(squash_->angle) : 1; }

float WobbleButton::ScaleY() const { return squash_ ? 1 - SquashDepth() * std::sin(squash_->angle) : 1; }

float WobbleButton::DrawX() const { return centerX() - 0.5f + offsetX() + drift_.Offset().x; }

float WobbleButton::DrawY() const { return centerY() - 0.5f + offsetY() + drift_.Offset().y; }

void WobbleButton::draw(Graphics* g) {
    const Look& shown = look(state());
    const PCImage* picture = shown.picture();
    if (!visible() || !picture || state() == ButtonState::Over) return;

    const bool faded = alpha() < kNearlyOpaque;
    if (faded) {
        g->SetColorizeImages(true);
        g->SetColor(kWhite.WithAlpha(ToAlpha(alpha())));
    }
    const Point centre{DrawX(), DrawY()};
    // Sine and cosine put the two axes a quarter turn apart, so the picture widens and heightens
    // in turn.
    const Point scale{ScaleX() * (scaleX() + kBreathingDepth * effectScale_.x * std::sin(breathingAngle_)),
                      ScaleY() * (scaleY() + kBreathingDepth * effectScale_.y * std::cos(breathingAngle_))};
    const Rect cel = picture->GetCelRect(shown.column, shown.row);
    g->DrawImageScaledF(picture, centre.x, centre.y, scale.x, scale.y, cel);
    // The overlay is placed by its corner, so its distance from the centre must scale too: in a
    // cel 100 wide, an offset of 10 at scale 1.1 lands 44 left of the centre.
    g->DrawImageScaledTLF(overlay().image, centre.x + (overlay().offset.x - cel.width / 2) * scale.x,
                          centre.y + (overlay().offset.y - cel.height / 2) * scale.y, scale.x, scale.y);
    if (faded) {
        g->SetColor(kWhite);
        g->SetColorizeImages(false);
    }
}
