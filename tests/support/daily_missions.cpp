#include "tests/support/daily_missions.h"

#include "game/profile/player_profile.h"

void SetDailyMission(int slot, MissionId id, int extra, int reward) {
    constexpr int kCellsPerMission = 10;
    int cell = static_cast<int>(ExtraSlot::FirstMissionCell) + slot * kCellsPerMission;
    for (const int value : {static_cast<int>(id), /*count=*/0, extra, /*finished=*/0, reward}) {
        gPlayerProfile.SetExtraData(ExtraSlot{cell++}, value);
    }
}
