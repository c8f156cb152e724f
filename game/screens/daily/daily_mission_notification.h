#pragma once

#include "game/profile/missions.h"
#include "game/screens/common/sliding_banner.h"

// The banner that announces a finished mission.
class DailyMissionNotification : public SlidingBanner {
public:
    explicit DailyMissionNotification(MissionId id);

private:
    void DrawBanner(Graphics* g, int y) override;

    MissionId id_;
    int iconCel_;
};
