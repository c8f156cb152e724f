#pragma once

#include "framework/util/geometry.h"

class ParticleManager;
class PCImage;

// The opening of today's chest: it waits, shakes, bursts, and its treasure fades in.
class TreasureChest {
public:
    enum class Event { None, Burst, Revealed };

    Event Update(float ticks);

    bool IsOpen() const { return state_ == State::Revealing || state_ == State::Finished; }
    Point ShakeOffset() const { return shakeOffset_; }
    // The treasure's opacity, from 0 to 1.
    float Reveal() const { return reveal_; }

private:
    enum class State { Waiting, Shaking, Revealing, Finished };

    void Shake(float ticks);

    State state_ = State::Waiting;
    float wait_ = 100;
    float shake_ = 0;
    float shakeTimer_ = 0;
    Point shakeOffset_;
    Point shakeTarget_;
    float reveal_ = 0;
};

// The stars and sparkles in which a chest disappears.
void AddChestPoof(ParticleManager& layer, Point center, PCImage** chest);
