// What the profile exchanges with the cloud, and the repair of the tutorial flags after such an exchange.

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/clock.h"
#include "framework/bridges/cloud_scores.h"
#include "framework/bridges/gc_manager.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"
#include "game/board_ids.h"
#include "game/map/map_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/profile_keys.h"

namespace {

// The achievement text is "a00_12|a01_0|...": the counters in order, and then these.
enum CloudIndex { kSpareFlagIndex = kAchievementCounterCount, kLikedUsIndex, kHighestComboIndex, kIndexLimit = 100 };

struct CloudItem {
    int index = 0;
    int value = 0;
};

struct TutorialLevel {
    TutorialFlag flag;
    LevelNumber level;  // Whoever has won it has seen the tutorial.
};

// One win can settle several flags: {1, 18} covers both TUT_STEEL_ORB and TUT_STEEL_BALL.
constexpr TutorialLevel kTutorialLevels[] = {
    {TUT_SHOOT, {1, 1}},
    {TUT_KEY, {1, 1}},
    {TUT_MINI_KEYS, {1, 10}},
    {TUT_TIME, {2, 1}},
    {TUT_WOOD, {1, 8}},
    {TUT_BRICK, {1, 16}},
    {TUT_STEEL, {2, 25}},
    {TUT_ICE, {3, 1}},
    {TUT_FIRE, {4, 16}},
    {TUT_MINE, {5, 1}},
    {TUT_SKULL, {5, 18}},
    {TUT_BUMPER_ORB, {2, 3}},
    {TUT_STEEL_ORB, {1, 18}},
    {TUT_STEEL_BALL, {1, 18}},
    {TUT_GRENADE_ORB, {2, 6}},
    {TUT_GRENADE, {2, 6}},
    {TUT_GHOST_MARBLE, {3, 8}},
    {TUT_X2_MULTIPLIER, {2, 19}},
    {TUT_X3_MULTIPLIER, {3, 29}},
    {TUT_FIRE_BALL, {4, 33}},
    {TUT_BOSS_SMOKEY, {2, 11}},
    {TUT_BOSS_SCARY, {5, 17}},
    {TUT_BOSS_BOUNCY, {3, 28}},
    {TUT_BOSS_LEAFY, {2, 39}},
    {TUT_BOSS_HUEY, {3, 45}},
    {TUT_BAD_FALLER, {3, 14}},
    {TUT_COLORIZER, {2, 8}},
    {TUT_COLOR_LINE, {1, 3}},
    {TUT_COLOR_MINE, {2, 12}},
    {TUT_FIRE_IN_THE_HOLE, {5, 37}},
    {TUT_BOMB, {1, 13}},
    {TUT_LIGHTNING, {2, 33}},
    {TUT_WORLD_2_UNLOCKED, {2, 1}},
    {TUT_WORLD_3_UNLOCKED, {3, 1}},
    {TUT_WORLD_4_UNLOCKED, {4, 1}},
    {TUT_WORLD_5_UNLOCKED, {5, 1}},
    {TUT_MINIBOSS_JUMPY, {2, 15}},
    {TUT_RAINBOW, {1, 5}},
    {TUT_TELEPORTER, {4, 1}},
    {TUT_MINIBOSS_CONFETTI, {3, 3}},
    {TUT_MINIBOSS_SPIKEY, {2, 27}},
    {TUT_BOSS, {1, 9}},
    {TUT_SWAP, {1, 5}},
    {TUT_FAST_FORWARD, {2, 2}},
    {TUT_BONUS_MAP_GUIDE, {0, 1}},
    {TUT_BONUS_MAP_ENTERED, {0, 1}},
    {TUT_BANK_SHOT, {1, 7}},
    {TUT_FREE_STEEL_BALL, {1, 19}},
    {TUT_REWARDED_ADS_KNOWN, {2, 20}},
    {TUT_FREE_BUMPER, {2, 3}},
    {TUT_FREE_GRENADE, {2, 6}},
};

// `text` starts just after the item's letter.
std::optional<CloudItem> ParseItem(std::string_view text) {
    const char* end = text.data() + text.size();
    CloudItem item;
    const auto [separator, error] = std::from_chars(text.data(), end, item.index);
    // The test against the end must come before the character is read, since the view need not be
    // terminated. "07_12" gives index 7 and value 12, while "100_5" is refused. A negative index
    // gets through here and is ignored by MergeCloudValue().
    if (error != std::errc{} || item.index >= kIndexLimit || separator == end || *separator != '_') return std::nullopt;
    // Parsing stops at the first character that is not a digit, so a following '|' simply ends the
    // value.
    if (std::from_chars(separator + 1, end, item.value).ec != std::errc{}) return std::nullopt;
    return item;
}

// Drops `text` up to and including the next `mark`, and answers whether there was one.
bool SkipPast(std::string_view& text, char mark) {
    const std::size_t position = text.find(mark);
    // Without a mark the text stays as it was.
    if (position == std::string_view::npos) return false;
    text.remove_prefix(position + 1);
    return true;
}

// The scores go up one world at a time; the service's callback carries no context.
std::optional<int> sUploadingWorld;

// Declared ahead because this function and the callback call each other: each finished upload
// starts the next.
void BeginSaveScoresForWorld(int firstWorld);

// The outcome is ignored, so a world that fails does not keep the later ones from being sent.
void SaveScoreCallback(bool /*ok*/) {
    if (sUploadingWorld) BeginSaveScoresForWorld(*sUploadingWorld + 1);
}

// Starts at most one upload per call, for the first world from firstWorld on that has scores, and
// leaves the rest to the callback.
void BeginSaveScoresForWorld(int firstWorld) {
    for (int world = firstWorld; world < kWorldCount; ++world) {
        const std::string scores = gPlayerProfile.GetWorldScoresString(world);
        if (scores.empty()) continue;
        // Set before the upload starts, so that the callback finds the right world even if it
        // comes at once.
        sUploadingWorld = world;
        AWSAddOrUpdateMultipleScores(world, scores.c_str(), SaveScoreCallback);
        return;
    }
    // Reached when no world with scores is left. Clearing the value lets DumpAllScoresToCloud()
    // start a new round.
    sUploadingWorld.reset();
    gPlayerProfile.ResetLevelsCompletedWithoutSynch();
}

}  // namespace

// Builds the text that InterpretAchievementDataFromCloud() can read back. The last item has no '|'
// after it, and the reader takes that as the end.
std::string PlayerProfile::SaveAchievementsToCloud() const {
    std::string text;
    for (int index = 0; index < kAchievementCounterCount; ++index) {
        text += FormatString("a%02d_%d|", index, achievements_.counters[index]);
    }
    return text + FormatString("a%d_%d|a%d_%d|a%d_%d", kSpareFlagIndex, achievements_.spareFlag, kLikedUsIndex,
                               achievements_.likedUs, kHighestComboIndex, HighestCombo());
}

// The reply arrives in AWS_GotUserData(), which passes the text on to
// InterpretAchievementDataFromCloud().
void PlayerProfile::LoadAchievementsFromCloud() { AWSLoadUserData(AWS_GotUserData); }

void AWS_GotUserData(bool /*ok*/, const std::string& text) { gPlayerProfile.InterpretAchievementDataFromCloud(text); }

void PlayerProfile::InterpretAchievementDataFromCloud(std::string_view text) {
    if (text.empty()) {
        SaveAchievementsToCloud();
        return;
    }
    while (SkipPast(text, 'a')) {
        const auto item = ParseItem(text);
        // A malformed item ends the merging, but the values merged before it are kept.
        if (!item) break;
        MergeCloudValue(item->index, item->value);
        if (!SkipPast(text, '|')) break;
    }
    // The achievements are tested only after the whole text is merged, so that they see the final
    // counters. They are reported with toCloud false, as the data has just come from there.
    for (const AchievementId id : kAllAchievements) {
        if (AchievementReached(id, 0, /*toCloud=*/false)) GrantAchievementFromCloud(id);
    }
    SaveAchievementsToCloud();
    // The cast gives null when there is no map board to tell. The map comes last so that it finds
    // the newly opened levels in place.
    if (auto* map = dynamic_cast<MapBoard*>(Board::GetBoard(kMapBoardId))) map->PlayerAchievementsDidSynch();
}

// Progress only ever grows.
void PlayerProfile::MergeCloudValue(int index, int value) {
    // The index comes from outside, so it is checked before it is used; one that fits no branch is
    // ignored. A local counter of 30 stays at 30 when the cloud says 12.
    if (index >= 0 && index < kAchievementCounterCount) {
        achievements_.counters[index] = std::max(achievements_.counters[index], value);
    } else if (index == kSpareFlagIndex) {
        achievements_.spareFlag |= value != 0;
    } else if (index == kLikedUsIndex) {
        achievements_.likedUs |= value != 0;
    } else if (index == kHighestComboIndex) {
        SetHighestCombo(value);
    }
}

// Its coins were paid on the other device, so it only opens a bonus level: its own, unless that is open already.
void PlayerProfile::GrantAchievementFromCloud(AchievementId id) {
    ClaimAchievement(id);
    const int level = static_cast<int>(id);
    const int freeSlot = AchievementLevelsUnlocked();
    // The number of bonus levels unlocked so far serves as the index of the next slot: with three
    // unlocked, slot 3 is filled. The bound matters once every slot is taken.
    if (freeSlot < kAchievementCount && !AchievementIndexIsAssignedToLevel(level)) {
        achievements_.levelSlots[freeSlot] = level;
    } else {
        UnlockNextAchievementLevel();
    }
}

// The last level with a score, as world * 100 + level number.
int PlayerProfile::HighestLevelCode() const {
    int code = 0;
    for (int world = 0; world < kWorldCount; ++world) {
        for (int level = 0; level < LevelCount(world); ++level) {
            // Later levels overwrite earlier ones, so gaps do not matter and the furthest score
            // wins. World 2, index 18 gives 219; with no score at all the code is 0.
            if (records_[world][level].bestScore > 0) code = world * kMaxLevelsPerWorld + level + 1;
        }
    }
    return code;
}

void PlayerProfile::SaveHighestLevelToCloud() const { AWSAddOrUpdateHighestLevel(HighestLevelCode(), nullptr); }

// Scores of 500, 0 and 200 give "L1_500|L3_200": the numbers start at 1 and levels without a score
// are left out. An empty text makes BeginSaveScoresForWorld() pass over the world.
std::string PlayerProfile::GetWorldScoresString(int world) const {
    std::string text;
    for (int level = 0; LevelExists(world, level); ++level) {
        const int score = records_[world][level].bestScore;
        if (score > 0) text += FormatString("%sL%d_%d", text.empty() ? "" : "|", level + 1, score);
    }
    return text;
}

void PlayerProfile::DumpAllScoresToCloud() {
    // The world being uploaded doubles as the busy mark, so a call during a round does not start a
    // second one.
    if (!sUploadingWorld) BeginSaveScoresForWorld(0);
}

// In seconds. The wall clock can be set back, so the result may be negative.
std::int64_t PlayerProfile::GetTimeSinceLastSynch() const { return engine::WallClockSeconds() - lastSynchTime_; }
int PlayerProfile::LevelsCompletedWithoutSynch() const { return UDGetInteger(kLevelsWithoutSynchKey); }
void PlayerProfile::ResetLevelsCompletedWithoutSynch() { UDSetInteger(kLevelsWithoutSynchKey, 0); }

// Completes the tutorials whose level already has stars, so that a player whose progress came from
// elsewhere is not shown them again. Flags already completed are skipped, which makes repeated
// calls harmless.
void PlayerProfile::SynchTutorials() {
    for (const auto& [flag, level] : kTutorialLevels) {
        if (TutorialCompleted(flag) || !HasStars(level)) continue;
        CompleteTutorial(flag);
        // This flag has no row of its own in the table and follows TUT_SHOOT.
        if (flag == TUT_SHOOT) CompleteTutorial(TUT_FIRST_LEVEL_STARTED);
        // The range test relies on the four world flags standing next to each other in
        // TutorialFlag.
        if (flag >= TUT_WORLD_2_UNLOCKED && flag <= TUT_WORLD_5_UNLOCKED)
            GCManager::RevealWorldAchievements(level.world);
    }
}
