#pragma once

#include "game/actors/bosses/boss.h"

// A small boss in an ordinary level. It never announces itself, and when the level is lost it implodes quietly.
class MiniBoss : public Boss {
public:
    using Boss::Boss;

    bool UpdateF(float ticks) final;
    std::unique_ptr<LevelFailedBallParticle> GetLevelFailedBallParticle(Point velocity) override;
    void Revive() override { imploded_ = false; }
    bool IsMiniBoss() const override { return true; }
    void AddDeathEffect() override;
    bool HasGivenUp() const override { return imploded_; }

protected:
    // Its own part of the frame, for as long as it lives. `leaving`: a delayed hit or pop has just ended it, and it
    // goes at the end of this frame.
    virtual void Act(float ticks, bool leaving) = 0;
    virtual bool ExplodesOnDeath() const { return true; }

private:
    bool imploded_ = false;
};
