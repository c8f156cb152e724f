#include "game/actors/bosses/mini/mini_boss.h"

#include <utility>
#include "game/actors/particles/marbles/level_failed_ball_particle.h"

#include "game/playfield/game_board.h"

bool MiniBoss::UpdateF(float ticks) {
    if (imploded_ || Boss::UpdateF(ticks)) return true;
    Act(ticks);
    return false;
}

std::unique_ptr<LevelFailedBallParticle> MiniBoss::GetLevelFailedBallParticle(Point) {
    if (!std::exchange(imploded_, true)) AddDeathEffect();
    return nullptr;
}

void MiniBoss::AddDeathEffect() {
    const Figure figure = Look();
    figure.Implode(board_.fieldLayer, /*shakeFirst=*/false);
    if (!IsDead()) return;
    AwardDeathBonus(figure.center);
    if (ExplodesOnDeath()) AddDeathExplosion();
}
