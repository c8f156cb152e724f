#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss with a bumper for a jaw: a ball from below is thrown off, so it has to be hit from the side.
class BossBouncy : public Boss {
public:
    BossBouncy(GameBoard& board, GridPos base) : Boss(board, BossId::Bouncy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    bool ShouldCauseEarlySlowdown() const override { return true; }
    std::optional<Deflection> Deflect(GridPos cell, ShotKind kind, Point ball, Point velocity) override;

    // Whether the cell is one of the bumper's, which then snaps.
    bool BumperHit(GridPos cell);
    Point GetBounceDirection(Point ball, Point direction) const;

private:
    Figure Look() const override;

    float snap_ = 1;  // Progress of the jaw's snap; 1 at rest.
    Gaze gaze_;
};
