#pragma once

#include <optional>
#include <vector>

#include "framework/curves/bezier.h"
#include "game/actors/particles/scenery/sphere_particle.h"

class Atlas;

// The sparkling pointer that hovers over the next level, and jumps there from the level just won.
// It is unseen until it has been given a place.
class PlayerMarker {
public:
    explicit PlayerMarker(Atlas& atlas);

    // The points are the feet of dots.
    void RestAt(IntPoint dot);
    void Jump(IntPoint from, IntPoint to);
    // Takes about as long as a jump, for a map without a marker.
    void Wait() { time_ = 0; }

    // Whether it is still far from the end of its jump.
    bool Busy() const;
    // True in the update in which it has landed and rested a moment.
    bool Advance(float ticks);
    void UpdateSparkles(float ticks);
    void Draw(Graphics* g, float mapTime);

private:
    // It waits while its time is below 0, is in the air until 1, and rests until this.
    static constexpr float kSettled = 2;

    Point HoverPoint(IntPoint dot) const;

    const PCImage* image_;
    std::vector<SphereParticle> sparkles_;
    std::optional<CubicBezierCurve> path_;
    float time_ = kSettled;
};
