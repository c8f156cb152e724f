#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss that spits paint at the marbles around it, and spits more when it is hit.
class BossPainty : public Boss {
public:
    BossPainty(GameBoard& board, GridPos base) : Boss(board, BossId::Painty, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

    void Spit(int count);  // At most one blob for each marble in reach.

private:
    // A blob on its way to the marble that it will recolour.
    struct FlyingPaint {
        CellType type;
        Point start;
        GridPos target;
        float step;  // Progress an update.
        float delay;
        float progress = 0;

        bool Update(float ticks);  // False once it has landed.
    };

    Figure Look() const override;
    void DrawInFront(Graphics* g) const override;
    void SpitWhenDue(float ticks);
    void UpdatePaints(float ticks);

    std::vector<FlyingPaint> paints_;
    float spitCountdown_ = 250;
    Gaze gaze_;
};
