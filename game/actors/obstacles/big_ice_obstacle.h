#pragma once

#include "game/actors/obstacles/pictured_obstacle.h"

// A block of ice that cracks under every hit, and breaks at the third.
class BigIceObstacle : public PicturedObstacle {
public:
    BigIceObstacle(GameBoard& board, Shape shape, GridPos base)
        : PicturedObstacle(board, ObstacleKind::Ice, shape, base) {}

    bool Hit(HitType hit, bool force, GridPos from) override;

private:
    static constexpr int kStamina = 3;

    CellImage Picture() const override;

    int stamina_ = kStamina;
};
