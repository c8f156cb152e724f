#pragma once

#include "game/profile/power_up.h"

class GameBoard;

// Takes one from the player's stock, reports it, and puts off the reminders to use it.
void UsePowerUp(GameBoard& board, PowerUp powerUp);
