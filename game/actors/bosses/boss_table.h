#pragma once

#include <memory>
#include <span>

#include "game/actors/boss_id.h"
#include "game/assets/piece_list.h"
#include "game/playfield/model/grid_pos.h"

class Atlas;
class Boss;
class GameBoard;

// One kind of boss, as a level file asks for it.
struct BossKind {
    BossId id;
    int levelCode;
    int hitPoints;
    const char* atlas;
    std::unique_ptr<Boss> (*make)(GameBoard& board, GridPos base);
    std::span<const PieceBinding> portraits;  // The pieces that others draw too.

    // A mini boss is a nuisance in an ordinary level, not its goal.
    bool IsMini() const { return id == BossId::Confetti || id == BossId::Jumpy || id == BossId::Spikey; }

    // The atlas is loaded once, and outlives the boss: its implosion still shows it.
    Atlas& LoadResources() const;
    void DeleteResources() const;
};

const BossKind& GetBossKind(BossId id);
// Null when the code is no boss's.
const BossKind* FindBossByLevelCode(int code);

void DeleteBossResources();
