/*
 * Shortcuts for scenes on the world maps. One taps a dot through the driver, as a finger would,
 * while the others write straight to the global player profile and need no map on screen.
 */
#include "tools/autoplay/maps.h"

#include "game/profile/player_profile.h"

namespace autoplay {

bool TapDot(Driver& driver, int code) {
    MapBoard* map = WaitFor<MapBoard>(driver);
    if (!map) return false;
    // Scroll first: the centre is asked for afterwards, so that the tap goes where the dot is now.
    map->ScrollToDot(code);
    const std::optional<Point> center = map->DotCenter(code);
    if (center) driver.Tap(center->x, center->y);
    return center.has_value();
}

void EarnSilverTickets(int count) {
    for (const AchievementId id : kAllAchievements) {
        if (count <= 0) return;
        const AchievementInfo& info = GetAchievementInfo(id);
        if (info.measure == AchievementMeasure::Counter) gPlayerProfile.SetCounter(info.counter, info.target);
        gPlayerProfile.AchievementReached(id, info.target, /*toCloud=*/false);
        // Only a successful claim counts, so fewer than `count` are earned if the achievements run
        // out.
        if (gPlayerProfile.ClaimAchievement(id)) --count;
    }
}

void ReachQuietly(LevelNumber last, int stars) {
    SkipTutorials();
    WinUpTo(last, stars);
    gPlayerProfile.CheckForNewDailyMission();
    gPlayerProfile.SetLastDailyRewardDate(Board::GetDate());
}

void StartSuperSale() {
    gPlayerProfile.SetExtraData(ExtraSlot::StarterPackBought, 1);
    gPlayerProfile.purchases.salePackBought = true;
    gPlayerProfile.SuperSaleWillShowDialog();
}

}  // namespace autoplay
