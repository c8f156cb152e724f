#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss that fills the field from wall to wall, and gives up a ring of cells for every four hit points it loses.
// Its base cell is its centre.
class BossShrinky : public Boss {
public:
    BossShrinky(GameBoard& board, GridPos center) : Boss(board, BossId::Shrinky, center) {}

    std::vector<GridPos> Footprint() const override;
    void PossessBalls(bool popFirst) override;  // Also refills the cells that it no longer covers.
    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

private:
    Figure Look() const override;
    int Radius() const;  // In cells.
    void Shrink();
    void Refill(GridPos pos);

    float scale_ = 0.9f;
    float targetScale_ = scale_;
    float swell_ = 0;  // Falls from 1 after it has shrunk.
    Gaze gaze_;
};
