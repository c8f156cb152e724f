#pragma once

#include "framework/particles/pc_particle.h"
#include "game/playfield/model/grid.h"

class GameBoard;
class PCImage;

// A marble or obstacle that flares up and shrinks away where it stands.
class BallMeltParticle : public PCParticle {
public:
    BallMeltParticle(GameBoard& board, Point fieldTopLeft, const PCImage* image);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void SetCel(int cel) { cel_ = cel; }
    void SetBounceProps(const Wobble& wobble) { wobble_ = wobble; }

private:
    GameBoard& board_;
    const PCImage* image_;
    int cel_ = 0;
    Wobble wobble_;
    float progress_ = 0;
};
