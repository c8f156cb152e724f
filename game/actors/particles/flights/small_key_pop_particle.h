/*
 * Declares a particle that shows a small key being lost and counts its live instances in a shared
 * static counter.
 */
#pragma once

#include "framework/particles/pc_particle.h"

class GameBoard;

// A lost small key: it swells, turns red, waits and tumbles away.
class SmallKeyPopParticle : public PCParticle {
public:
    SmallKeyPopParticle(GameBoard& board, Point center);
    // A copy would skip the counting constructor yet still decrement in the destructor, so
    // RefCount() would drift below the true number.
    SmallKeyPopParticle(const SmallKeyPopParticle&) = delete;
    ~SmallKeyPopParticle() override { --sRefCount; }

    bool update(float dt) override;
    void draw(Graphics* g) override;

    static int RefCount() { return sRefCount; }

private:
    void AnnounceLoss() const;
    void Tumble(float dt);

    static inline int sRefCount = 0;

    GameBoard& board_;
    float progress_ = 0;
    float wait_ = 75;
    float angle_ = 0;
    float angleSpeed_ = 0;
    float fallSpeed_ = 0;
    float alpha_ = 1;
};
