#pragma once

#include "framework/particles/fading_particles.h"
#include "game/playfield/model/grid.h"

class GameBoard;

// A marble or obstacle that drops off the field. It scores, or gives up its reward, as its fall starts.
class BallFallParticle : public MovingFadingParticle {
public:
    BallFallParticle(GameBoard& board, Point fieldTopLeft, PCImage** image);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void setScoreChain(int chain) { chain_ = chain; }
    // A special cell bursts instead of falling.
    void setSpecialType(CellType type) { special_ = type; }
    // It hangs dimmed, and still wobbling, for this long.
    void setInternPause(float ticks) { hangTime_ = ticks; }
    void SetBounceProps(const Wobble& wobble) { wobble_ = wobble; }
    void SetOverlayImage(PCImage** overlay) { overlay_ = overlay; }

private:
    Point ScreenCenter() const;
    void SendReward() const;

    GameBoard& board_;
    int chain_ = kNoChain;
    CellType special_ = CellType::Empty;
    float hangTime_ = 0;
    Wobble wobble_;
    PCImage** overlay_ = nullptr;
};
