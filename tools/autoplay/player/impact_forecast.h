#pragma once

#include <optional>
#include <vector>

#include "tools/autoplay/player/flight_forecast.h"

namespace autoplay {

// What a ball would do to the field.
struct Impact {
    CellSet popped;
    std::vector<GridPos> fallen;
    std::vector<const BigObstacle*> struck;  // Only those that it harms.
    std::optional<GridPos> stuck;            // Where it stays as a new marble.
    bool goodShot = false;                   // It keeps the combo going.
    bool paintsRow = false;
    bool springsTrap = false;  // A mine or a skull throws the field down.
    bool feedsFire = false;
};

Impact ForecastImpact(const FieldView& view, const Weaknesses& weaknesses, const Flight& flight);

}  // namespace autoplay
