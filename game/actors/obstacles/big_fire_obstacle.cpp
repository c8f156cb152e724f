/*
 * Animates one flame for each cell of the fire and decides what puts it out. PossessBalls builds
 * the flame list, which UpdateF advances and Draw paints, so no flame shows before that call. In
 * place of a falling or thrown particle it leaves puffs through Poof and returns null.
 */
#include "game/actors/obstacles/big_fire_obstacle.h"

#include "framework/graphics/graphics.h"
#include "framework/particles/animation_particles.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr int kFlameCels = 6;
constexpr float kTicksPerCel = 10;
constexpr Point kFlameOffset{-10, -81};

}  // namespace

void BigFireObstacle::PossessBalls(bool /*popFirst*/) {
    BigObstacle::PossessBalls(false);
    flames_.clear();
    for (const GridPos pos : cells_) {
        // A random cel and a random phase keep neighbouring flames from flickering in step.
        const int cel = Rand(kFlameCels);
        flames_.push_back({pos, cel, Rand(kTicksPerCel)});
    }
}

bool BigFireObstacle::UpdateF(float ticks) {
    const bool finished = BigObstacle::UpdateF(ticks);
    for (Flame& flame : flames_) {
        flame.timer += ticks;
        if (flame.timer < kTicksPerCel) continue;
        // Subtracting rather than zeroing keeps the remainder: a timer at 9 given 3 more ticks
        // turns to the next cel and starts at 2. One call advances a flame by at most one cel.
        flame.timer -= kTicksPerCel;
        flame.cel = (flame.cel + 1) % kFlameCels;
    }
    return finished;
}

void BigFireObstacle::Draw(Graphics* g) {
    for (const Flame& flame : flames_) {
        const Point topLeft = board_.GetDrawPos(flame.pos) + kFlameOffset;
        g->DrawImageCelF(IMAGE__GAME_BIG_FIRE, topLeft.x, topLeft.y, flame.cel);
    }
}

bool BigFireObstacle::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    // Sounds for each accepted hit, also for those that leave the fire burning.
    Board::PlaySound(SOUND_BIG_FIRE_HIT);
    if (!IsOneOf(hit, HitType::SteelBall, HitType::Bump)) return false;
    Poof();
    return true;
}

std::unique_ptr<BallFallParticle> BigFireObstacle::GetBallFallParticle() {
    Poof();
    return nullptr;
}

std::unique_ptr<LevelFailedBallParticle> BigFireObstacle::GetLevelFailedBallParticle(Point) {
    Poof();
    return nullptr;
}

void BigFireObstacle::Poof() const {
    for (const GridPos pos : cells_) {
        // HalfCel moves from the picture's corner to its middle, so the puff starts where the
        // flame was.
        const Point center = board_.GetDrawPos(pos) + kFlameOffset + HalfCel(IMAGE__GAME_BIG_FIRE);
        auto& puff = board_.fieldLayer.add<MovingFadingAnimationParticle>(center.x, center.y, ANIM_FIRE_OBSTACLE);
        puff.setAnimationSpeed(1);
        puff.setSpeed(3 + Rand(2.0f));
        puff.setSrcVector(0, 1);
        puff.setDstVector(0, -2 - Rand(2.0f));
        puff.setVectorSpd(0.025f);
        puff.setScale(1, 0.25f);
    }
}
