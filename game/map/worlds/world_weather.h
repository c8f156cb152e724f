#pragma once

#include "framework/particles/particle_manager.h"
#include "framework/util/geometry.h"

class Atlas;
class WorldIslands;

// What moves by itself in the world selection: snow and bubbles over two islands, and marbles far behind them all.
class WorldWeather {
public:
    WorldWeather(Atlas& atlas, const WorldIslands& islands) : atlas_(atlas), islands_(islands) {}

    // Runs it for a while, so that the first frame has everything spread out.
    void WarmUp(Point scroll);
    void UpdateParticles(float ticks, Point scroll);
    // In screen coordinates.
    void DrawMarbles(Graphics* g, Point scroll);

    ParticleManager front;  // Over the islands, in their coordinates.

private:
    Point RandomPointOnRim(int world, float fromDegrees, float heightShare) const;
    void AddMarble(Point scroll);

    Atlas& atlas_;
    const WorldIslands& islands_;
    ParticleManager back_;
    float snowTimer_ = 0;
    float bubbleTimer_ = 0;
    float marbleTimer_ = 0;
};
