#pragma once

#include "framework/particles/tail_particle.h"
#include "game/playfield/model/cell_type.h"

class GameBoard;

// A rocket on a three-point path. One that carries a marble bursts into that colour's shape; Empty only sparkles.
class BallFireworkParticle : public TailParticle {
public:
    BallFireworkParticle(GameBoard& board, CellType marble, ParticleManager* sparks, PCImage** sparkImage,
                         float seconds);

    bool update(float dt) override;
    void draw(Graphics* g) override;

private:
    void Burst() const;

    GameBoard& board_;
    CellType marble_;
    float rotation_ = 0;
};
