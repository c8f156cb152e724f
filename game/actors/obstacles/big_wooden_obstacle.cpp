/*
 * Breaks a wooden block on five kinds of hit and answers the others with a knock. The return value
 * of Hit tells whether the block is destroyed.
 */
#include "game/actors/obstacles/big_wooden_obstacle.h"

#include "framework/particles/pc_particle.h"
#include "framework/scene/board.h"
#include "game/actors/particles/debris.h"
#include "game/assets/sounds.h"

bool BigWoodenObstacle::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    // A steel ball is not in this list, so it makes the sound and leaves the block whole.
    if (!IsOneOf(hit, HitType::Bomb, HitType::Brick, HitType::Lightning, HitType::FireBall, HitType::Bump)) {
        Board::PlaySound(SOUND_WOODEN_BLOCK_COLLIDE);
        return false;
    }
    Board::PlaySound(SOUND_BIG_WOOD_DESTROYED);
    Shatter(kWoodSplinters);
    return true;
}

std::unique_ptr<PCParticle> BigWoodenObstacle::GetBallMeltParticle() { return MakeMeltParticle(); }

CellImage BigWoodenObstacle::Picture() const {
    switch (shape_) {
        case Shape::TwoOverOne: return {&IMAGE__GAME_BIG_WOOD_A, 0, {0, 0}};
        case Shape::Pair: return {&IMAGE__GAME_BIG_WOOD_D, 0, {-1, 0}};
        case Shape::Hexagon: return {&IMAGE__GAME_BIG_WOOD_E, 0, {-22.5f, 5}};
        // Shapes without wood art give an empty picture, and the melt, fall and throw particles
        // are then null.
        default: return {};
    }
}
