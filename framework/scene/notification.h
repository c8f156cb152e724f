#pragma once

#include "framework/scene/board.h"

// A banner over the current screen. It runs in UpdateIdleF, and the scene deletes it once it is done.
class Notification : public Board {
public:
    void Done() { done_ = true; }
    bool IsDone() const { return done_; }

private:
    bool done_ = false;
};
