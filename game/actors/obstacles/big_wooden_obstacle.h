/*
 * Gives a wooden block its own pictures and breaking rule, and leaves drawing, falling and being
 * thrown to PicturedObstacle.
 */
#pragma once

#include "game/actors/obstacles/pictured_obstacle.h"

// A wooden block that only special shots break.
class BigWoodenObstacle : public PicturedObstacle {
public:
    BigWoodenObstacle(GameBoard& board, Shape shape, GridPos base)
        : PicturedObstacle(board, ObstacleKind::Wood, shape, base) {}

    bool Hit(HitType hit, bool force, GridPos from) override;
    std::unique_ptr<PCParticle> GetBallMeltParticle() override;

private:
    CellImage Picture() const override;
    // A thrown block ends in the pop of a wood cell, not in the base class's none.
    ShotKind LandingKind() const override { return ShotOf(CellType::Wood); }
};
