#pragma once

#include <array>

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The armoured boss that can only be hurt in the eyes, which it waves about on two long arms.
class BossScary : public Boss {
public:
    enum Side { kLeft, kRight };

    BossScary(GameBoard& board, GridPos base);

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    void Explosion(GridPos center, float radius) override;

    Point EyePosition(Side side) const;

private:
    // Angles are in degrees, anticlockwise from pointing right.
    struct Arm {
        float angle = 0;
        float target = 0;
        float countdown = 0;  // Until it picks another target.
        int streak = 0;       // Damage to its eye since the other was last hit.
    };

    Figure Look() const override;
    Point BodyTopLeft() const;
    Sprite ArmSprite(Side side) const;
    Sprite EyeSprite(Side side) const;
    void SwingArm(Side side, float ticks);
    void CatchFlyingBall();
    void HitEye(Side side, int damage);

    std::array<Arm, 2> arms_;
    Gaze gaze_;
};
