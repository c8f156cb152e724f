// The earned stars that fly to the star bar.

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/flights/star_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// Adds a StarParticle for an earned star in AddStarEffect, while StarEffectDone adds an outline
// burst and a flare at that star's HUD slot, bumps the score, plays the star's sound and marks the
// slot as shown. Both number stars from 1 to kMaxStars, return at once for other numbers and use
// star - 1 as the index.
constexpr float kLongestStarWait = 50;
constexpr SoundEffect** kStarSounds[kMaxStars] = {&SOUND_STAR_1, &SOUND_STAR_2, &SOUND_STAR_3};

constexpr bool IsStar(int star) { return star >= 1 && star <= kMaxStars; }

void AddStarOutline(ParticleManager& layer, Point center, int star) {
    auto& poof =
        layer.add<CurvePoofParticle>(STAR_POLYGON, &layer, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, 0.5f, 0.0015f);
    // AddStarEffect casts particles by their kind, so a star number stored here must not equal
    // StarParticle::kKind.
    poof.kind = star;
    poof.setCurveScale(16, 200);
    poof.setClosedCurve(true);
    poof.setAdditive(true);
    poof.setPosition(center.x, center.y);
    poof.setRandomness(0.25f);
    poof.setParticleSpeed(0, 4);
    poof.setDestinationVectorMultiply(1, 1);
    poof.setGravity(2);
    poof.setAngleSpeed(4);
    poof.setColor(255, 128, 0, 255, 0, 255);
}

void AddStarFlare(ParticleManager& layer, Point center) {
    auto& flare = layer.add<RMFParticle>(center.x, center.y, &IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR, 0, -2);
    flare.setScale(1, 5);
    flare.setCombinedSpeed(0.015f);
    flare.setAdditive(true);
}

}  // namespace

void GameBoard::AddStarEffect(int star) {
    if (!IsStar(star)) return;
    // Stars earned together arrive one after another.
    float wait = 0;
    // The longest time left among star particles already in the layer becomes the pause, capped at
    // kLongestStarWait: 30 and 70 left give 50, none gives 0.
    for (const auto& particle : hudLayer) {
        if (particle->kind == StarParticle::kKind) {
            wait = std::max(wait, static_cast<const StarParticle&>(*particle).timeLeft());
        }
    }
    hudLayer.add<StarParticle>(*this, star, hud.stars[star - 1].position).setPause(std::min(wait, kLongestStarWait));
}

void GameBoard::StarEffectDone(int star) {
    if (!IsStar(star)) return;
    HudStar& slot = hud.stars[star - 1];
    AddStarOutline(hudLayer, slot.position, star);
    AddStarFlare(hudLayer, slot.position);
    BumpScore();
    PlaySound(*kStarSounds[star - 1]);
    slot.shown = true;
}
