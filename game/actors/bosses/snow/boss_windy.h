#pragma once

#include "game/actors/bosses/boss.h"

// The boss that blows the shots below it off their course, and changes direction sooner the more it is hurt.
class BossWindy : public Boss {
public:
    BossWindy(GameBoard& board, GridPos base) : Boss(board, BossId::Windy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

private:
    Figure Look() const override;
    void Breathe(float ticks);
    void ChangeWind();
    void PushFlyingBall(float ticks);

    int wind_ = 0;  // -1 blows to the left, 0 straight down, 1 to the right.
    float changeCountdown_ = 500;
    float tilt_ = 0;       // Degrees, clockwise.
    float breath_ = 0.5f;  // It inhales from 0, and blows at 1.
    float flickerPhase_ = 0;
};
