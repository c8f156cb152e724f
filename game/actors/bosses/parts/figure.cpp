/*
 * Draws a boss from a list of sprites and turns the same list into particles when it implodes.
 * Both go through the sprites in order, back to front, and use the figure's centre and scale, so
 * the particles begin where the picture stood.
 */
#include "game/actors/bosses/parts/figure.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/particle_manager.h"
#include "game/actors/particles/boss_implode_particle.h"

Sprite Sprite::AtTopLeft(PCImage** image, Point topLeft) {
    // The position is kept as the picture's centre: a 40 by 30 picture at (10, 10) gets (30, 25).
    return {.image = image, .at = topLeft + Point{(*image)->GetWidth() * 0.5f, (*image)->GetHeight() * 0.5f}};
}

void Sprite::Draw(Graphics* g) const {
    g->DrawImageRotatedAndScaledF(*image, at.x, at.y, degrees, scale.x, scale.y, pivot.x, pivot.y);
}

void Figure::Draw(Graphics* g, float hurtFlash) const {
    const ScopedScale scaled(g, scale.x, scale.y, center.x, center.y);
    for (const Sprite& sprite : sprites) {
        const ScopedTint tint(g, Flushed(shade.WithAlpha(sprite.alpha), sprite.flushes ? hurtFlash : 0));
        sprite.Draw(g);
    }
}

// The rearmost piece leads, so that no piece is updated before the one it follows.
void Figure::Implode(ParticleManager& layer, bool shakeFirst) const {
    const BossImplodeParticle* leader = nullptr;
    for (const Sprite& sprite : sprites) {
        // Only the first sprite makes a particle of its own from the centre and scale; the others
        // are added through it as followers.
        BossImplodeParticle& piece =
            leader ? leader->AddFollower(layer)
                   : layer.add<BossImplodeParticle>(BossImplodeParticle::kFadeSpeed, center, scale);
        if (!shakeFirst) piece.setState(BossImplodeParticle::State::Swelling);
        piece.setAlpha(sprite.alpha);
        piece.DrawImageRotatedAndScaledF(sprite.image, sprite.at, sprite.degrees, sprite.scale, sprite.pivot);
        if (!leader) leader = &piece;
    }
}

Color Flushed(Color color, float hurtFlash) {
    constexpr Color kHurt{192, 64, 64};
    const auto mix = [hurtFlash](int hurt, int well) {
        // At a flash of 0.5, a red of 255 becomes 223 and a green of 255 becomes 159. Alpha is
        // left as it was.
        return static_cast<int>(hurtFlash * hurt + (1 - hurtFlash) * well);
    };
    return {mix(kHurt.r, color.r), mix(kHurt.g, color.g), mix(kHurt.b, color.b), color.a};
}
