#pragma once

#include "game/profile/player_profile.h"

// Whether the player has come far enough to be offered the starter pack. Until then the store has the gold one.
inline bool StarterPackOpened() { return gPlayerProfile.LevelReached(kMysticalJungle, 7); }

inline bool StarterPackBought() { return gPlayerProfile.ExtraData(ExtraSlot::StarterPackBought) != 0; }
inline bool GoldStarterPackBought() { return gPlayerProfile.ExtraData(ExtraSlot::GoldStarterPackBought) != 0; }
inline bool StarterPackOnOffer() { return StarterPackOpened() && !StarterPackBought(); }
