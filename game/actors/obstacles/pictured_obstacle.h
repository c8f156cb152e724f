#pragma once

#include "game/actors/big_obstacle.h"
#include "game/playfield/model/cell_images.h"

// An obstacle that is one picture, which also drops, melts or is thrown off the field in its place.
class PicturedObstacle : public BigObstacle {
public:
    using BigObstacle::BigObstacle;

    void Draw(Graphics* g) override;
    std::unique_ptr<BallFallParticle> GetBallFallParticle() override;
    std::unique_ptr<LevelFailedBallParticle> GetLevelFailedBallParticle(Point velocity) override;

protected:
    // The offset is from the base cell's top left. Without a handle nothing is shown.
    virtual CellImage Picture() const = 0;
    // The pop that it ends in after being thrown.
    virtual ShotKind LandingKind() const { return ShotKind::None; }

    Point TopLeft() const;
    std::unique_ptr<PCParticle> MakeMeltParticle() const;
    void Shatter(std::span<PCImage** const> splinters) const;
};
