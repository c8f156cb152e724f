/*
 * Adds a sideways sine sway to the base class, which still does the moving, the fading and the
 * drawing itself.
 */
#include "game/actors/particles/wobbling_text_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "game/actors/particles/particle_math.h"

namespace {

constexpr float kSwayWidth = 8;

}  // namespace

WobblingTextParticle::WobblingTextParticle(float x, float y, PCImage** image)
    : MovingFadingParticle(x, y, image), swayPhase_(RandomRadians()) {}

bool WobblingTextParticle::update(float dt) {
    swayPhase_ += 0.05f * dt;
    return MovingFadingParticle::update(dt);
}

void WobblingTextParticle::draw(Graphics* g) {
    color.a = 255;  // Only the fade thins the text.
    // Sets the mode that is already in force; its purpose is to put that mode back after the base
    // class has drawn.
    const ScopedDrawMode restore(g, g->GetDrawMode());
    const ScopedTranslate sway(g, std::sin(swayPhase_) * kSwayWidth * velocity.blend, 0);
    MovingFadingParticle::draw(g);
}
