#pragma once

#include "game/actors/bosses/boss.h"

// The boss that throws lava down the field, the faster the more it has been hurt.
class BossFlamey : public Boss {
public:
    BossFlamey(GameBoard& board, GridPos base) : Boss(board, BossId::Flamey, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

    void ShootFlame();

private:
    Figure Look() const override;
    float GlowSpeed() const;
    float NextWait() const;

    float shotCountdown_ = 250;
    float glowPhase_ = 0;
    int shots_ = 0;
};
