#pragma once

#include "game/actors/bosses/mini/mini_boss.h"
#include "game/actors/bosses/mini/spat_marbles.h"
#include "game/actors/bosses/parts/emitter.h"

// The mini boss that spits new marbles onto the free cells around it: one now and then, and a handful when hit.
class BossConfetti : public MiniBoss {
public:
    BossConfetti(GameBoard& board, GridPos base) : MiniBoss(board, BossId::Confetti, base, Shape::Single) {}

    bool Hit(HitType hit, bool force, GridPos from) override;

    // Fewer when there is no room.
    void Spit(int count);

private:
    void Act(float ticks, bool leaving) override;
    Figure Look() const override;
    Point BonusCenter() const override { return DrawnCenter(); }
    void DrawInFront(Graphics* g) const override { marbles_.Draw(g); }
    void ThrowConfetti();

    float spitCountdown_ = 250;
    SpatMarbles marbles_{board_};
    Emitter confetti_;
};
