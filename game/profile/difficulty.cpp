// The speed level, which rises with every win and falls with every loss.

#include <algorithm>

#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/profile/profile_keys.h"

namespace {

constexpr int kMaxSpeedLevel = 10;
constexpr int kEasingPerNewDay = 3;
constexpr LevelNumber kEndOfBeginnersLevels{kMysticalJungle, 10};  // Until it is won, a loss eases twice as much.

// A factor that is 1 at speed level 0 and changes by so much with each step up.
struct Slope {
    float whenEasy;
    float whenHard;

    float At(int level) const { return 1 + static_cast<float>(level) * (level < 0 ? whenEasy : whenHard); }
};

constexpr Slope kDescentSpeed{0.05f, 0.015f};
constexpr Slope kSmallKeyWobbleDelay{-0.015f, -0.045f};
constexpr Slope kOrbWobbleDelay{-0.03f, -0.03f};
constexpr float kBalanceOffsetPerLevel = 2.7f;

// Results move on from the stored level, which a reset of the game leaves alone.
int StoredLevelPlus(bool tournament, int steps) {
    return SaturatingSum(tournament ? TournamentManager::GetSpeedLevel() : UDGetInteger(kSpeedLevelKey), steps);
}

}  // namespace

int PlayerProfile::SpeedLevel(bool tournament) const {
    return tournament ? TournamentManager::GetSpeedLevel() : speedLevel_;
}

float PlayerProfile::Speed(bool tournament) const { return tournament ? TournamentManager::GetSpeed() : speedFactor_; }
float PlayerProfile::SmallKeyWobbleDelay(bool tournament) const {
    return kSmallKeyWobbleDelay.At(SpeedLevel(tournament));
}
float PlayerProfile::OrbWobbleDelay(bool tournament) const { return kOrbWobbleDelay.At(SpeedLevel(tournament)); }

float PlayerProfile::BalanceOffset(bool tournament) const {
    return kBalanceOffsetPerLevel * static_cast<float>(SpeedLevel(tournament));
}

void PlayerProfile::SetSpeedLevel(bool tournament, int level) {
    level = std::clamp(level, -kMaxSpeedLevel, kMaxSpeedLevel);
    if (tournament) {
        TournamentManager::SetSpeedLevel(level);
        TournamentManager::SetSpeed(kDescentSpeed.At(level));
    } else {
        speedLevel_ = level;
        speedFactor_ = kDescentSpeed.At(level);
        UDSetInteger(kSpeedLevelKey, level);
    }
}

void PlayerProfile::InitSpeed() {
    SetSpeedLevel(/*tournament=*/false, UDKeyExists(kSpeedLevelKey) ? UDGetInteger(kSpeedLevelKey) : kStartSpeedLevel);
}

void PlayerProfile::LevelCompleted(bool tournament, int stars, bool) {
    int steps = stars == kMaxStars ? 1 : 0;
    if (tournament || WorldUnlocked(kMysticalJungle)) ++steps;
    SetSpeedLevel(tournament, StoredLevelPlus(tournament, steps));
}

void PlayerProfile::LevelFailed(bool tournament) {
    const int steps = tournament || HasStars(kEndOfBeginnersLevels) ? 1 : 2;
    SetSpeedLevel(tournament, StoredLevelPlus(tournament, -steps));
}

void PlayerProfile::EaseDifficultyOnNewDay() {
    const int lastDay = UDGetInteger(kLastForegroundDayKey);
    const int today = Board::GetDate();
    if (lastDay == today) return;
    UDSetInteger(kLastForegroundDayKey, today);
    if (lastDay != 0 && TutorialCompleted(TUT_SHOOT)) {
        SetSpeedLevel(/*tournament=*/false, StoredLevelPlus(/*tournament=*/false, -kEasingPerNewDay));
    }
}
