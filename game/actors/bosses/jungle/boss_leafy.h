#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss that no shot can hurt. Its vines hold marbles around it, and it loses a hit point with each of those.
class BossLeafy : public Boss {
public:
    BossLeafy(GameBoard& board, GridPos base) : Boss(board, BossId::Leafy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

    // False when there is nothing to grab.
    bool AddArm();
    // No vine points that way yet.
    bool CanGrab(GridPos cell) const;
    bool HasArmThatHolds(GridPos cell) const;

private:
    static constexpr float kArmDue = 400;

    // A vine.
    struct Arm {
        GridPos cell;
        float degrees;  // See DirectionOf.
        bool left;
        float growth = 0.1f;
    };

    Figure Look() const override;
    void DrawBehind(Graphics* g) const override;
    float DirectionOf(GridPos cell) const;
    void ReachOut(float ticks);
    void LoseEmptyArms();

    std::vector<Arm> arms_;
    float armTimer_ = kArmDue;  // Counts up.
    Gaze gaze_;
};
