#pragma once

#include <optional>
#include <vector>

#include "tools/autoplay/player/field_view.h"
#include "tools/autoplay/player/weaknesses.h"

namespace autoplay {

// Where a ball would go.
struct Flight {
    ShotKind kind = ShotKind::None;  // As it arrives: a colorizer may have painted it.
    std::optional<GridPos> landing;  // None when it is gone on the way.
    std::vector<GridPos> burst;      // What it destroys in passing.
    int multiplier = 1;
    bool banked = false;
    bool stopsLava = false;
    bool hitsEye = false;

    bool operator==(const Flight&) const = default;
};

// The flight of a ball that the launcher fires toward a point of the screen.
Flight ForecastFlight(const FieldView& view, const Weaknesses& weaknesses, ShotKind kind, Point aim);

// The flying bomb and the fire ball are sent to a cell instead. These are the cells that they can reach.
std::vector<GridPos> GuidedTargets(const FieldView& view, ShotKind kind);

}  // namespace autoplay
