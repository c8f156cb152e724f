#pragma once

// Working a world map as a player does.

#include "game/map/map_board.h"
#include "tools/autoplay/screens.h"

namespace autoplay {

// Waits until a map takes input, scrolls to a dot and taps it. False when there is no such map or dot.
bool TapDot(Driver& driver, int code);

// Completes and claims achievements until the player has earned this many more silver tickets.
void EarnSilverTickets(int count);

}  // namespace autoplay
