#pragma once

#include <vector>

#include "tools/autoplay/player/field_view.h"

namespace autoplay {

// How the bosses in view can be hurt right now.
struct Weaknesses {
    explicit Weaknesses(const FieldView& view);

    CellSet lifelines;        // A boss is hurt when one of these is cleared...
    CellSet clouds;           // ...and, for these, also by a landing beside it.
    CellSet bumpers;          // A ball that comes to rest here is thrown off...
    CellSet shields;          // ...and here it breaks a shield as well.
    std::vector<Point> eyes;  // On screen; a ball that passes one hurts it.
};

// Whether a ball of that kind does the obstacle any harm by landing or exploding at it.
bool IsHurtBy(const BigObstacle& obstacle, ShotKind kind);

}  // namespace autoplay
