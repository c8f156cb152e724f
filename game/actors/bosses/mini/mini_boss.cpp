/*
 * Runs the base update before the boss's own Act, and implodes the boss at most once when the
 * level is lost. From then on UpdateF returns true without calling either.
 */
#include "game/actors/bosses/mini/mini_boss.h"

#include <utility>
#include "game/actors/particles/marbles/level_failed_ball_particle.h"

#include "game/playfield/game_board.h"

bool MiniBoss::UpdateF(float ticks) {
    if (imploded_) return true;
    const bool remove = Boss::UpdateF(ticks);
    Act(ticks, remove);
    return remove;
}

std::unique_ptr<LevelFailedBallParticle> MiniBoss::GetLevelFailedBallParticle(Point) {
    if (!std::exchange(imploded_, true)) AddDeathEffect();
    return nullptr;
}

void MiniBoss::AddDeathEffect() {
    Remains().Implode(board_.fieldLayer, /*shakeFirst=*/false);
    // A boss that implodes alive, because the level was lost, earns no bonus and makes no
    // explosion.
    if (!IsDead()) return;
    AwardDeathBonus(BonusCenter());
    if (ExplodesOnDeath()) AddDeathExplosion();
}
