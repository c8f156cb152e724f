#pragma once

#include "framework/scene/board.h"

// An empty screen that stands over the play field while an interstitial ad runs, and then hands `message` back to it.
class FullscreenAdBoard : public Board {
public:
    explicit FullscreenAdBoard(IntCode message);

    Board* UpdateF(float ticks) override;

private:
    IntCode message_;
};
