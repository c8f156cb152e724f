/*
 * Derives drawing, falling, melting and being thrown from the one CellImage that a derived class
 * returns from Picture. Picture is asked afresh at each use, so a change of state such as a new
 * crack shows at once. An empty handle makes the particle makers return null.
 */
#include "game/actors/obstacles/pictured_obstacle.h"

#include "framework/graphics/graphics.h"
#include "game/actors/particles/burst.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/actors/particles/marbles/ball_melt_particle.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/playfield/game_board.h"

Point PicturedObstacle::TopLeft() const { return board_.toScreenF(base_) + GetDrawOffset() + Picture().offset; }

void PicturedObstacle::Draw(Graphics* g) {
    const CellImage picture = Picture();
    const Point topLeft = TopLeft();
    g->DrawImageCelF(picture.Image(), topLeft.x, topLeft.y, picture.cel);
}

std::unique_ptr<BallFallParticle> PicturedObstacle::GetBallFallParticle() {
    const CellImage picture = Picture();
    if (!picture.handle) return nullptr;
    // The start goes through descent.ToField, whereas the thrown particle below takes the screen
    // position as it is.
    auto particle = std::make_unique<BallFallParticle>(board_, board_.descent.ToField(TopLeft()), picture.handle);
    particle->cel = picture.cel;
    return particle;
}

// A derived class opts in to melting by returning this from GetBallMeltParticle.
std::unique_ptr<PCParticle> PicturedObstacle::MakeMeltParticle() const {
    const CellImage picture = Picture();
    if (!picture.handle) return nullptr;
    return std::make_unique<BallMeltParticle>(board_, board_.descent.ToField(TopLeft()), picture.Image());
}

std::unique_ptr<LevelFailedBallParticle> PicturedObstacle::GetLevelFailedBallParticle(Point velocity) {
    const CellImage picture = Picture();
    if (!picture.handle) return nullptr;
    return std::make_unique<LevelFailedBallParticle>(LandingKind(), board_, TopLeft(), picture.handle, picture.cel,
                                                     velocity);
}

void PicturedObstacle::Shatter(std::span<PCImage** const> splinters) const {
    const int size = static_cast<int>(cells_.size());
    for (PCImage** image : splinters) {
        // More cells give more and wider debris: a block of 7 gets 21 particles per image within a
        // radius of 80, and a single cell gets 3 within 32. The negative radius starts them
        // anywhere up to that distance.
        const Burst burst{image, Burst::Look::Debris, 3 * size, 2, -(8.0f * size + 24)};
        burst.AddTo(board_.fieldLayer, GetCenterScreen());
    }
}
