#pragma once

#include "framework/util/random.h"
#include "game/profile/player_profile.h"

// Makes every random choice of a level's set-up repeat.
inline void SeedForCurrentLevel() { SeedRand(gPlayerProfile.LevelPack() * 100 + gPlayerProfile.Level() * 13); }

inline bool IsCurrentLevel(LevelNumber level) {
    return gPlayerProfile.LevelPack() == level.world && gPlayerProfile.Level() + 1 == level.number;
}
