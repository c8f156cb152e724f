#pragma once

#include "framework/particles/pc_particle.h"
#include "game/playfield/model/cell_type.h"

class GameBoard;
class PCImage;

// A marble or obstacle thrown off the field of a lost level. It pops as `kind` when it comes to the ground.
class LevelFailedBallParticle : public PCParticle {
public:
    LevelFailedBallParticle(ShotKind kind, GameBoard& board, Point topLeft, PCImage** image, int cel, Point velocity);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void setAlpha(int alpha) { alpha_ = alpha; }
    // Until this is called it does not fall.
    void setSpeed(float maxFallSpeed, float gravity);
    void setDstY(float groundY) { groundY_ = groundY; }
    void SetOverlayImage(PCImage** overlay, Point offset = {});

protected:
    int alpha_ = 255;

private:
    void BounceOffWalls();
    float GroundY() const;

    GameBoard& board_;
    ShotKind landingKind_;
    PCImage** image_;
    int cel_;
    Point velocity_;  // Pixels per tick.
    float maxFallSpeed_ = 0;
    float gravity_ = 0;
    float groundY_ = 0;
    PCImage** overlay_ = nullptr;
    Point overlayOffset_;
    bool hopsOnce_;
};

// A thrown spinner, which keeps the angles (in degrees) that it had on the field.
class LevelFailedSpinnerParticle : public LevelFailedBallParticle {
public:
    LevelFailedSpinnerParticle(ShotKind kind, GameBoard& board, Point topLeft, float spinnerAngle, float spiralAngle,
                               Point velocity);

    void draw(Graphics* g) override;

private:
    float spinnerAngle_;
    float spiralAngle_;
};
