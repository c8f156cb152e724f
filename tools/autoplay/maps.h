#pragma once

// Working a world map as a player does.

#include "game/map/map_board.h"
#include "tools/autoplay/screens.h"

namespace autoplay {

// Waits until a map takes input, scrolls to a dot and taps it. False when there is no such map or dot.
bool TapDot(Driver& driver, int code);

// Completes and claims achievements until the player has earned this many more silver tickets.
void EarnSilverTickets(int count);

// Wins the levels up to `last`, and leaves no tutorial, new mission or daily reward waiting on the maps.
void ReachQuietly(LevelNumber last, int stars = 1);

// Starts a sale with a time limit, as the player gets who has bought the starter pack and a sale before.
void StartSuperSale();

}  // namespace autoplay
