#include "tools/autoplay/prompts.h"

#include "framework/bridges/rate_manager.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/driver.h"

namespace autoplay {

void MakeSuperSaleDue() {
    gPlayerProfile.SetExtraData(ExtraSlot::StarterPackBought, 1);
    gPlayerProfile.DecTokens(gPlayerProfile.TokenCount());
    gPlayerProfile.SuperSaleSetUniquePlayDaysLeft(0);
    gPlayerProfile.SuperSaleSetLevelFailsLeft(0);
    gPlayerProfile.IncCounter(AchievementCounter::SecondsPlayed, gPlayerProfile.SuperSaleTimeLeftUntilDialog() + 1);
}

void MakePowerUpReminderDue() {
    for (int loss = 0; loss < 2; ++loss) {
        gPlayerProfile.AddLevelResult({2, 11, LevelMode::Boss, LevelEndReason::CrossedLine}, /*save=*/false);
    }
    gPlayerProfile.SetExtraData(ExtraSlot::DaysWithoutPowerupPurchase, 2);
}

void MakeRatingDue(Driver& driver) {
    for (int day = 0; day < 3; ++day) {
        driver.AdvanceClock(std::chrono::hours(24));
        for (int visit = 0; visit < 3; ++visit) RateManager::OnResume();
    }
    for (int level = 0; level < 20; ++level) RateManager::IncPlayCount();
}

}  // namespace autoplay
