/*
 * Describes the power-ups in one table and applies changes to the global profile. Lookups and
 * stock counts go through the table, while granting and spending switch to the profile's own
 * methods.
 */
#include "game/profile/power_up.h"

#include "game/profile/player_profile.h"

namespace {

// Rows must stay in the order of PowerUp, whose value is the index: FlyingBomb is 1 and finds the
// grenade row.
constexpr PowerUpInfo kInfos[kPowerUpCount] = {
    {"bumper",
     "BUMPER",
     &Powerups::bumpers,
     &Powerups::bumperOrbs,
     30,
     600,
     {kMysticalJungle, 3},
     ExtraSlot::LevelsWithUnusedBumpers},
    {"grenade",
     "GRENADE",
     &Powerups::grenades,
     &Powerups::grenadeOrbs,
     25,
     500,
     {kMysticalJungle, 6},
     ExtraSlot::LevelsWithUnusedGrenades},
    {"steelball",
     "STEELBALL",
     &Powerups::steelBalls,
     &Powerups::steelBallOrbs,
     20,
     400,
     {kRainbowForest, 18},
     ExtraSlot::LevelsWithUnusedSteelBalls},
};

}  // namespace

const PowerUpInfo& GetPowerUpInfo(PowerUp powerUp) { return kInfos[IndexOf(powerUp)]; }

int PowerUpStock(PowerUp powerUp) { return gPlayerProfile.powerups.*GetPowerUpInfo(powerUp).stock; }

bool PowerUpIntroduced(PowerUp powerUp) {
    const LevelNumber level = GetPowerUpInfo(powerUp).introducedBy;
    // LevelReached takes an index from 0 and tests the level before it, so a number counted from 1
    // passes unchanged: 3 asks for stars on index 2, the third level.
    return gPlayerProfile.LevelReached(level.world, level.number);
}

void GrantPowerUp(PowerUp powerUp, int count) {
    switch (powerUp) {
        case PowerUp::Bumper: return gPlayerProfile.IncBumpers(count);
        case PowerUp::FlyingBomb: return gPlayerProfile.IncGrenades(count);
        case PowerUp::SteelBall: return gPlayerProfile.IncSteelBalls(count);
    }
}

void SpendPowerUp(PowerUp powerUp) {
    // The return ends each case, so none falls into the next.
    switch (powerUp) {
        case PowerUp::Bumper: gPlayerProfile.DecBumpers(); return gPlayerProfile.LogBumperUsed();
        case PowerUp::FlyingBomb: gPlayerProfile.DecGrenades(); return gPlayerProfile.LogGrenadeUsed();
        case PowerUp::SteelBall: gPlayerProfile.DecSteelBalls(); return gPlayerProfile.LogSteelBallUsed();
    }
}
