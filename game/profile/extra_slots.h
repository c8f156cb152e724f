#pragma once

// The saved integers that screens use for counters and dates. A day is a date written as yyyymmdd.
enum class ExtraSlot {
    // Levels that ended with the power-up owned but not used.
    LevelsWithUnusedBumpers = 0,
    LevelsWithUnusedSteelBalls = 1,
    LevelsWithUnusedGrenades = 2,

    // Counted since the matching reminder was last shown.
    SteelBallsFromOrbs = 3,
    GrenadesFromOrbs = 4,
    BossLevelsFailed = 5,
    LevelsSinceReminder = 6,

    FreeRevivesTaken = 7,
    RevivesDeclinedInARow = 8,
    LevelStartVideoOffer = 11,  // When not 0, the level-start dialogs offer a video beyond world 1 too.

    ReviveSalePlayDaysLeft = 12,
    ReviveSaleDay = 13,
    ReviveSaleNextTime = 14,  // In seconds played; 0 until the schedule starts.
    ReviveSaleShowings = 15,
    ReviveSaleRevivesLeft = 16,
    ReviveSaleOffersToday = 17,

    MissionDay = 19,
    FirstMissionCell = 20,  // Three missions of ten cells each.

    LastDailyRewardDay = 51,
    RewardDay = 52,  // 0 to 6 in the daily-reward cycle.
    StarterPackBought = 53,
    StarterPackOffered = 54,
    MainMenuSeen = 55,
    GoldStarterPackBought = 56,
    DaysWithoutPowerupPurchase = 57,
    PowerupPurchaseCountDay = 58,
    RewardPickDay3 = 59,  // The power-ups drawn for days 3 to 5 of the cycle, counted from 0.
    RewardPickDay4 = 60,
    RewardPickDay5 = 61,
    LastReviveVideoMinute = 62,  // On the global clock.
    LevelsFailedSinceWin = 63,
    LastMapVisitDay = 64,
    MapVisitDays = 65,  // Since the last purchase.
    SecondsSincePurchase = 66,
    PaidRevivesDeclined = 67,
    VideoCountDay = 68,  // The day that RewardedVideos::watchedToday counts.
};

inline constexpr int kExtraSlotCount = 80;
inline constexpr int kRewardCycleDays = 7;
