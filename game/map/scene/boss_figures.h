#pragma once

#include <optional>
#include <vector>

#include "framework/particles/particle_manager.h"
#include "game/map/model/map_model.h"

struct MapArt;

// The bosses that stand on a map, breathing and now and then shuddering, in a cloud of motes.
class BossFigures {
public:
    BossFigures(const MapModel& map, MapArt& art);

    // On the bonus map the only figure is the boss of the contest's last level, standing on its dot, if it has one.
    void ShowContestBoss(std::optional<IntPoint> dotFoot);
    int Count() const { return static_cast<int>(figures_.size()); }

    void Update(float ticks);
    void DrawBosses(Graphics* g, const Rect& view);

private:
    struct BossImage {
        BossImage(const PCImage* picture, Point foot, Point size);
        void Update(float ticks);

        const PCImage* image;
        Point center;
        float phase;        // Of the breathing.
        float timer;        // Ticks until the next shudder.
        float shudder = 1;  // Its progress, from 0 to 1.
        float jitterTimer = 0;
        Point jitter;
        Point jitterTarget;
    };

    void EmitMotes(float ticks);

    MapArt& art_;
    std::vector<BossImage> figures_;
    ParticleManager motes_;  // One cloud serves every figure.
    float moteTimer_ = 0;
};
