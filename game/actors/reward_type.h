#pragma once

// What a flying token carries.
enum class RewardType {
    Coins = 0,
    StarTrail = 1,  // Nothing but its trail.
    BumperOrb = 2,
    SteelOrb = 3,
    GrenadeOrb = 4,
    SmallKey = 5,
    Hourglass = 6,
};
