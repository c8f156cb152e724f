#pragma once

#include <array>

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/emitter.h"

// The boss of smoke. Shots do nothing to its body: it sends its nine puffs off to sit on marbles, is hurt when one
// is disturbed there, and dies with the last of them.
class BossSmokey : public Boss {
public:
    BossSmokey(GameBoard& board, GridPos base);

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    bool ShouldCauseEarlySlowdown() const override { return true; }
    void AddDeathEffect() override;

    void Puff();
    std::optional<GridPos> SettledCloud() const;  // The marble under the oldest one.

private:
    // The lazy, never quite repeating drift of smoke.
    struct Drift {
        float fast = 0;  // Two phases, in radians.
        float slow = 0;

        void Advance(float fastSteps, float slowSteps);
        Point Offset(float reach) const;
    };

    // A puff that is still part of the body.
    struct BossSmokeyBodyPart {
        Point offset;  // From the centre.
        Drift drift;
    };

    // A puff that has been sent off to a marble.
    struct BossSmokeySmoke {
        Point start;
        GridPos target;
        Drift drift;
        float progress = 0;
        std::array<CellType, 7> closeTypes{};  // Of its marble and the neighbours, when it last looked.
        bool burst = false;

        bool attachedToMarble() const { return progress >= 1; }
    };

    Figure Look() const override;
    void DrawBehind(Graphics* g) const override;
    void UpdateBodyParts(float ticks);
    void PuffWhenDue(float ticks);
    void GiveOffWisp();

    void UpdateCloud(BossSmokeySmoke& cloud, float ticks);
    bool IsDisturbed(const BossSmokeySmoke& cloud) const;
    std::array<CellType, 7> GetCloseTypes(GridPos pos) const;
    Point CloudPosition(const BossSmokeySmoke& cloud) const;
    void Burst(BossSmokeySmoke& cloud);
    void DecStamina();

    std::vector<BossSmokeyBodyPart> bodyParts_;
    std::vector<BossSmokeySmoke> clouds_;
    float puffCountdown_ = 100;
    float fullness_ = 0;  // It swells and pales as its puffs leave.
    Drift drift_;
    Emitter wisps_;
};
