// The glints that come and go on the frame and the gauges.

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

// A y of 0 or more is measured from the top inset; a negative one from the bottom of the play area.
constexpr Point kFrameSpots[] = {
    {9, 18},     {132, 27},   {168, 33},   {10, 107},   {104, 106},  {196, 8},    {444, 8},    {226, 116}, {414, 116},
    {536, 106},  {630, 107},  {9, 190},    {631, 214},  {9, 290},    {631, 300},  {61, -203},  {22, -235}, {130, -157},
    {196, -127}, {262, -108}, {378, -108}, {444, -127}, {510, -157}, {579, -203}, {618, -235}, {320, -12}};

// Along the middle of the star bar. The spots lie on its upper and its lower rim in turn.
constexpr Point kStarBarStart{187, 84};
constexpr Point kStarBarEnd{449, 81};
constexpr float kStarBarSag = 9;
constexpr float kStarBarRim = 10;
constexpr int kStarBarSpots = 21;

// The rim of a power-up button: two half circles and the straights between them, from the bottom of the play area.
struct ButtonRim {
    Point from;
    Point to;
    float radius;
    int spots;
};

constexpr ButtonRim kButtonRims[] = {
    {{52, -112}, {140, -55}, 36, 20},
    {{415, -40}, {468, -56}, 33, 15},
    {{547, -84}, {591, -110}, 35, 16},
};

Point StarBarSpot() {
    const int spot = Rand(kStarBarSpots);
    const float along = static_cast<float>(spot) / (kStarBarSpots - 1);
    const float rim = spot == 0 ? 0 : spot % 2 == 0 ? -kStarBarRim : kStarBarRim;
    return Blend(kStarBarStart, kStarBarEnd, along) + Point{0, std::sin(along * kPi) * kStarBarSag + rim};
}

Point SpotOn(const ButtonRim& rim) {
    const float angle = 2 * kPi * Rand(rim.spots) / rim.spots;
    const Point outward = (rim.to - rim.from).Normalized().Rotated(angle);
    return Blend(rim.from, rim.to, ClampToUnit(0.5f + std::cos(angle))) + outward * rim.radius;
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
    for (const ButtonRim& rim : kButtonRims) {
        AddSparkle(*this, SpotOn(rim), &IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, 1);
    }
}
