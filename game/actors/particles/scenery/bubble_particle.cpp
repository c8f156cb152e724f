/*
 * Moves one cel up or down at a random speed while it sways and breathes, with update() advancing
 * the phases and fades and draw() turning them into place, size and opacity.
 */
#include "game/actors/particles/scenery/bubble_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/actors/particles/particle_math.h"

BubbleParticle::BubbleParticle(PCImage** image, int cel, float x, float y, bool rises)
    : PCParticle(x, y),
      image_(image),
      cel_(cel),
      rises_(rises),
      swayPhase_(RandomRadians()),
      wobblePhase_(RandomRadians()),
      speed_(0.4f + Rand(0.4f)),
      swayWidth_(8 + Rand(12.0f)),
      life_(400 + Rand(200.0f)) {}

void BubbleParticle::SetMoveHeight(float height) {
    // At speed 0.5 a height of 100 gives 200 ticks. The path comes out somewhat shorter, since y
    // moves slowly for the first 100 ticks of fading in.
    life_ = height / speed_;
    fadeOutSpeed_ = 0.1f;
}

bool BubbleParticle::update(float dt) {
    swayPhase_ += 0.03f * speed_ * dt;
    wobblePhase_ += 0.125f * speed_ * dt;
    fadeIn_ = std::min(fadeIn_ + 0.01f * dt, 1.0f);
    y += (rises_ ? -speed_ : speed_) * fadeIn_ * dt;
    life_ -= dt;
    // Life only triggers the fade: at 0.01 per tick it lasts about 100 ticks, after
    // SetMoveHeight() about 10.
    if (life_ <= 0) fadeOut_ -= fadeOutSpeed_ * dt;
    return fadeOut_ > 0;
}

void BubbleParticle::draw(Graphics* g) {
    const PCImage* image = *image_;
    if (!image) return;
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(fadeIn_ * fadeOut_)));
    const Point scale = Squash(wobblePhase_) * 0.75f;
    const float sway = std::sin(swayPhase_) * swayWidth_ * fadeIn_;
    g->DrawImageScaledF(image, x + sway, y, scale.y, scale.x, image->GetCelRect(cel_));
}
