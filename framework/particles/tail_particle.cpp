/*
 * Moves emitters through their life and drops fading particles as they go. A shared step advances
 * the progress from 0 to 1 and gathers time, and each emission then spends one delay's worth of
 * that time. The tail uses its path as a route and emits at the point it has reached, while the
 * curve poof uses it as an outline and emits at random points round it. Both make their particles
 * through emitAt, which puts them underneath in the manager, and then set the fade and the
 * velocity.
 */
#include "framework/particles/tail_particle.h"

#include <cmath>

#include "framework/curves/spline.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"

namespace {

// Used as a combined speed, this gives an emitted particle about 62 ticks of life.
constexpr float kDefaultFadeSpeed = 0.016f;
constexpr float kBandCentreFade = 0.4f;  // As a share of the fade at the band's edge.

// Tails make most of the game's particles, so they thin out when the frame rate drops.
float DelayFactor() {
    // The factor lengthens the delay: below 40 frames a second half as many particles appear, and
    // from 40 to 49 four fifths.
    const int fps = Board::GetFPS();
    if (fps < 40) return 2;
    return fps < 50 ? 1.25f : 1;
}

// Within a tenth of the value, either way.
float Roughly(float value) { return value + Rand(0.2f * value) - 0.1f * value; }

}  // namespace

// Life and delay come in seconds and are kept as a step a tick and a count of ticks.
TailParticle::TailParticle(int pointCount, ParticleManager* manager, PCImage** image, float life, float delay,
                           bool spline)
    : EmitterParticle(manager, image, delay * kTicksPerSecond, kDefaultFadeSpeed),
      progressStep(1 / (life * kTicksPerSecond)) {
    // Three points keep the path's default kind and four make a cubic curve. Any other count, or
    // the spline flag, makes a spline with room for that many points; a negative count makes an
    // empty one.
    if (spline || (pointCount != 3 && pointCount != 4)) {
        path_ = Spline(std::max(pointCount, 0));
    } else if (pointCount == 4) {
        path_ = CubicBezierCurve();
    }
}

// Bezier paths yield an empty span, so rotateCurve leaves them unchanged and the other curve
// changes are given no points to work on.
std::span<Point> TailParticle::splinePoints() {
    Spline* spline = std::get_if<Spline>(&path_);
    return spline ? std::span(*spline) : std::span<Point>();
}

void TailParticle::setPoint(int index, float pointX, float pointY) {
    if (auto* quadratic = std::get_if<QuadraticBezierCurve>(&path_)) {
        quadratic->setPoint(index, pointX, pointY);
    } else if (auto* cubic = std::get_if<CubicBezierCurve>(&path_)) {
        cubic->setPoint(index, pointX, pointY);
    } else if (index >= 0 && index < std::ssize(splinePoints())) {
        splinePoints()[index] = {pointX, pointY};
    }
}

void TailParticle::setPoints(std::span<const Point> points) {
    for (int i = 0; i < std::ssize(points); ++i) setPoint(i, points[i].x, points[i].y);
}

Point TailParticle::point(int index) const {
    if (const auto* quadratic = std::get_if<QuadraticBezierCurve>(&path_)) return quadratic->point(index);
    if (const auto* cubic = std::get_if<CubicBezierCurve>(&path_)) return cubic->point(index);
    // Here the index is passed on without the range check that setPoint makes, so the caller must
    // keep it within the spline.
    return std::get<Spline>(path_)[index];
}

Point TailParticle::pointAt(float t) const {
    if (const auto* quadratic = std::get_if<QuadraticBezierCurve>(&path_)) return quadratic->evaluate(t);
    if (const auto* cubic = std::get_if<CubicBezierCurve>(&path_)) return cubic->evaluate(t);
    return ccurveEvaluate(std::get<Spline>(path_), t, closed, bending);
}

Point TailParticle::direction() const {
    if (const auto* quadratic = std::get_if<QuadraticBezierCurve>(&path_))
        return quadratic->evaluateDeriv(progress, true);
    if (const auto* cubic = std::get_if<CubicBezierCurve>(&path_)) return cubic->evaluateDeriv(progress, true);
    return ccurveEvaluateDeriv(std::get<Spline>(path_), progress, closed, bending, true);
}

void TailParticle::setPosition(float offsetX, float offsetY) {
    x = offsetX;
    y = offsetY;
}

void TailParticle::normalizeCurve() { ccurveNormalize(splinePoints()); }

void TailParticle::resizeCurve(float size) { ccurveResize(splinePoints(), size, size); }

void TailParticle::scaleCurve(float sx, float sy) { ccurveScale(splinePoints(), sx, sy); }

void TailParticle::rotateCurve(float degrees) {
    // The points turn about the path's own origin. The offset in x and y is added later and does
    // not turn.
    for (Point& point : splinePoints()) point = point.Rotated(ToRadians(degrees));
}

void TailParticle::setColor(int r, int g, int b) {
    color = {r, g, b};
    // An earlier second colour must go, or new particles would still drift towards it.
    dstColor.reset();
}

void TailParticle::setColor(int r, int g, int b, int r2, int g2, int b2) {
    color = {r, g, b};
    dstColor = Color{r2, g2, b2};
}

bool TailParticle::advance(float dt) {
    progress += progressStep * dt;
    emissionTimer += dt;
    // Passing 1 ends the emitter before it emits, so time gathered in that last update yields no
    // particles.
    return progress <= 1;
}

bool TailParticle::update(float dt) {
    if (!advance(dt)) return false;
    const float delay = particleDelay * DelayFactor();
    // The head is worked out once an update, so particles emitted together share one centre and
    // differ only by their scatter.
    const Point head = evaluate() + Point{x, y};
    const Point heading = direction();
    // Several particles may be due at once: at a delay of 0.5 and a dt of 1 there are two an
    // update. What is left stays on the timer.
    while (takeEmission(delay)) {
        if (distanceAlpha) {
            emitAcrossBand(head, heading);
        } else {
            emitBehind(head, heading);
        }
    }
    return true;
}

void TailParticle::emitAcrossBand(Point centre, Point heading) {
    const float aside = Scatter(spreadWidth);
    // The offset is turned into a share of the half width. With a width of 20, an offset of 5
    // gives 0.5 and so 0.7 of the fade speed. Particles in the middle last 2.5 times as long as
    // those at the edge.
    const float towardsEdge = spreadWidth > 0 ? std::abs(aside) / (spreadWidth / 2) : 0;
    // Swapping the heading's parts and negating one gives the direction across the path: (1, 0)
    // becomes (0, 1).
    MovingFadingParticle& particle = emitAt(centre + Point{-heading.y, heading.x} * aside);
    particle.setCombinedSpeed(fadeSpeed * Blend(kBandCentreFade, 1.0f, towardsEdge));
}

void TailParticle::emitBehind(Point centre, Point heading) {
    centre.x += Scatter(spreadWidth);
    centre.y += Scatter(spreadWidth);
    MovingFadingParticle& particle = emitAt(centre);
    fadeAtVariedSpeed(particle);
    // A randomness of 0 sends the particle straight back along the path and 1 sends it anywhere.
    // Blending shortens the vector, so it is normalized before the speed is applied.
    const Point way = Blend(-heading, RandomHeading(), randomness);
    launch(particle, way.Normalized() * Roughly(particleSpeed));
}

MovingFadingParticle& TailParticle::addAt(Point position) {
    if (!angleSpeed) return manager->addFirst<MovingFadingParticle>(position.x, position.y, image);
    const float angle = Rand(360.0f);
    const float spin = *angleSpeed * (1 + Scatter(0.5f));
    // The turn direction is a coin toss, so a tail does not spin all one way.
    return manager->addFirst<RMFParticle>(position.x, position.y, image, angle, OneIn(2) ? spin : -spin);
}

MovingFadingParticle& TailParticle::emitAt(Point position) {
    MovingFadingParticle& particle = addAt(position);
    particle.cel = cel;
    // A negative cel asks for a random one for each particle, and is replaced here before anything
    // draws it.
    if (cel < 0) particle.setRandomCel();
    if (particleScale) particle.setScale(particleScale->start, particleScale->end);
    particle.setAdditive(additive);
    particle.color = color;
    particle.dstColor = dstColor;
    return particle;
}

void TailParticle::fadeAtVariedSpeed(MovingFadingParticle& particle) const {
    // One varied value drives both the fade and the velocity blend, so they still finish together.
    // From 0.016 the life comes to between 57 and 69 ticks.
    particle.setCombinedSpeed(Roughly(fadeSpeed));
}

void TailParticle::launch(MovingFadingParticle& particle, Point velocity) const {
    particle.setSrcVector(velocity);
    // Gravity replaces the vertical multiplier altogether. A velocity of (2, -1) with multipliers
    // of 0.5 ends at (1, -0.5), or at (1, 3) under a gravity of 3.
    particle.setDstVector(velocity.x * destinationMultiplier.x, gravity.value_or(velocity.y * destinationMultiplier.y));
}

CurvePoofParticle::CurvePoofParticle(std::span<const Point> shape, ParticleManager* manager, PCImage** image,
                                     float life, float delay)
    : CurvePoofParticle(static_cast<int>(shape.size()), manager, image, life, delay) {
    // The path has been sized from the shape by now, which setPoints relies on.
    setPoints(shape);
}

bool CurvePoofParticle::update(float dt) {
    if (!advance(dt)) return false;
    // The angle is in radians, as Rotated takes it, unlike the degrees given to rotateCurve. The
    // emission below uses the plain delay, so a low frame rate does not thin this effect.
    rotationAngle += rotationSpeed * dt;
    while (takeEmission(particleDelay)) emitOnOutline();
    return true;
}

void CurvePoofParticle::emitOnOutline() {
    const Point outline = pointAt(Rand(1.0f)).Rotated(rotationAngle);
    // One eased progress drives both the outline's size and the outward speed.
    const float grown = QuadraticBezierCurve1D::zeroToOne(progress);
    MovingFadingParticle& particle = emitAt(Point{x, y} + outline * Blend(curveScale.start, curveScale.end, grown));
    // A particle that does not spin is placed by its corner.
    if (const PCImage* picture = particle.picture(); picture && !angleSpeed) {
        particle.x -= picture->GetCelWidth() / 2;
        particle.y -= picture->GetCelHeight() / 2;
    }
    fadeAtVariedSpeed(particle);
    // The outline is not normalized, so farther points fly faster: at a speed of 0.05 a point 40
    // out moves 2 an update. The growing curve scale does not enter into it.
    const Point outward = outline * Blend(outwardSpeed.start, outwardSpeed.end, grown);
    launch(particle, Blend(outward, RandomHeading(), randomness));
    // Emitted particles carry the emitter's mark, so an owner can recognise them too.
    particle.kind = kind;
}
