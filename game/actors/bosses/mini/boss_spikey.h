#pragma once

#include "game/actors/bosses/mini/mini_boss.h"
#include "game/actors/bosses/parts/gaze.h"

// The mini boss that nothing hurts while its spikes are out. Each time it draws them in it can be hit once.
class BossSpikey : public MiniBoss {
public:
    BossSpikey(GameBoard& board, GridPos base) : MiniBoss(board, BossId::SpikeySpikesOut, base) {}

    bool Hit(HitType hit, bool force, GridPos from) override;

    void SpikesIn();
    void SpikesOut();
    bool HasSpikesOut() const { return Id() == BossId::SpikeySpikesOut; }

private:
    static constexpr float kTicksPerForm = 400;

    Figure Look() const override { return Pose({}); }
    // It is drawn without the wobble of its cells, but breaks up with it.
    Figure Remains() const override { return Pose(GetDrawOffset()); }
    Figure Pose(Point wobble) const;
    // Its form timer runs on in the frame in which it goes.
    void Act(float ticks, bool leaving) override;
    void TakeForm(BossId id, Shape shape, bool popCells);

    float formCountdown_ = kTicksPerForm;
    bool started_ = false;
    bool vulnerable_ = false;
    Gaze gaze_;
};
