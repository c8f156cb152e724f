/*
 * Describes the achievements in one constant table, indexed by AchievementId, and answers
 * questions that follow from an id alone. The order of the ids carries meaning: it selects the
 * table row, it decides the world through kFirstOfLaterWorlds, and it gives the place of the id's
 * ending in the settings string. Moving or inserting an entry therefore has to be done in all of
 * these together. Nothing here stores progress; the player profile compares its own figures with
 * the targets in the table.
 */
#include "game/profile/achievements.h"

#include <algorithm>

#include "engine/settings.h"
#include "game/profile/worlds.h"

namespace {

using enum AchievementMeasure;
using enum AchievementCounter;

// Names the last column of the table. Rows that leave it out can be completed before their world
// is unlocked. GoldStars rows that set it give {} for the counter, which their measure does not
// use.
constexpr bool kWaitsForWorld = true;

// In the order of AchievementId: title, task, done text, reward, target and what is measured.
constexpr AchievementInfo kAchievements[kAchievementCount] = {
    {"Super Hot", "Max out the Marble Hot Meter 25 times", "Maxed out the Marble Hot Meter 25 times", 50, 25, Counter,
     HotMeterMaxed},
    {"On a Roll", "Pop 15 groups of marbles in a row", "Popped 15 groups of marbles in a row", 50, 15, BestValue,
     BestPopStreak},
    {"Super Shot", "Score 50,000 points with one shot", "Scored 50,000 points with one shot", 50, 50000, HighestCombo},
    {"Sharp Shooter", "Pop 250 marbles within 30 seconds", "Popped 250 marbles within 30 seconds", 100, 250, BestValue,
     BestPopsIn30Seconds},
    {"Bubble Buddies", "Start the game", "Started the game", 50, 1, Always},
    {"Like Us", "Like us on Facebook", "Liked us on Facebook", 100, 1, LikedUs},
    {"Wood Chopper", "Destroy 100 Wood Blocks", "Destroyed 100 Wood Blocks", 100, 100, Counter, WoodDestroyed},
    {"Burning Up", "Max out the Marble Hot Meter 50 times", "Maxed out the Marble Hot Meter 50 times", 100, 50, Counter,
     HotMeterMaxed},
    {"Multiplication Master", "Hit 100 Bubble Multipliers", "Hit 100 Bubble Multipliers", 100, 100, Counter,
     MultipliersHit},
    {"Big Hero", "Remove 75 Big Obstacles", "Remove 75 Big Obstacles", 100, 75, Counter, BigObstaclesRemoved},
    {"Splendid Shot", "Score 75,000 points with one shot", "Scored 75,000 points with one shot", 100, 75000,
     HighestCombo},
    {"Ultra Sharp Shooter", "Pop 500 marbles within 60 seconds", "Popped 500 marbles within 60 seconds", 250, 500,
     BestValue, BestPopsIn60Seconds},
    {"Bank Robbery", "Get the Bank Shot bonus 150 times", "Got the Bank Shot bonus 150 times", 100, 150, Counter,
     BankShots},
    {"Rainbow Master", "Pop 2 groups at once with a Rainbow Marble 25 times",
     "Popped 2 groups at once with a Rainbow Marble 25 times", 50, 25, Counter, RainbowDoublePops},
    {"Ghost Driver", "Launch 100 Ghost Marbles", "Launched 100 Ghost Marbles", 100, 100, Counter, GhostsLaunched},
    {"Glowing-Line Guardian", "Hit 50 falling Meteors", "Hit 50 falling Meteors", 250, 50, Counter, MeteorsHit},
    {"Rock & Roll", "Pop 20 groups of marbles in a row", "Popped 20 groups of marbles in a row", 250, 20, BestValue,
     BestPopStreak},
    {"100 Gold Stars", "Collect 100 Gold Stars", "Collected 100 Gold Stars", 100, 100, GoldStars, {}, kWaitsForWorld},
    {"Zingbolter", "Play for 3 hours", "Played for 3 hours", 100, 10800, Counter, SecondsPlayed, kWaitsForWorld},
    {"Mighty Teleporter", "Get the Great Teleport Shot bonus 30 times", "Got the Great Teleport Shot bonus 30 times",
     100, 30, Counter, GreatTeleportShots},
    {"Fire Maker", "Launch 100 fireballs", "Launched 100 fireballs", 100, 100, Counter, FireballsLaunched},
    {"Brick Breaker", "Destroy 100 Brick Blocks", "Destroyed 100 Brick Blocks", 250, 100, Counter, BricksDestroyed},
    {"Marble Magician", "Teleport 100 marbles", "Teleported 100 marbles", 100, 100, Counter, MarblesTeleported},
    {"Bubble Blaster", "Pop 1,000 Empty Bubbles", "Popped 1,000 Empty Bubbles", 50, 1000, Counter, EmptyBubblesPopped},
    {"250 Gold Stars", "Collect 250 Gold Stars", "Collected 250 Gold Stars", 100, 250, GoldStars, {}, kWaitsForWorld},
    {"Bubble Lover", "Play for 10 hours", "Played for 10 hours", 250, 36000, Counter, SecondsPlayed, kWaitsForWorld},
    {"Close Caller", "Have marbles near the Glowing Line 25 times without losing",
     "Had marbles near the Glowing Line 25 times without losing", 250, 25, Counter, CloseCalls},
    {"Like a Bird", "Launch 100 Grenades", "Launched 100 Grenades", 500, 100, Counter, GrenadesLaunched},
    {"Eager Beaver", "Use the Fast Forward button 50 times", "Used the Fast Forward button 50 times", 100, 50, Counter,
     FastForwards},
    {"Avid Burner", "Make use of 50 Fire in the Hole", "Made use of 50 Fire in the Hole", 100, 50, Counter,
     FireInTheHoles},
    {"Boss Beater", "Defeat 14 bosses", "Defeated 14 bosses", 250, 14, Counter, BossesDefeated, kWaitsForWorld},
    {"500 Gold Stars", "Collect 500 Gold Stars", "Collected 500 Gold Stars", 250, 500, GoldStars, {}, kWaitsForWorld},
    {"Living in a Bubble", "Play for 50 hours", "Played for 50 hours", 500, 180000, Counter, SecondsPlayed,
     kWaitsForWorld},
};

// The achievement that opens each world after the first. The ids have to be in ascending order,
// because AchievementWorld does a binary search on them.
constexpr AchievementId kFirstOfLaterWorlds[] = {AchievementId::WoodChopper, AchievementId::BankRobbery,
                                                 AchievementId::MightyTeleporter, AchievementId::CloseCaller};

}  // namespace

// The id is used as an index without a check, so callers have to make sure that it is an
// achievement.
const AchievementInfo& GetAchievementInfo(AchievementId id) { return kAchievements[static_cast<int>(id)]; }

// Counts how many later worlds begin at or before the id. SuperHot comes before all four and gives
// kFirstWorld; WoodChopper gives kFirstWorld + 1, because upper_bound steps past an equal entry;
// RainbowMaster, just after BankRobbery, gives kFirstWorld + 2.
int AchievementWorld(AchievementId id) {
    return kFirstWorld + static_cast<int>(std::ranges::upper_bound(kFirstOfLaterWorlds, id) - kFirstOfLaterWorlds);
}

std::string AchievementServiceId(AchievementId id) {
    // The settings hold one common prefix and a single string in which the endings follow each
    // other, two characters per achievement. The achievement with number 6 uses the characters at
    // 12 and 13.
    constexpr std::size_t kEndingLength = 2;
    const std::string& endings = engine::settings().achievementIdEndings;
    // Limiting the start to the string's length keeps substr from throwing when the string is too
    // short for the id; the ending is then empty.
    const std::size_t start = std::min(static_cast<std::size_t>(id) * kEndingLength, endings.size());
    return engine::settings().achievementIdPrefix + endings.substr(start, kEndingLength);
}

// Achievements of the first world are visible from the start, and so are the two named here
// although they belong to a later world. RevealWorldAchievements skips whatever this returns false
// for.
bool StartsHiddenInServices(AchievementId id) {
    return AchievementWorld(id) > kFirstWorld && id != AchievementId::AvidBurner && id != AchievementId::BossBeater;
}

// Builds the service id of one achievement after another until one matches. An unknown id gives
// nullopt, which the profile's methods take as nothing to do.
std::optional<AchievementId> FindAchievementByServiceId(std::string_view serviceId) {
    for (const AchievementId id : kAllAchievements) {
        if (AchievementServiceId(id) == serviceId) return id;
    }
    return std::nullopt;
}
