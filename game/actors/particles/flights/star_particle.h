#pragma once

#include "game/actors/particles/flights/looping_flight_particle.h"

// A star that has been earned, on its way to the star bar.
class StarParticle : public LoopingFlightParticle {
public:
    static constexpr int kKind = 1076;

    StarParticle(GameBoard& board, int star, Point slot);  // Stars count from 1.

    void draw(Graphics* g) override;

    float timeLeft() const { return (1 - progress) / progressStep; }  // Ticks.

private:
    void Land() override;

    int star_;
};
