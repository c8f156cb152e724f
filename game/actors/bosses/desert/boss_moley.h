#pragma once

#include "game/actors/bosses/boss.h"

// The boss that digs away after every hit, leaves a hole that swallows shots, and surfaces somewhere else.
class BossMoley : public Boss {
public:
    enum class State { Up, Digging, Under, Rising };

    BossMoley(GameBoard& board, GridPos base) : Boss(board, BossId::Moley, base) {}

    bool UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    bool Dropped() override;

    void GoDown();
    bool GoUp();  // False when there is no room anywhere.
    bool CanGoto(GridPos base) const;
    State GetState() const { return state_; }

private:
    Figure Look() const override;
    Point BonusCenter() const override { return BodyCenter(); }
    Point BodyCenter() const { return GetCenterScreen() + Point{2, 4}; }
    void Burrow(float ticks);
    void WaitToSurface(float ticks);

    State state_ = State::Up;
    float underCountdown_ = 0;
    float depth_ = 0;  // 1 is out of sight.
    float bodyPhase_ = 0;
    float handPhase_ = 0;
};
