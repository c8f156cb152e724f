#pragma once

#include "framework/particles/particle_manager.h"

struct LevelDot;

// The celebrations on a map's dots: the stars that drop onto a level just won, and the keyhole of one just unlocked.
class DotEffects {
public:
    void StartStarsEffect(const LevelDot& dot);
    void AddLevelUnlockEffect(const LevelDot& dot);

    // How far a dot's stars have dropped, from 0 (unseen) to 1 (in place).
    float StarsLanded(const LevelDot& dot) const;

    void Update(float ticks);
    void Draw(Graphics* g) { particles_.draw(g); }

private:
    void UpdateStarsEffect(float ticks);
    void AddLandingPoof(const LevelDot& dot);

    ParticleManager particles_;
    const LevelDot* starsDot_ = nullptr;
    float starsTime_ = 1;
};
