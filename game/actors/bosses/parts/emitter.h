#pragma once

// Paces the particles that a boss gives off, whatever the frame rate.
class Emitter {
public:
    // How many are due.
    int Advance(float ticks) {
        countdown_ -= ticks;
        if (countdown_ >= 0) return 0;
        int due = 0;
        for (; countdown_ <= 0; countdown_ += kTicksApart) ++due;
        return due;
    }

private:
    static constexpr float kTicksApart = 4;

    float countdown_ = 0;
};
