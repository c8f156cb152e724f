#pragma once

#include "framework/particles/tail_particle.h"

class GameBoard;

// A three-point tail that keeps to a row of the grid while the field scrolls.
class ColorLineTailParticle : public TailParticle {
public:
    // Life and delay are in seconds.
    ColorLineTailParticle(GameBoard& board, int row, ParticleManager* manager, PCImage** image, float life,
                          float delay);

    bool update(float dt) override;

private:
    GameBoard& board_;
    int row_;
};
