#pragma once

#include "game/profile/achievements.h"
#include "game/profile/missions.h"

// How the game tells gPlayerProfile that something counts. Each call answers true when it has just finished the
// mission or completed the achievement, and has then queued the banner.

// These two do nothing unless the mission is one of today's and still unfinished.
bool CountMission(MissionId id, int count = 1);
bool RaiseMission(MissionId id, int value);  // For missions that ask for a best value.

// Counts one toward a mission that takes each level once; the key is not 0.
bool CountMissionOnce(MissionId id, int key);

// Tests an achievement. Only those that keep a best value look at the value.
bool ReportAchievement(AchievementId id, int value = 0);

// Adds to the achievement's counter and tests it, but only once the achievement's world is unlocked.
bool CountAchievement(AchievementId id, int count = 1);

// For every second that the game runs.
void CountSecondPlayed(bool testAchievements = true);
