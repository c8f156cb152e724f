#pragma once

#include "framework/particles/particle_manager.h"

struct MapArt;

// The air of a map: falling snow or rising bubbles, and the fog or waves in front of it all.
class MapAmbience {
public:
    explicit MapAmbience(const MapArt& art) : art_(art) {}

    void UpdateParticles(float ticks, Point scroll);
    // In map coordinates.
    void DrawParticles(Graphics* g) { particles_.draw(g); }
    // In screen coordinates.
    void DrawOverlay(Graphics* g, float mapTime) const;

private:
    bool SpawnDue(float ticks, float interval);
    void AddSnowflake();
    void AddBubbles();

    const MapArt& art_;
    ParticleManager particles_;
    float spawnTimer_ = 0;
    Point scroll_;
};
