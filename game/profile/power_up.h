#pragma once

#include "game/profile/extra_slots.h"
#include "game/profile/worlds.h"

struct Powerups;

enum class PowerUp { Bumper, FlyingBomb, SteelBall };

inline constexpr int kPowerUpCount = 3;
inline constexpr PowerUp kPowerUps[] = {PowerUp::Bumper, PowerUp::FlyingBomb, PowerUp::SteelBall};

constexpr int IndexOf(PowerUp powerUp) { return static_cast<int>(powerUp); }

// What tells the three power-ups apart, wherever they are earned, sold or used.
struct PowerUpInfo {
    const char* reportId;    // How the analytics services name it,
    const char* reportName;  // in two spellings.
    int Powerups::*stock;
    int Powerups::*orbs;
    int orbsPerPowerUp;
    int price;                 // In coins.
    LevelNumber introducedBy;  // Its orbs and its store come with the stars of this level.
    ExtraSlot unusedLevels;
};

const PowerUpInfo& GetPowerUpInfo(PowerUp powerUp);

// These act on gPlayerProfile.
int PowerUpStock(PowerUp powerUp);
bool PowerUpIntroduced(PowerUp powerUp);
void GrantPowerUp(PowerUp powerUp, int count);
void SpendPowerUp(PowerUp powerUp);  // Also counts it in the play log.
