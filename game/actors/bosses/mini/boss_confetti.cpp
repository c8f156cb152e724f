/*
 * Throws new marbles at free cells and gives off confetti while in play. Act paces both, and Hit
 * sends out a larger volley if the boss survives. Timed and hit volleys alike go through Spit,
 * which turns the cells offered by the board into entries in marbles_; that object then flies them
 * and puts them on the board. In the frame in which the boss leaves, Act does nothing, so marbles
 * still in the air do not land.
 */
#include "game/actors/bosses/mini/boss_confetti.h"

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

void BossConfetti::Act(float ticks, bool leaving) {
    if (leaving) return;
    if (IsPlaying() && ScreenY() > kInViewY) {
        spitCountdown_ -= ticks;
        if (spitCountdown_ <= 0) {
            // Adding instead of assigning carries the overshoot along: from -2, the next wait is
            // 498 ticks plus the random part.
            spitCountdown_ += 500 + Rand(250.0f);
            Spit(1);
        }
    }
    if (IsPlaying() && ScreenY() > 0) {
        for (int due = confetti_.Advance(ticks); due > 0; --due) ThrowConfetti();
    }
    marbles_.Update(ticks);
}

bool BossConfetti::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    if (TakeDamage(DamageOf(hit))) return true;
    Spit(3 + Rand(3));
    return false;
}

void BossConfetti::Spit(int count) {
    constexpr float kTicksApart = 10;
    board_.CacheBossBallDestinations(base_);
    int spat = 0;
    // Ends early when the board offers no further cell, so `spat` counts the marbles really
    // thrown, and at zero there is no sound. The delays run 0, 10, 20 ticks and so on.
    for (; spat < count; ++spat) {
        const std::optional<GridPos> cell = board_.GetBossBallDestination();
        if (!cell) break;
        marbles_.Add({.type = board_.GetRandomBallType(),
                      .from = GetCenterScreen() - kCellCenter,
                      .to = *cell,
                      .speed = 6,
                      .delay = kTicksApart * static_cast<float>(spat),
                      .size = 0.05f});
    }
    if (spat > 0) Board::PlaySound(SOUND_BOSS_CONFETTI_HIT, 0.5f);
}

void BossConfetti::ThrowConfetti() {
    const Point outward = RandomHeading();
    const Point start = DrawnCenter() + outward * 32;
    auto& scrap =
        board_.fieldLayer.addFirst<MovingFadingParticle>(start.x, start.y, RandomPiece("boss_confetti_particle_", 16));
    scrap.setSrcVector(outward * (1 + Rand(2.0f)));
    scrap.setDstVector(0.1f * outward.x, 2);  // It ends up falling.
    scrap.setVectorSpd(0.01f);
    scrap.setSpeed(1);
}

Figure BossConfetti::Look() const {
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(42),
            .sprites = {Sprite::AtTopLeft(&IMAGE__BOSS_CONFETTI, DrawnCenter() - Point{47, 56})}};
}
