#pragma once

#include "game/actors/particles/flights/looping_flight_particle.h"

// The hourglass that flies to the clock as a time level starts.
class HourglassIntroParticle : public LoopingFlightParticle {
public:
    HourglassIntroParticle(GameBoard& board, Point slot);
    HourglassIntroParticle(const HourglassIntroParticle&) = delete;
    ~HourglassIntroParticle() override { --sRefCount; }

    void draw(Graphics* g) override;

    static int RefCount() { return sRefCount; }

private:
    void Land() override;

    static inline int sRefCount = 0;
};
