#pragma once

#include "framework/particles/fading_particles.h"

class GameBoard;

// An RMFParticle in field coordinates, so that it scrolls with the marbles.
class GBRMFParticle : public RMFParticle {
public:
    GBRMFParticle(GameBoard& board, Point fieldCenter, PCImage** image, float angle, float spin)
        : RMFParticle(fieldCenter.x, fieldCenter.y, image, angle, spin), board_(board) {}

    void draw(Graphics* g) override;

private:
    GameBoard& board_;
};
