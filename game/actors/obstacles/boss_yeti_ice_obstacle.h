#pragma once

#include "game/actors/obstacles/pictured_obstacle.h"

// The shell of ice round one frozen marble. Any hit sets the marble free.
class BossYetiIceObstacle : public PicturedObstacle {
public:
    // `grow` is for a marble that has only just been put on its cell.
    BossYetiIceObstacle(GameBoard& board, CellType frozen, GridPos pos, bool grow);

    bool UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

private:
    CellImage Picture() const override;
    void DrawMarble(Graphics* g) const;

    CellType frozen_;
    float marbleScale_;
    float iceAlpha_ = 0;
    bool broken_ = false;
};
