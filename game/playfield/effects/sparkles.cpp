// The glints that come and go on the frame and the gauges.

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

// A y of 0 or more is measured from the top inset; a negative one from the bottom of the play area.
constexpr Point kFrameSpots[] = {
    {9, 18},     {132, 27},   {168, 33},   {30, 108},   {104, 100},  {226, 12},   {300, 8},    {372, 10},  {438, 16},
    {484, 40},   {540, 22},   {604, 14},   {630, 96},   {8, 190},    {632, 204},  {61, -203},  {12, -236}, {130, -178},
    {196, -150}, {262, -128}, {380, -128}, {446, -150}, {512, -178}, {580, -203}, {628, -236}, {180, -40}};

constexpr Point kStarBarStart{187, 84};
constexpr Point kStarBarEnd{449, 71};
constexpr float kStarBarSag = 10;
constexpr int kStarBarSpots = 21;

// Spots spaced evenly round a power-up button, measured from the bottom of the play area.
struct SpotRing {
    Point center;
    Point first;
    int spots;
};

constexpr SpotRing kButtonRings[] = {
    {{68, -100}, {25, -126}, 20},
    {{436, -44}, {406, -70}, 15},
    {{570, -100}, {532, -119}, 16},
};

Point StarBarSpot() {
    const float along = static_cast<float>(Rand(kStarBarSpots)) / (kStarBarSpots - 1);
    return Blend(kStarBarStart, kStarBarEnd, along) + Point{0, std::sin(along * kPi) * kStarBarSag};
}

Point SpotOn(const SpotRing& ring) {
    return ring.center + (ring.first - ring.center).Rotated(2 * kPi * Rand(ring.spots) / ring.spots);
}

void AddSparkle(GameBoard& board, Point spot, PCImage** image, float maxSpin) {
    spot.y += spot.y >= 0 ? board.GetTopInterfaceYOffset() : board.layout.playHeight;
    const float angle = RandomRadians();
    const float spin = Scatter(2 * maxSpin);
    auto& sparkle = board.hudLayer.add<RMFParticle>(spot.x, spot.y, image, angle, spin);
    sparkle.setRandomCel();
    sparkle.setAdditive(true);
    sparkle.setFadeInAndOut(true);
    sparkle.setCombinedSpeed(0.005f + Rand(0.005f));
}

}  // namespace

void GameBoard::AddInterfaceParticle() {
    AddSparkle(*this, RandomOf(kFrameSpots), &IMAGE__GAME_INTERFACE_SHINE_PARTICLES, 3);
    AddSparkle(*this, StarBarSpot(), &IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, 1);
    for (const SpotRing& ring : kButtonRings) {
        AddSparkle(*this, SpotOn(ring), &IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, 1);
    }
}
