/*
 * Holds one star-shaped closed curve, centred and brought to unit size, and uses it for two
 * things: picking random points on it and building a particle that grows from it. Both scale it by
 * the same size and pass the same tension, so loose sparkles match the star.
 */
#include "game/screens/common/star_outline.h"

#include <array>
#include <span>

#include "framework/curves/spline.h"
#include "framework/particles/particle_manager.h"
#include "framework/util/random.h"

namespace {

constexpr float kStarSize = 136;
constexpr float kTension = 0.25f;

// One unit across, about the origin.
std::span<const Point> StarOutline() {
    // The points are prepared once, at the first call. They must be static, because the span
    // returned below only refers to them and would dangle over a local array.
    static const auto outline = [] {
        auto points =
            std::to_array<Point>({{267, 50},  {305, 92},  {340, 173}, {416, 180}, {478, 209}, {446, 268}, {388, 316},
                                  {407, 411}, {396, 457}, {350, 451}, {267, 404}, {194, 448}, {137, 456}, {124, 405},
                                  {145, 315}, {84, 262},  {54, 210},  {100, 180}, {190, 172}, {225, 90}});
        ccurveCenter(points);
        ccurveNormalize(points);
        return points;
    }();
    return outline;
}

}  // namespace

// The random number picks a place along the curve, and closing it includes the stretch from the
// last point back to the first.
Point RandomPointOnStar() { return ccurveEvaluate(StarOutline(), Rand(1.0f), /*closed=*/true, kTension) * kStarSize; }

CurvePoofParticle& AddGrowingStar(ParticleManager& layer, Point center, PCImage** spark) {
    auto& star = layer.add<CurvePoofParticle>(StarOutline(), &layer, spark, /*life=*/1.0f, /*delay=*/0.005f);
    star.setClosedCurve(true);
    star.setPosition(center.x, center.y);
    star.setAdditive(true);
    star.setCurveScale(kStarSize, 400);
    star.setParticleSpeed(4, 1);
    star.setFadeSpeed(0.01f);
    star.setBending(kTension);
    star.setGravity(1);
    star.setRandomness(0.1f);
    star.setAngleSpeed(4);
    star.setColor(255, 128, 0, 255, 255, 0);
    return star;
}
