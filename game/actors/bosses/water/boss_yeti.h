#pragma once

#include "game/actors/bosses/boss.h"

// The boss whose scream freezes the marbles around it. After a hit it screams soon, and fills the gaps first.
class BossYeti : public Boss {
public:
    BossYeti(GameBoard& board, GridPos base) : Boss(board, BossId::Yeti, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

    void Scream();

private:
    Figure Look() const override;
    void ScreamWhenDue(float ticks);
    void Tremble(float ticks);
    void PickShakeTarget();

    float screamCountdown_ = 400;
    float scream_ = 1;  // Runs from 0 while it screams.
    bool fill_ = false;
    Point shake_;
    Point shakeTarget_;
    float shakeCountdown_ = 0;
};
