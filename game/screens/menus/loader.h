#pragma once

#include <memory>

#include "framework/scene/board.h"

class PCImage;

// The first screen. It starts the services and reads the profile, loads the rest behind the maker's splash, and hands
// over to the main menu.
class Loader : public Board {
public:
    Loader();
    ~Loader() override;

    Board* UpdateF(float ticks) override;
    void Draw(Graphics* g) override;

private:
    enum class State { Revealing, Covering };

    void Reveal(float ticks);
    void Cover(float ticks);

    State state_ = State::Revealing;
    float fade_ = 0.02f;  // Of the black cover.
    bool drawn_ = false;  // The end of the fade has been seen.
    std::unique_ptr<PCImage> splash_;
};
