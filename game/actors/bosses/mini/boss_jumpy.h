#pragma once

#include "game/actors/bosses/mini/mini_boss.h"
#include "game/actors/bosses/mini/spat_marbles.h"

// The mini boss that hops about the field, and spits each marble that it lands on back to where it came from.
// In the air it holds no cell, and its base is already the one that it is heading for.
class BossJumpy : public MiniBoss {
public:
    BossJumpy(GameBoard& board, GridPos base) : MiniBoss(board, BossId::Jumpy, base, Shape::Single) {}

    bool Hit(HitType hit, bool force, GridPos from) override;
    bool Dropped() override;
    bool CanFloat() const override { return false; }

    // With `lowest` it aims at the lowest marble of some column. Without any target it stays as it is.
    void Jump(bool lowest);
    void Land();
    // Whether something would hold it there.
    bool PositionIsOK(GridPos pos) const;

private:
    struct Hop {
        GridPos takeOff;
        Point start;  // Top left.
        float step;   // Progress an update.
        float progress = 0;
    };

    void Act(float ticks, bool leaving) override;
    bool ExplodesOnDeath() const override { return !hop_; }
    Figure Look() const override;
    Point BonusCenter() const override { return Look().center; }  // Wherever it is in its hop.
    void DrawBehind(Graphics* g) const override { marbles_.Draw(g); }

    void Rest(float ticks);
    void Fly();
    void Swallow();
    void JumpInTurn();
    std::vector<GridPos> FindTargets(bool lowest);

    std::optional<Hop> hop_;
    float hopCountdown_ = 500;
    int hopCount_ = 0;
    bool seeksFreeCell_ = false;  // The next hop goes beside the marbles, not onto one.
    SpatMarbles marbles_{board_};
};
