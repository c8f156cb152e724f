/*
 * Steps the chest through waiting, shaking, revealing and finished, and builds the particles that
 * hide its change into treasure. Update returns Burst and Revealed once each, at the end of
 * shaking and of the reveal, and the caller must act on them then. The particles go into the
 * caller's layer.
 */
#include "game/screens/daily/treasure_chest.h"

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/burst.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/star_outline.h"

namespace {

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
        // Sparkle i is held back by i, so the 128 start one after another, with pauses of 0 to
        // 127.
        sparkle.setPause(i);
        sparkle.cel = Rand(4);
    }
}

}  // namespace

// Makes at most one change of state per call, and ticks left over are not carried on. In steps of
// 1 tick the wait takes about 100, the shaking 100 and the reveal 200.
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
    // The timer starts at 0, so the first call already picks a target. Later a new one is due
    // after 3 ticks, which keeps the chest jerking.
    if (shakeTimer_ > 0) return;
    shakeTarget_ = RandomHeading() * 10;
    shakeTimer_ = 3;
}

void AddChestPoof(ParticleManager& layer, Point center, PCImage** chest) {
    Burst{&IMAGE__PERM_PARTICLE_STAR, Burst::Look::Dust, 64, 1.5f, -32}.AddTo(layer, center);
    AddSparkles(layer, center);
    for (const float pause : {0.0f, 50.0f}) {
        AddGrowingStar(layer, center, &IMAGE__PERM_PARTICLE_STAR_SHARP).setPause(pause);
    };

    // The chest's own picture swells from scale 1 to 5 as it fades out.
    auto& ghost = layer.add<RMFParticle>(center.x, center.y, chest, 0.0f, 0.0f);
    ghost.setScale(1, 5);
    ghost.setDstColor(kWhite.WithAlpha(0));
    ghost.setCombinedSpeed(0.02f);
    ghost.setAdditive(true);
}
