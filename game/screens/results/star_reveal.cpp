/*
 * Flies the earned stars to their places one after another, lets them sparkle there, and has them
 * bounce in turn once all three are in. Each star has one progress value: negative while it waits,
 * 0 to 1 in flight, and 1 at rest. Update moves these values on, and the drawing methods only read
 * them. The places of stars that were not earned are set up too, so Place works for all three.
 */
#include "game/screens/results/star_reveal.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/particles/fading_particles.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/common/star_outline.h"

namespace {

// Positions are measured from the middle of the top edge of the stars' background.
struct StarPlan {
    Point start;
    Point end;
    Point underlay;
    float wait;  // In flights.
    float tilt;  // Degrees, at the start.
    // Taken off bounce_, which grows by 0.015 per tick, so 0.15 means ten ticks after the star
    // before.
    float bounceDelay;
    // The address of the global sound pointer, read only when the star lands, so the table can be
    // a compile-time constant.
    SoundEffect** sound;
};

constexpr float kStartTilt = 100 * 0.01745329f;  // A slight one, about 1.75 degrees.

// A flight takes 1 / 0.015, about 67 ticks. Waits one flight apart let a star set out about when
// the one before it lands; the third is in after some 200 ticks.
constexpr StarPlan kPlans[kMaxStars] = {
    {{-320, -58}, {-150, 142}, {-150, 142}, 0.01f, kStartTilt, 0, &SOUND_STAR_1},
    {{-3, -116}, {-3, 84}, {0, 84}, 1, 0, 0.15f, &SOUND_STAR_2},
    {{320, -58}, {150, 142}, {150, 142}, 2, -kStartTilt, 0.3f, &SOUND_STAR_3},
};

// The third place, not the last star earned, so fewer than three stars never bounce.
constexpr int kLastStar = kMaxStars - 1;
// The flight ends at this scale and the bounce starts and ends at it, so the size does not jump
// between them.
constexpr float kRestScale = 0.66f;
constexpr float kSpeed = 0.015f;  // Of flights and of the bounce.

Point Anchor(const ScreenLayout& layout) {
    return {Board::mWidth / 2.0f, static_cast<float>(layout.Position("level_completed_stars_background").y)};
}

// Takes a share of the current alpha, so the stars still fade with whatever they are drawn in.
Color Fainter(const Graphics* g, float share) { return kWhite.WithAlpha(static_cast<int>(g->GetAlpha() * share)); }

}  // namespace

// The two random draws are separate statements because C++ leaves the order of evaluating
// arguments open.
RMFParticle& AddGoldenSpark(ParticleManager& layer, Point at, float maxSpin) {
    const float angle = RandomRadians();
    const float spin = Scatter(2 * maxSpin);
    auto& spark = layer.add<RMFParticle>(at.x, at.y, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, angle, spin);
    spark.setAdditive(true);
    spark.setColor(255, 128, 0);
    spark.setDstColor(255, 255, 0);
    return spark;
}

void SetGoldenSparkSpeed(RMFParticle& spark) { spark.setCombinedSpeed(Rand(0.01f) + 0.005f); }

// At least one star is assumed, which keeps the index in AllLanded from going below 0.
StarReveal::StarReveal(const ScreenLayout& layout, int earned, ParticleManager& sparkles)
    : layout_(layout), sparkles_(sparkles), earned_(std::clamp(earned, 1, kMaxStars)) {
    for (int star = 0; star < kMaxStars; ++star) {
        const Point start = Anchor(layout) + kPlans[star].start;
        const Point end = Anchor(layout) + kPlans[star].end;
        // The middle control point is the end point, so a star slows down as it arrives: halfway
        // through it has covered three quarters of the way, at scale 1.32.
        stars_[star] = {{{start.x, start.y, 2.64f}, {end.x, end.y, 0.99f}, {end.x, end.y, kRestScale}},
                        -kPlans[star].wait};
    }
}

Point StarReveal::Place(int star) const { return {stars_[star].flight.x(1), stars_[star].flight.y(1)}; }

// Runs before the stars fly, so the bounce starts in the update after the third star's landing.
void StarReveal::Animate(float ticks) {
    shineDegrees_ += 0.1f * ticks;
    ticksToSparkle_ -= ticks;
    if (HasLanded(kLastStar)) bounce_ += kSpeed * ticks;
}

// True just once per star, in the update that brings its progress to 1; later calls return at the
// top.
bool StarReveal::Fly(int star, float ticks) {
    if (HasLanded(star)) return false;
    stars_[star].progress = MoveTowards(stars_[star].progress, 1, kSpeed * ticks);
    if (!HasLanded(star)) return false;
    Land(star);
    return true;
}

void StarReveal::Land(int star) {
    const Point at = Place(star);
    auto& glow = sparkles_.add<FadingParticle>(at.x, at.y, layout_.Handle("level_completed_star_glow"));
    glow.setAdditive(true);
    glow.setScale(0.33f, 1);
    glow.setSpeed(5);

    AddGrowingStar(sparkles_, at, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP);

    Board::PlaySound(*kPlans[star].sound);
}

void StarReveal::Sparkle(int star) {
    // An offset from the star's centre, used both as the spark's origin and as its first
    // direction. The spark then turns upwards.
    const Point edge = RandomPointOnStar();
    const Point outward = edge.Normalized();
    RMFParticle& spark = AddGoldenSpark(sparkles_, Place(star) + edge, 3);
    spark.setSrcVector(outward);
    spark.setDstVector(outward * 0.1f + Point{0, -1});
    spark.cel = Rand(4);
    SetGoldenSparkSpeed(spark);
}

void StarReveal::DrawUnderlays(Graphics* g) const {
    // Backwards, so that where shines overlap the lower-numbered star's lies on top.
    for (int star = earned_ - 1; star >= 0; --star) {
        if (stars_[star].progress <= 0) continue;
        const Point at = Anchor(layout_) + kPlans[star].underlay;
        // Its glow follows its star alone, not the panel's fade.
        const ScopedTint faint(g, kWhite.WithAlpha(static_cast<int>(stars_[star].progress * 80)));
        g->DrawImageRotatedF(layout_.Piece("level_completed_star_shine"), at.x, at.y, shineDegrees_);
    }
}

void StarReveal::DrawShine(Graphics* g) const {
    const IntPoint center = layout_.Center("shine");
    const ScopedTint yellow(g, {255, 255, 128, 64});
    const ScopedDrawMode light(g, DrawMode::Additive);
    g->DrawImageRotatedF(layout_.Element("shine").Image(), center.x, center.y, shineDegrees_);
}

void StarReveal::DrawStars(Graphics* g) const {
    for (int star = 0; star < earned_; ++star) {
        const auto& [flight, progress] = stars_[star];
        if (progress < 0) continue;
        // bounce_ stays 0 until the third star is in. A star whose delay has not passed is still
        // drawn at the end of its flight.
        if (const float bounce = bounce_ - kPlans[star].bounceDelay; bounce > 0) {
            DrawBouncing(g, star, bounce);
            continue;
        }
        const ScopedTint fade(g, Fainter(g, QuadraticBezierCurve1D::zeroToOne(progress)));
        const auto [x, y, scale] = flight.evaluate(progress);
        const float tilt = QuadraticBezierCurve1D::oneToZero(progress) * kPlans[star].tilt;
        g->DrawImageRotatedAndScaledF(layout_.Piece("level_completed_star"), x, y, tilt, scale, scale);
    }
}

// Three stars take a bow: each swells, flashes and swings outward from a point below the middle one.
void StarReveal::DrawBouncing(Graphics* g, int star, float bounce) const {
    // The parts are scale, flash and spread, and both ends match the resting star. Halfway the
    // scale is about 0.91, the flash 0.75 and the distance from the hub 1.19 times the usual.
    constexpr CubicBezierCurve3D kBounce{{kRestScale, 0, 1}, {1.32f, 1, 1.5f}, {kRestScale, 1, 1}, {kRestScale, 0, 1}};
    const auto [scale, flash, spread] = kBounce.evaluate(bounce);
    const Point hub = Place(1) + Point{0, 96};
    const Point at = hub + (Place(star) - hub) * spread;
    const PCImage* image = layout_.Piece("level_completed_star");
    g->DrawImageScaledF(image, at.x, at.y, scale, scale);
    const ScopedTint fade(g, Fainter(g, flash));
    const ScopedDrawMode light(g, DrawMode::Additive);
    g->DrawImageScaledF(image, at.x, at.y, scale, scale);
}
