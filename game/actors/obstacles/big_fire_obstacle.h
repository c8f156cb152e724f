#pragma once

#include "game/actors/big_obstacle.h"

// A fire that only the steel ball or a bump puts out. A large one is a group of single cells.
class BigFireObstacle : public BigObstacle {
public:
    BigFireObstacle(GameBoard& board, Shape shape, GridPos base, int group)
        : BigObstacle(board, ObstacleKind::Fire, shape, base), group_(group) {}

    void PossessBalls(bool popFirst) override;
    bool UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    std::unique_ptr<BallFallParticle> GetBallFallParticle() override;
    std::unique_ptr<LevelFailedBallParticle> GetLevelFailedBallParticle(Point velocity) override;

    int GetGroupID() const { return group_; }
    void Poof() const;

private:
    struct Flame {
        GridPos pos;
        int cel = 0;
        float timer = 0;
    };

    std::vector<Flame> flames_;
    int group_;
};
