#pragma once

#include "framework/curves/bezier.h"
#include "game/actors/bosses/boss.h"

// The boss that answers each hit by sliding sideways, shoving the marbles in its way behind it.
class BossHeavy : public Boss {
public:
    BossHeavy(GameBoard& board, GridPos base) : Boss(board, BossId::Heavy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    bool ShouldCauseEarlySlowdown() const override { return true; }
    void AddDeathEffect() override;

    void GridMoveLeft();
    void GridMoveRight();

private:
    enum class Side { Left, Right };

    // The picture glides; the cells follow it a column at a time.
    struct Slide {
        Side side;
        GridPos start;
        GridPos lastCrossed;
        QuadraticBezierCurve3D curve;  // x is the way covered; y and z are the two scales.
        float speed;                   // Progress a tick.
        float progress = 0;
    };

    // The ends of one row of its body as it moves: the cell that it pushes into, and its own last.
    struct RowEnds {
        GridPos ahead;
        GridPos tail;
    };

    Figure Look() const override;
    std::array<RowEnds, 3> BodyRows(Side side) const;
    int PickTargetColumn() const;
    void StartSlide();
    void UpdateSlide(float ticks);
    void GridMove(Side side);
    void Land(Side side);

    std::optional<Slide> slide_;
    float wobbleProgress_ = 1;  // Since it landed.
    float wobblePhase_ = 0;
};
