/*
 * Declares a sliding banner that holds an achievement's id, for its title, and an icon picked once
 * at construction.
 */
#pragma once

#include "framework/graphics/pc_image.h"
#include "game/profile/achievements.h"
#include "game/screens/common/sliding_banner.h"

// The banner that announces a completed achievement.
class AchievementNotification : public SlidingBanner {
public:
    explicit AchievementNotification(AchievementId id);

private:
    void DrawBanner(Graphics* g, int y) override;

    AchievementId id_;
    PCImage icon_;
};
