#pragma once

#include <span>
#include <string>

#include "game/actors/boss_id.h"
#include "game/profile/missions.h"
#include "game/profile/worlds.h"

// What a mission is called, asks for and pays. All of it follows from the mission's id and extra value.
std::string MissionTitle(const DailyMission& mission);
std::string MissionDescription(const DailyMission& mission, char thousandsSeparator);
std::string MissionCode(const DailyMission& mission);  // For analytics.
int MissionIconCel(const DailyMission& mission);
int MissionTarget(const DailyMission& mission);
int MissionReward(const DailyMission& mission);

// A boss that a mission can name.
struct MissionBoss {
    BossId id;
    LevelNumber level;
    const char* code;
    int iconCel;
};

// The score that a scoring mission asks of a player who has unlocked a world.
struct ScoreTier {
    MissionId id;
    int world;
    int target;
    int iconCel;
    int reward;
};

std::span<const MissionBoss> MissionBosses();    // In the order in which the player meets them.
std::span<const ScoreTier> MissionScoreTiers();  // Each mission's hardest first.
