#include "game/screens/daily/treasure_chest.h"

#include "framework/curves/spline.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/tail_particle.h"
#include "game/actors/particles/burst.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/menu_assets.h"

namespace {

constexpr float kStarSize = 136;

void AddSparkles(ParticleManager& layer, Point center) {
    constexpr int kSparkles = 128;
    for (int i = 0; i < kSparkles; ++i) {
        const float distance = Rand(64.0f);
        const Point heading = RandomHeading();
        const float angle = RandomRadians();
        const float spin = Rand(16.0f) - 8;
        const Point at = center + heading * distance;
        auto& sparkle = layer.addFirst<RMFParticle>(at.x, at.y, &IMAGE__PERM_STAR_PARTICLES, angle, spin);
        sparkle.setAdditive(true);
        sparkle.setSrcVector(heading);
        sparkle.setDstVector(0, 0.5f);
        sparkle.setDstColor(kWhite.WithAlpha(0));
        sparkle.setCombinedSpeed(0.005f);
        sparkle.setPause(i);
        sparkle.cel = Rand(4);
    }
}

void AddGrowingStar(ParticleManager& layer, Point center, float pause) {
    Point outline[] = {{267, 50},  {305, 92},  {340, 173}, {416, 180}, {478, 209}, {446, 268}, {388, 316},
                       {407, 411}, {396, 457}, {350, 451}, {267, 404}, {194, 448}, {137, 456}, {124, 405},
                       {145, 315}, {84, 262},  {54, 210},  {100, 180}, {190, 172}, {225, 90}};
    ccurveCenter(outline);
    auto& star = layer.add<CurvePoofParticle>(outline, &layer, &IMAGE__PERM_PARTICLE_STAR_SHARP, 1.0f, 0.005f);
    star.setClosedCurve(true);
    star.normalizeCurve();
    star.setPosition(center.x, center.y);
    star.setAdditive(true);
    star.setCurveScale(kStarSize, 400);
    star.setParticleSpeed(4, 1);
    star.setFadeSpeed(0.01f);
    star.setBending(0.25f);
    star.setGravity(1);
    star.setRandomness(0.1f);
    star.setAngleSpeed(4);
    star.setColor(255, 128, 0, 255, 255, 0);
    star.setPause(pause);
}

}  // namespace

TreasureChest::Event TreasureChest::Update(float ticks) {
    switch (state_) {
        case State::Waiting:
            wait_ -= ticks;
            if (wait_ <= 0) state_ = State::Shaking;
            break;
        case State::Shaking:
            Shake(ticks);
            if (shake_ < 1) break;
            state_ = State::Revealing;
            return Event::Burst;
        case State::Revealing:
            reveal_ = MoveTowards(reveal_, 1, 0.005f * ticks);
            if (reveal_ < 1) break;
            state_ = State::Finished;
            return Event::Revealed;
        case State::Finished: break;
    }
    return Event::None;
}

void TreasureChest::Shake(float ticks) {
    shake_ += 0.01f * ticks;
    shakeTimer_ -= ticks;
    shakeOffset_ = Blend(shakeOffset_, shakeTarget_, 0.25f);
    if (shakeTimer_ > 0) return;
    shakeTarget_ = RandomHeading() * 10;
    shakeTimer_ = 3;
}

void AddChestPoof(ParticleManager& layer, Point center, PCImage** chest) {
    Burst{&IMAGE__PERM_PARTICLE_STAR, Burst::Look::Dust, 64, 1.5f, -32}.AddTo(layer, center);
    AddSparkles(layer, center);
    for (const float pause : {0.0f, 50.0f}) AddGrowingStar(layer, center, pause);

    auto& ghost = layer.add<RMFParticle>(center.x, center.y, chest, 0.0f, 0.0f);
    ghost.setScale(1, 5);
    ghost.setDstColor(kWhite.WithAlpha(0));
    ghost.setCombinedSpeed(0.02f);
    ghost.setAdditive(true);
}
