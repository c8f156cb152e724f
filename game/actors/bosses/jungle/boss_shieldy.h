#pragma once

#include <array>

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss behind five circling shields. Each turns one shot away and breaks, and the rest circle faster for it.
class BossShieldy : public Boss {
public:
    BossShieldy(GameBoard& board, GridPos base) : Boss(board, BossId::Shieldy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    std::optional<Deflection> Deflect(GridPos cell, ShotKind kind, Point ball, Point velocity) override;
    bool ShouldCauseEarlySlowdown() const override { return true; }

    // Whether a ball that has reached `cell` meets a shield, which then breaks.
    bool ShieldHit(GridPos cell, Point ball);
    Point GetBounceDirection(Point ball, Point direction) const;
    int ShieldCount() const;
    bool Covers(GridPos cell) const;

private:
    // One shield. It grows back after its first break, but not after its second.
    class BossShieldyShield {
    public:
        void Update(const GameBoard& board, float ticks, Point center, float radians);
        void Draw(Graphics* g, PCImage** image, Point offset) const;
        void Break();

        bool active() const { return active_; }
        bool inCel(GridPos cell) const;
        float distanceTo(Point point) const { return (tip_ - point).Length(); }

    private:
        bool active_ = true;
        bool regrown_ = false;
        float regrowCountdown_ = 0;
        float alpha_ = 255;
        float radians_ = 0;
        Point position_;
        Point tip_;                       // Its outermost point.
        std::array<GridPos, 3> cells_{};  // Under its tip and its two ends.
    };

    Figure Look() const override;
    void DrawInFront(Graphics* g) const override;
    Point ShieldCenter() const { return GetCenterScreen() + Point{2, 6}; }
    bool ShieldsAbsorb(GridPos blast);
    void BreakShield(BossShieldyShield& shield);

    std::array<BossShieldyShield, 5> shields_;
    float rotation_ = 0;
    float rotationSpeed_ = 0.01f;  // Radians a tick.
    float pulse_ = 1;              // Runs from 0 after a shield is hit.
    Gaze gaze_;
};
