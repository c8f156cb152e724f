#pragma once

#include <memory>

#include "game/actors/boss_id.h"
#include "game/playfield/model/grid_pos.h"

class Boss;
class GameBoard;

// One kind of boss, as a level file asks for it.
struct BossKind {
    BossId id;
    int levelCode;
    bool mini;  // A mini boss is a nuisance in an ordinary level, not its goal.
    void (*loadResources)();
    void (*deleteResources)();
    std::unique_ptr<Boss> (*make)(GameBoard& board, GridPos base);
};

// Null when the code is no boss's.
const BossKind* FindBossByLevelCode(int code);

void DeleteBossResources();
