#pragma once

#include "framework/particles/pc_particle.h"

class PCImage;

// A sparkle that circles its position for ever, on a tilted ellipse.
class SphereParticle : public PCParticle {
public:
    static constexpr int kRandomCel = -1;

    // The tilt is in radians.
    SphereParticle(const PCImage* image, float centerX, float centerY, float radius, float tilt, bool additive,
                   int cel);

    bool update(float dt) override;
    void draw(Graphics* g) override;
    virtual void drawSpecial(Graphics* g);  // Opaque, and without the twinkle.

    void setScale(float sx, float sy) { orbitScale_ = {sx, sy}; }
    void setSpeed(float radiansPerTick) { speed_ = radiansPerTick; }
    void setAspect(float aspect) { aspect_ = aspect; }
    void setAngleRad(float radians) { angle_ = radians; }
    void setAngleDegree(float degrees) { angle_ = ToRadians(degrees); }
    float getZ() const;  // 0 at the back of the orbit, 1 at the front.

private:
    void DrawAt(Graphics* g, float scale) const;

    const PCImage* image_;
    int cel_;
    float radius_;
    float tilt_;
    bool additive_;
    float aspect_;
    float speed_;
    float angle_;
    float twinklePhase_;
    float twinkleSpeed_;
    Point orbitScale_{1, 1};
};
