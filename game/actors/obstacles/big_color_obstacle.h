#pragma once

#include "game/actors/obstacles/pictured_obstacle.h"

// A marble seven cells large, which matches like a small one of its colour.
class BigColorObstacle : public PicturedObstacle {
public:
    BigColorObstacle(GameBoard& board, ObstacleKind kind, GridPos base)
        : PicturedObstacle(board, kind, Shape::Hexagon, base) {}

    bool UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    std::unique_ptr<PCParticle> GetBallMeltParticle() override;

    // The new colour counts at once and shows once `fade` has climbed past 0. Ignored while a change is showing.
    void ChangeColor(ObstacleKind kind, float fade);
    static PCImage** ImageOf(ObstacleKind kind);  // Null unless it is a big marble.
    static void DrawBall(Graphics* g, ObstacleKind kind, Point topLeft);

private:
    CellImage Picture() const override;
    ShotKind LandingKind() const override { return ShotOfColor(ColorOf(kind_)); }
    bool IsRecoloring() const { return previousKind_ != ObstacleKind::None; }
    void DrawCrossFade(Graphics* g, Point topLeft) const;

    ObstacleKind previousKind_ = ObstacleKind::None;
    float crossFade_ = 0;
};
