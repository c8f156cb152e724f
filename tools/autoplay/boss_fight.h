#pragma once

#include <functional>

#include "game/actors/bosses/boss.h"
#include "tools/autoplay/field.h"

namespace autoplay {

// One boss in a small standing level, with marbles above and beside it and nothing below.
class BossFight {
public:
    static constexpr GridPos kBase{4, 6};

    // Opens the level in a loaded game, with the tutorials skipped, and waits for play to start.
    BossFight(Driver& driver, BossId id);

    // Null once it has left the field.
    Boss* Opponent() const;
    int Damage() const { return board.attempt.bossHits; }
    int CountMarbles() const;

    // Strikes the body without a shot, as a ball that landed under it would.
    void Strike(HitType hit = HitBy(CellType::Red));
    // Fires a ball of any kind, and runs until it has come to rest or is gone.
    void Shoot(ShotKind kind, GridPos target);
    // Takes away the marbles from that row down, so that shots reach what is above.
    void ClearFrom(int row);
    bool WaitUntil(const std::function<bool()>& done);  // For up to twenty seconds.

    Driver& driver;
    GameBoard& board;
};

}  // namespace autoplay
