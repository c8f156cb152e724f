/*
 * Wears down a block of ice by hits of different weight. Hit takes the damage from stamina_, and
 * Picture turns what is lost into the cel to show, so the cracks need no state of their own.
 */
#include "game/actors/obstacles/big_ice_obstacle.h"

#include <algorithm>

#include "framework/scene/board.h"
#include "game/actors/particles/debris.h"
#include "game/assets/sounds.h"

namespace {

// With a stamina of 3, a steel ball breaks fresh ice at once, while a bomb leaves 1 and the next
// accepted hit ends it.
int DamageOf(HitType hit) {
    if (IsOneOf(hit, HitType::SteelBall, HitType::FlyingBomb)) return 3;
    return IsOneOf(hit, HitType::Bomb, HitType::Lightning, HitType::FireBall) ? 2 : 1;
}

}  // namespace

bool BigIceObstacle::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    stamina_ -= DamageOf(hit);
    if (stamina_ > 0) {
        Board::PlaySound(SOUND_BIG_ICE_HIT);
        return false;
    }
    Shatter(kIceSplinters);
    Board::PlaySound(SOUND_BIG_ICE_DESTROYED, 0.5f);
    return true;
}

CellImage BigIceObstacle::Picture() const {
    // Fresh ice gives 0 and a stamina of 1 gives 2. After overkill, such as 1 - 3 = -2, the raw 5
    // is held to the last cel, 2.
    const int cracks = std::clamp(kStamina - stamina_, 0, kStamina - 1);
    switch (shape_) {
        case Shape::Single: return {&IMAGE__GAME_BIG_ICE_SINGLE, cracks, {-2, -6}};
        case Shape::Diamond: return {&IMAGE__GAME_BIG_ICE_B, cracks, {-21.5f, 2}};
        case Shape::Pyramid: return {&IMAGE__GAME_BIG_ICE_C, cracks, {-51.5f, 2}};
        case Shape::Hexagon: return {&IMAGE__GAME_BIG_ICE_E, cracks, {-22.5f, 4}};
        default: return {};
    }
}
