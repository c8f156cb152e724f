#pragma once

#include "game/actors/boss_id.h"
#include "game/playfield/model/cell_type.h"

// What a big obstacle is. A boss's kind is its id: see KindOf.
enum class ObstacleKind : int {
    None = 0,
    Ice = 1,
    Wood = 2,
    Fire = 3,
    RedMarble = 4,  // The other colours follow in marble order.
    OrangeMarble = 10,
    TreasureChest = 11,
    YetiIce = 12,
};

constexpr int Code(ObstacleKind kind) { return static_cast<int>(kind); }
constexpr ObstacleKind KindOf(BossId boss) { return ObstacleKind{static_cast<int>(boss)}; }
constexpr BossId BossOf(ObstacleKind kind) { return BossId{Code(kind)}; }
constexpr bool IsBoss(ObstacleKind kind) { return kind >= KindOf(BossId::Leafy); }
constexpr bool IsBigMarble(ObstacleKind kind) {
    return kind >= ObstacleKind::RedMarble && kind <= ObstacleKind::OrangeMarble;
}
constexpr ObstacleKind BigMarbleOf(CellType marble) {
    return ObstacleKind{Code(ObstacleKind::RedMarble) + ColorOf(marble)};
}
constexpr int ColorOf(ObstacleKind bigMarble) { return Code(bigMarble) - Code(ObstacleKind::RedMarble); }
