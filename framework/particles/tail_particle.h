#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "framework/curves/bezier.h"
#include "framework/graphics/color.h"
#include "framework/particles/emitter_particle.h"
#include "framework/util/time_units.h"

// Travels along a path during its life and lays a trail of particles. Its position is added to every path point.
class TailParticle : public EmitterParticle {
public:
    static constexpr int kRandomCel = -1;

    // Three points make a quadratic curve and four a cubic one; any other count, or the flag, makes a spline.
    // Life and delay are in seconds.
    TailParticle(int pointCount, ParticleManager* manager, PCImage** image, float life, float delay,
                 bool spline = false);

    bool update(float dt) override;

    // The point that the tail has reached, without its position added.
    Point evaluate() const { return pointAt(progress); }

    void setPoint(int index, float pointX, float pointY);
    void setPoints(std::span<const Point> points);
    void setPosition(float offsetX, float offsetY);
    void setClosedCurve(bool on) { closed = on; }
    // The tension of a spline.
    void setBending(float tension) { bending = tension; }

    // These reshape a spline about the origin, and leave other paths alone.
    void normalizeCurve();
    void resizeCurve(float size);
    void scaleCurve(float sx, float sy);
    void rotateCurve(float degrees);

    void setParticleDelay(float seconds) { particleDelay = seconds * kTicksPerSecond; }
    void setParticleScale(float start, float end) { particleScale = Range{start, end}; }
    void setColor(int r, int g, int b);
    // The particles turn from the first colour to the second as they fade.
    void setColor(int r, int g, int b, int r2, int g2, int b2);
    // Lays a band of motionless particles across the path, which fade the faster the nearer they are to its edge.
    void setUseDistanceAlpha(bool on) { distanceAlpha = on; }

    float progress = 0;
    float progressStep;
    int cel = kRandomCel;
    float bending = 0.25f;
    bool closed = false;
    Color color = kWhite;
    std::optional<Color> dstColor;
    float spreadWidth = 0;  // Of the band, or else of the square that the particles are scattered over.
    bool distanceAlpha = false;

protected:
    // False when the life is over.
    bool advance(float dt);
    Point point(int index) const;
    Point pointAt(float t) const;
    // Adds a particle with the tail's looks, which has yet to be given its fade and its velocity.
    MovingFadingParticle& emitAt(Point position);
    // Starts it at `velocity`, to end as the gravity and the destination multipliers say.
    void launch(MovingFadingParticle& particle, Point velocity) const;
    void fadeAtVariedSpeed(MovingFadingParticle& particle) const;

private:
    using Spline = std::vector<Point>;

    std::span<Point> splinePoints();
    Point direction() const;
    MovingFadingParticle& addAt(Point position);
    void emitAcrossBand(Point centre, Point heading);
    void emitBehind(Point centre, Point heading);

    std::variant<QuadraticBezierCurve, CubicBezierCurve, Spline> path_;
};

// Scatters particles over the outline of a shape that grows, and may turn, during its life.
class CurvePoofParticle : public TailParticle {
public:
    CurvePoofParticle(int pointCount, ParticleManager* manager, PCImage** image, float life, float delay)
        : TailParticle(pointCount, manager, image, life, delay, /*spline=*/true) {}
    CurvePoofParticle(std::span<const Point> shape, ParticleManager* manager, PCImage** image, float life, float delay);

    bool update(float dt) override;

    // The shape's size, and the particles' outward speed, at the start and at the end of the life.
    void setCurveScale(float start, float end) { curveScale = {start, end}; }
    void setParticleSpeed(float start, float end) { outwardSpeed = {start, end}; }
    void setCurveRotationSpeed(float degreesPerTick) { rotationSpeed = ToRadians(degreesPerTick); }

    Range curveScale{32, 100};
    Range outwardSpeed;
    float rotationSpeed = 0;  // Radians a tick.
    float rotationAngle = 0;

private:
    void emitOnOutline();
};
