/*
 * Emits sparks at a steady rate from random places on a closed curve around the logo. The curve is
 * kept relative to the logo's centre, so each Update can place it wherever and however large the
 * logo is at that moment.
 */
#include "game/screens/menus/logo_sparkles.h"

#include "framework/curves/spline.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/assets/menu_assets.h"

namespace {

constexpr float kTicksPerSpark = 0.5f;
constexpr float kTension = 0.2f;

// clang-format off
constexpr std::array<Point, 12> kOutline{{{85, 206},  {224, 130}, {370, 102}, {536, 124}, {641, 205}, {592, 294},
                                          {543, 282}, {506, 371}, {380, 342}, {234, 374}, {200, 292}, {145, 291}}};
// clang-format on

}  // namespace

LogoSparkles::LogoSparkles() : outline_(kOutline) { ccurveCenter(outline_); }

void LogoSparkles::Update(float ticks, Point logoCenter, Point logoScale) {
    // The remainder stays in clock_, so the rate doesn't depend on the frame length: 1.25 ticks
    // give two sparks and leave 0.25.
    for (clock_ += ticks; clock_ >= kTicksPerSpark; clock_ -= kTicksPerSpark) Emit(logoCenter, logoScale);
    particles_.update(ticks);
}

void LogoSparkles::Emit(Point logoCenter, Point logoScale) {
    const float along = Rand(1.0f);
    const Point at = ccurveEvaluate(outline_, along, /*closed=*/true, kTension);
    const Point tangent = ccurveEvaluateDeriv(outline_, along, /*closed=*/true, kTension, /*normalise=*/true);
    // The outline runs clockwise on screen, so this quarter turn points away from the logo: along
    // the top, (1, 0) becomes (0, -1), which is up. Reversing the points would send the sparks
    // inward.
    const Point outward{tangent.y, -tangent.x};
    const float angle = Rand(360.0f);
    const float spin = Rand(6.0f);

    auto& spark = particles_.add<RMFParticle>(logoCenter.x + at.x * logoScale.x, logoCenter.y + at.y * logoScale.y,
                                              &IMAGE__PERM_WHITE_PARTICLES, angle, spin);
    spark.setSrcVector(outward * 2);
    spark.setDstVector(outward);
    spark.setRandomCel();
    spark.setAdditive(true);
    // The added 0.005 keeps the speed above zero when the random part is 0.
    spark.setCombinedSpeed(Rand(0.01f) + 0.005f);
    spark.setColor(255, 255, 0);
    spark.setDstColor(255, 0, 0);
}
