#pragma once

#include "game/profile/missions.h"

// Puts a mission into one of the day's slots of gPlayerProfile, uncounted and unfinished, as the day's draw would.
void SetDailyMission(int slot, MissionId id, int extra = 0, int reward = 0);
