#pragma once

#include <array>

#include "framework/particles/particle_manager.h"
#include "framework/util/geometry.h"

// The sparks that fly off the outline of the main menu's logo.
class LogoSparkles {
public:
    LogoSparkles();

    void Update(float ticks, Point logoCenter, Point logoScale);
    void Draw(Graphics* g) { particles_.draw(g); }

private:
    void Emit(Point logoCenter, Point logoScale);

    std::array<Point, 12> outline_;
    ParticleManager particles_;
    float clock_ = 0;  // Ticks not yet turned into sparks.
};
