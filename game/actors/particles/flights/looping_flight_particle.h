#pragma once

#include "framework/particles/tail_particle.h"

class GameBoard;

// A picture that loops over the field and shrinks into its place on the HUD, shedding stars.
class LoopingFlightParticle : public TailParticle {
public:
    bool update(float dt) override;

protected:
    LoopingFlightParticle(GameBoard& board, std::span<const Point> path, float seconds, Color sparks, float spin);

    virtual void Land() = 0;
    float Scale() const;
    void DrawPicture(Graphics* g, const PCImage* picture) const;

    GameBoard& board_;

private:
    float spin_;  // Degrees per tick.
    float rotation_ = 0;
};
