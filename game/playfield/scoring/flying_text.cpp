/*
 * Runs one floating text or image from its start to its end. An init call clears the slot, the
 * setters then add features, and updateF moves everything on until done_ is set, while draw only
 * reads the state. The order is pause, then sound, then life at growing opacity, and last either a
 * fade or a flight to a target. Because init wipes all but the wobble, each setter has to come
 * after it.
 */
#include "game/playfield/scoring/flying_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/scene/board.h"
#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

constexpr float kBounceReach = 64;
constexpr float kBounceSpeed = 1.5f;

}  // namespace

void FlyingText::Start(Point position, int alpha, int life) {
    // An image goes on breathing in the rhythm of the one that had its slot before it.
    const float wobbleAngle = wobbleAngle_;
    *this = {};
    // The slot was reset to its defaults just above, which include done_ being true, so what
    // should survive or start differently is set from here on.
    wobbleAngle_ = wobbleAngle;
    done_ = false;
    position_ = position;
    alpha_ = static_cast<float>(alpha);
    // Only the time before the fade or the flight. A life of 80 gives 60 ticks, and a fade from
    // full opacity adds 255 / 6, about 43 more.
    life_ = life * 0.75f;
    swayPhase_ = RandomRadians();
}

void FlyingText::init(std::string_view text, Point position, ImageFont* font, int alpha, int life, Color color) {
    Start(position, alpha, life);
    text_ = text;
    font_ = font;
    color_ = color;
}

void FlyingText::init(PCImage** image, Point position, int alpha, int life, int cel) {
    Start(position, alpha, life);
    image_ = image;
    cel_ = cel;
}

void FlyingText::setSound(const SoundEffect* sound, float volume) {
    sound_ = sound;
    volume_ = volume;
}

void FlyingText::setScale(float peak, float speed) {
    scales_ = true;
    scaleProgress_ = 0;
    scaleSpeed_ = speed;
    // Starts at a quarter of the size, swells past the full size and settles at 1. The raised
    // value is a control value and not a size that is reached: a peak of 1.5 gives 1.875 here, but
    // the curve is only at about 1.23 halfway. The glow ends at twice its size instead.
    scaleCurve_ = {0.25f, peak * 1.25f, 1, 1};
    glowCurve_ = {0.25f, peak, (peak + 1) / 2, 2};
}

void FlyingText::makeBounce() {
    bounceOffset_ = 0;
    bounceSpeed_ = Rand(2) ? -kBounceSpeed : kBounceSpeed;
    riseSpeed_ = 1;
}

void FlyingText::setEffect(PCImage** glow) {
    glow_ = glow;
    glowProgress_ = 0;
}

void FlyingText::emittParticles(PCImage** image, float interval) {
    // Needs the image from init. An interval of zero would keep the loop in updateF from ever
    // ending. Sparks also need the layer from setParticleManager.
    if (!image_ || interval <= 0) return;
    sparkImage_ = image;
    sparkInterval_ = interval;
    sparkClock_ = 0;
}

// The stages exclude each other: while the pause lasts nothing else moves, and the fade or flight
// waits for life_ to run out.
int FlyingText::updateF(float ticks) {
    if (done_) return 0;
    if (pause_ > 0) {
        pause_ -= ticks;
        return 0;
    }
    // The exchange leaves null behind, so the sound is heard once, in the first update after the
    // pause.
    Board::PlaySound(std::exchange(sound_, nullptr), volume_);
    if (sparkImage_ && sparkLayer_) {
        // Keeps the remainder, so the rate does not depend on the frame length. At an interval of
        // 2.5, an update of 6 ticks emits two sparks and carries 1 over.
        for (sparkClock_ += ticks; sparkClock_ >= sparkInterval_; sparkClock_ -= sparkInterval_) EmitSpark();
    }
    Animate(ticks);

    if (life_ > 0) life_ -= ticks;
    if (life_ > 0) {
        alpha_ = std::min(alpha_ + 18 * ticks, 255.0f);
    } else if (spinTarget_) {
        Spin(ticks);
        if (done_) return score_;
    } else {
        alpha_ = std::max(alpha_ - 6 * ticks, 0.0f);
        done_ = alpha_ == 0;
    }

    swayPhase_ += 0.1f * ticks;
    swayAmplitude_ += 0.02f * ticks;
    position_.y -= riseSpeed_ * ticks;
    return 0;
}

void FlyingText::Animate(float ticks) {
    wobbleAngle_ = AdvancePhase(wobbleAngle_, 0.075f * ticks);
    bounceOffset_ = std::clamp(bounceOffset_ + bounceSpeed_ * ticks, -kBounceReach, kBounceReach);
    // The clamp yields exactly the limit, so the comparison is reliable. The speed then points
    // back to the middle. Without makeBounce the speed is zero and the offset never leaves zero.
    if (std::abs(bounceOffset_) == kBounceReach) bounceSpeed_ = -std::copysign(kBounceSpeed, bounceOffset_);
    glowProgress_ += 0.01f * ticks;
    // Dropping the glow at the end keeps DrawGlow from evaluating its curves beyond 1. It lasts
    // 100 ticks.
    if (glowProgress_ >= 1) glow_ = nullptr;
    scaleProgress_ = std::min(scaleProgress_ + scaleSpeed_ * ticks, 1.0f);
}

void FlyingText::Spin(float ticks) {
    // A negative progress means that the flight has not begun. The curve is built only now because
    // the text has been rising until this moment, and its start must be where it is. The flight
    // then takes about 67 ticks.
    if (spinProgress_ < 0) {
        spinCurve_ = {position_, {400, 300}, *spinTarget_};
        spinProgress_ = 0;
        return;
    }
    spinProgress_ += 0.015f * ticks;
    position_ = spinCurve_.evaluate(spinProgress_);
    done_ = spinProgress_ >= 1;
}

// Sine and cosine are a quarter turn apart, so the image grows wide while it gets flat and the
// other way round, each side between 0.9 and 1.1 of its size.
Point FlyingText::WobbledScale() const {
    return Point{1 + 0.1f * std::sin(wobbleAngle_), 1 + 0.1f * std::cos(wobbleAngle_)} * Scale();
}

Point FlyingText::SwayedCenter() const {
    return position_ + Point{std::sin(swayPhase_) * swayAmplitude_ + bounceOffset_, 0};
}

// From a random point on a rectangle just inside the image's edge.
void FlyingText::EmitSpark() {
    const Point scale = WobbledScale() * 0.6f;
    const Point size{scale.x * (*image_)->GetCelWidth(), scale.y * (*image_)->GetCelHeight()};
    Point at = SwayedCenter() - size / 2;
    // Picks the horizontal edges in proportion to their length, which spreads the sparks evenly
    // along the outline. For 120 by 40, three in four start at the top or bottom.
    if (Rand(size.x + size.y) < size.x) {
        at.x += Rand(size.x);
        at.y += Rand(2) * size.y;
    } else {
        at.y += Rand(size.y);
        at.x += Rand(2) * size.x;
    }

    auto& spark = sparkLayer_->add<RMFParticle>(at.x, at.y, sparkImage_, 0, 0);
    spark.cel = Rand(9);
    const float speed = 1 + Rand(0.5f);
    const Point outward = (at - position_).Normalized() * speed;
    // Subtracting the rise speed carries the sparks upwards along with the image.
    spark.setSrcVector(outward.x, outward.y - riseSpeed_);
    spark.setDstVector(speed / 2, outward.y / 2 - riseSpeed_);
    spark.setCombinedSpeed(0.01f + Rand(0.01f));
    spark.setAdditive(true);
    spark.setFadeInAndOut(true);
    spark.setColor(kWhite.WithAlpha(static_cast<int>(alpha_ * 64 / 255)));
}

void FlyingText::draw(Graphics* g) const {
    if (done_ || pause_ > 0) return;
    if (glow_) DrawGlow(g);

    const ScopedTint tint(g, color_.WithAlpha(static_cast<int>(alpha_)));
    // Meets 1 without a jump at an alpha of 100. At 50 it is 0.55, and at 0 it is 0.1.
    const float shrink = alpha_ < 100 ? alpha_ * 0.009f + 0.1f : 1;  // It grows out of nothing, and back into it.
    if (image_) {
        const Point center = SwayedCenter();
        const Point scale = WobbledScale() * shrink;
        return g->DrawImageScaledF(*image_, center.x, center.y, scale.x, scale.y, (*image_)->GetCelRect(cel_));
    }

    // A text without setScale keeps its full size even while it fades. Sway and bounce move images
    // only.
    const float size = scales_ ? Scale() * shrink : 1;
    const ScopedScale scale(g, size, size, position_.x, position_.y + font_->GetHeight() / 2);
    g->SetFont(font_);
    g->WriteStringF(text_, position_.x, position_.y);
}

void FlyingText::DrawGlow(Graphics* g) const {
    // Brightens over the first half and dims over the second, each mapped to 0 to 1: a progress of
    // 0.75 is halfway through the dimming.
    const float strength = glowProgress_ < 0.5f ? QuadraticBezierCurve1D::zeroToOne(2 * glowProgress_)
                                                : QuadraticBezierCurve1D::oneToZero(2 * glowProgress_ - 1);
    const float size = glowCurve_.evaluate(glowProgress_);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(strength)));
    const ScopedDrawMode glow(g, DrawMode::Additive);
    g->DrawImageScaledF(*glow_, position_.x + bounceOffset_, position_.y - 8, size, size);
}
