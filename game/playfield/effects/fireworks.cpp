// The fireworks over a won level.

#include <memory>
#include <utility>
#include <vector>

#include "framework/util/random.h"
#include "game/actors/particles/marbles/ball_firework_particle.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

using Path = std::array<Point, 3>;

// There must be at least as many offsets as rockets, because each launch takes one out of the
// list. Three stars leave one of six unused; the smaller shows use them all.
struct Show {
    std::vector<float> offsets;  // From the middle of the screen; each launches one rocket at most.
    int rockets;
    int comets;
    float interval;  // Ticks between two launches.
};

constexpr CellType kRocketMarbles[] = {CellType::Red,     CellType::Cyan, CellType::Yellow,
                                       CellType::Magenta, CellType::Blue, CellType::Orange};

Show ShowFor(int stars) {
    if (stars == 3) return {{80, 160, 240, -80, -160, -240}, 5, 3, 25};
    if (stars == 2) return {{80, 240, -80, -240}, 4, 2, 50};
    // Any count other than 2 or 3 gets this smallest show.
    return {{160, -160, -80}, 3, 2, 75};
}

float MiddleX() { return Board::GetWidth() / 2.0f; }
// One row below the bottom edge, so that fireworks enter from out of sight.
float LaunchY() { return static_cast<float>(Board::GetHeight() + kRowPitch); }

// It crosses the middle and bursts as far to the other side.
Path RocketPath(float offset) {
    const float spread = Board::GetScreenAspect() >= 1.7f ? 300 : 200;
    // Centres the random range on a third of the screen's height: a spread of 300 puts the burst
    // up to 150 above or below it.
    const float burstY = Board::GetHeight() / 3.0f + Rand(spread) - spread / 2;
    return {{{MiddleX() + offset, LaunchY()}, {MiddleX(), 0}, {MiddleX() - offset, burstY}}};
}

// From the right (side 1) or the left (-1), leaning inward.
Path CometPath(float side) {
    const Point start{MiddleX() + side * (100 + Rand(200.0f)), LaunchY()};
    // The comet moves 100 to 200 pixels inward from a start 100 to 300 off the middle, so it may
    // cross the middle line.
    const float endX = start.x - side * (100 + Rand(100.0f));
    const Point end{endX, Board::GetHeight() / 4.0f + Rand(200.0f)};
    // The middle point is halfway across but already three quarters of the way up, so the path
    // climbs steeply and then levels out.
    return {start, Point{(start.x + end.x) / 2, Blend(start.y, end.y, 0.75f)}, end};
}

// The first of a show is heard as it is fired, the others as their pauses end.
BallFireworkParticle& Fire(GameBoard& board, CellType marble, PCImage** sparks, float seconds, const Path& path,
                           float pause) {
    auto firework = std::make_unique<BallFireworkParticle>(board, marble, &board.hudLayer, sparks, seconds);
    firework->setPoints(path);
    firework->setGravity(4);
    firework->setAdditive(true);
    firework->setPause(pause);
    firework->setStartSound(SOUND_FIREWORK_FLY);
    // The layer takes ownership and hands back a reference to the particle. The cast is valid
    // because the object was created as this very type above.
    return static_cast<BallFireworkParticle&>(board.fieldLayer.addParticle(std::move(firework)));
}

void FireRocket(GameBoard& board, CellType marble, const Path& path, float pause) {
    BallFireworkParticle& rocket = Fire(board, marble, &IMAGE__PERM_WHITE_PARTICLES, 1.5f, path, pause);
    rocket.setColor(255, 255, 0, 255, 0, 0);
    rocket.setRandomness(0.75f);
    rocket.setDestinationVectorMultiply(0.2f, 0.2f);
    rocket.setAngleSpeed(2);
    rocket.setFadeSpeed(0.02f);
    rocket.spreadWidth = 32;
}

void FireComet(GameBoard& board, PCImage** sparks, float sparkDelay, const Path& path, float pause) {
    // A comet carries no marble, hence the Empty cell.
    BallFireworkParticle& comet = Fire(board, CellType::Empty, sparks, 2.25f, path, pause);
    comet.setParticleDelay(sparkDelay);
    comet.setColor(255, 200, 64, 255, 0, 255);
    comet.setRandomness(0.5f);
    comet.setAngleSpeed(4);
    comet.setFadeSpeed(0.005f);
    comet.setParticleSpeed(1);
    comet.spreadWidth = 40;
}

}  // namespace

void GameBoard::AddFireworks(int stars) {
    Show show = ShowFor(stars);
    for (int i = 0; i < show.rockets; ++i) {
        const CellType marble = RandomOf(kRocketMarbles);
        // Pauses grow by one interval per rocket: a three-star show launches at 0, 25, 50, 75 and
        // 100 ticks.
        FireRocket(*this, marble, RocketPath(TakeRandom(show.offsets)), i * show.interval);
    }
    for (int i = 0; i < show.comets; ++i) {
        // Computed once for both calls below, because CometPath is random. With the same path and
        // pause, the two comets fly as one with mixed sparks. The sides alternate, starting on the
        // right, and the pauses count from zero again, so comets fly among the rockets.
        const Path path = CometPath(i % 2 == 0 ? 1 : -1);
        FireComet(*this, &IMAGE__PERM_FIREWORK_PARTICLES, 0.01f, path, i * show.interval);
        FireComet(*this, &IMAGE__PERM_WHITE_PARTICLES, 0.005f, path, i * show.interval);
    }
}
