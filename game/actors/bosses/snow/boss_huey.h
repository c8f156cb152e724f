#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss that wears a colour. Only that colour, or a rainbow, hurts it, and then it puts on another.
class BossHuey : public Boss {
public:
    BossHuey(GameBoard& board, GridPos base) : Boss(board, BossId::Huey, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    bool ShouldCauseEarlySlowdown() const override { return true; }
    CellType MarbleColor() const override { return color(); }

    // Empty while any colour will do.
    CellType color() const { return color_; }

private:
    Figure Look() const override;
    bool IsHurtBy(CellType marble) const;
    void ChangeColor();

    CellType color_ = CellType::Empty;
    Gaze gaze_;
};
