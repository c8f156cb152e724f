// Stars, scores and unlocks, and moving between levels.

#include <algorithm>

#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "game/profile/player_profile.h"

namespace {

// LevelReached() takes the number as a zero-based index and looks at the record before it, so 18
// reads index 17: the store opens once the eighteenth level of that world is won.
constexpr LevelNumber kOpensPowerupStore{kRainbowForest, 18};

// Winning is judged by stars. A record with a score but no stars does not count as won.
bool IsWon(const PlayerLevelInfo& record) { return record.stars > 0; }

// -1 when no level is won.
int LastWon(std::span<const PlayerLevelInfo> records) {
    // The distance from a reverse iterator to rend() is the index plus one. With the last win at
    // index 2 it is 3, giving 2; with no win it is 0, giving -1.
    const auto last = std::find_if(records.rbegin(), records.rend(), IsWon);
    return static_cast<int>(records.rend() - last) - 1;
}

int CountWon(std::span<const PlayerLevelInfo> records) {
    return static_cast<int>(std::ranges::count_if(records, IsWon));
}

int Sum(std::span<const PlayerLevelInfo> records, int PlayerLevelInfo::*field) {
    int sum = 0;
    for (const PlayerLevelInfo& record : records) Increase(sum, record.*field);
    return sum;
}

template <typename Figure>
int SumOverWorlds(Figure figureOf) {
    int sum = 0;
    for (int world = 0; world < kWorldCount; ++world) Increase(sum, figureOf(world));
    return sum;
}

}  // namespace

// The records of the levels that exist; none for a world that does not.
std::span<const PlayerLevelInfo> PlayerProfile::Records(int world) const {
    world = ResolveWorld(world);
    if (!IsWorld(world)) return {};
    return std::span(records_[world]).first(LevelCount(world));
}

// The loader saves and asks about progress before it has read the catalogue.
int PlayerProfile::RecordCount(int world) const {
    return TotalLevelCount() > 0 ? LevelCount(world) : loadedRecordCounts_[world];
}

// Moves to the last level won in the world, or to its first level when none is won; an index that
// is not a world changes nothing. RecordCount() makes this work before the catalogue is read.
void PlayerProfile::SetLevelPack(int world) {
    if (!IsWorld(world)) return;
    world_ = world;
    level_ = std::max(LastWon(std::span(records_[world]).first(RecordCount(world))), 0);
}

// The upper bound is applied first. In a world without levels it is -1, and the outer max then
// lifts the result to 0, so level_ cannot turn negative here.
void PlayerProfile::SetLevel(int level) { level_ = std::max(std::min(level, LevelCount(world_) - 1), 0); }

// SetLevel() clamps, so a step past the end shows as a level that did not change. In a world of 40
// levels, index 39 asks for 40, stays at 39 and answers false.
bool PlayerProfile::IncLevel() {
    const int next = level_ + 1;
    SetLevel(next);
    return level_ == next;
}

// Stars can only rise: an equal or lower result leaves the record alone and answers false.
bool PlayerProfile::SetStars(int stars, int level) {
    level = ResolveLevel(level);
    if (!LevelExists(world_, level)) return false;
    PlayerLevelInfo& record = records_[world_][level];
    if (record.stars >= stars) return false;
    // This has to come before the stars are stored, because IsWon() must still see the old value.
    // A level that is won again with more stars therefore unlocks nothing further.
    if (!IsWon(record)) UnlockALevel();
    record.stars = stars;
    return true;
}

// True means that the level exists, not that the score was a new best.
bool PlayerProfile::SetLevelScore(int score, int level) {
    level = ResolveLevel(level);
    if (!LevelExists(world_, level)) return false;
    int& best = records_[world_][level].bestScore;
    best = std::max(best, score);
    SaveHighestLevelToCloud();
    return true;
}

int PlayerProfile::Stars(int level) const { return Stars(world_, ResolveLevel(level)); }

int PlayerProfile::Stars(int world, int level) const {
    return LevelExists(world, level) ? records_[world][level].stars : 0;
}

int PlayerProfile::LevelScore(int level) const {
    level = ResolveLevel(level);
    return LevelExists(world_, level) ? records_[world_][level].bestScore : 0;
}

// A level that does not exist counts as locked, which also keeps the index inside the array.
bool PlayerProfile::Locked(int level) const { return !LevelExists(world_, level) || records_[world_][level].locked; }

bool PlayerProfile::LevelReached(int world, int level) const {
    // The level may equal kMaxLevelsPerWorld, because the record read below is the one before it.
    if (!IsRegularWorld(world) || level < 0 || level > kMaxLevelsPerWorld) return false;
    if (level > 0) return IsWon(records_[world][level - 1]);
    if (world == kFirstWorld) return true;
    // The first level of a later world depends on the last level of the world before. If that
    // world has no records yet, the answer is false.
    const int levelsBefore = RecordCount(world - 1);
    return levelsBefore > 0 && IsWon(records_[world - 1][levelsBefore - 1]);
}

bool PlayerProfile::PowerupStoreIsOpen() const {
    return LevelReached(kOpensPowerupStore.world, kOpensPowerupStore.number);
}

// Worlds up to kFirstWorld need no flag; a later one is open once its tutorial flag is completed.
bool PlayerProfile::WorldUnlocked(int world) const {
    return IsWorld(world) && (world <= kFirstWorld || TutorialCompleted(WorldUnlockedFlag(world)));
}

int PlayerProfile::HighestUnlockedWorld() const {
    // The search goes down from the last world and stops at kFirstWorld at the latest, since that
    // one passes without a flag.
    int world = kLastWorld;
    while (!WorldUnlocked(world)) --world;
    return world;
}

void PlayerProfile::MaxWorldAndLevelReached(int& world, int& level) const {
    world = HighestUnlockedWorld();
    // The count of leading wins is also the index of the first level still to be won. When all 40
    // levels of a world are won, 40 would lie past the end and is cut to 39.
    level = std::min(CompletedLevels(world), std::max(LevelCount(world) - 1, 0));
}

// Counts the unbroken run of wins from the first level. Won, won, not won, won gives 2, where
// CountWon() would give 3.
int PlayerProfile::CompletedLevels(int world) const {
    const auto records = Records(world);
    return static_cast<int>(std::ranges::find_if_not(records, IsWon) - records.begin());
}

// A world without records counts as completed, since all_of holds for an empty range.
bool PlayerProfile::LevelPackCompleted(int world) const { return std::ranges::all_of(Records(world), IsWon); }

// Stops at the first world that is not completed, so a completed world behind a gap is not
// counted.
int PlayerProfile::LevelPacksCompleted() const {
    int world = kFirstWorld;
    while (world <= kLastWorld && LevelPackCompleted(world)) ++world;
    return world - kFirstWorld;
}

bool PlayerProfile::FinishedAllLevels() const { return TotalCompletedLevels() == TotalLevelCount(); }
int PlayerProfile::MaxLevelWithScore(int world) const { return LastWon(Records(world)); }
int PlayerProfile::LevelPackStars(int world) const { return Sum(Records(world), &PlayerLevelInfo::stars); }
int PlayerProfile::levelPackScore(int world) const { return Sum(Records(world), &PlayerLevelInfo::bestScore); }

int PlayerProfile::GoldStarsTotal() const {
    return SumOverWorlds([this](int world) { return LevelPackStars(world); });
}

int PlayerProfile::TotalCompletedLevels() const {
    return SumOverWorlds([this](int world) { return CountWon(Records(world)); });
}

int PlayerProfile::TotalScore() const {
    return SumOverWorlds([this](int world) { return levelPackScore(world); });
}

// A whole percentage, rounded down: 50 of 120 stars gives 5000 / 120 = 41. The test for 0 guards
// the division.
int PlayerProfile::levelPackProgress(int world) const {
    const int maxStars = LevelPackMaxStars(world);
    return maxStars == 0 ? 0 : 100 * LevelPackStars(world) / maxStars;
}

// The result is a fraction from 0 to 1, not a percentage.
float PlayerProfile::percentOfLevelsCompleted(int world) const {
    const auto records = Records(world);
    return records.empty() ? 0 : static_cast<float>(CountWon(records)) / static_cast<float>(records.size());
}

bool PlayerProfile::CanUnlockALevel() const { return std::ranges::any_of(Records(world_), &PlayerLevelInfo::locked); }

// Opens the first locked level of the current world, and does nothing when none is left. It takes
// its own span because Records() hands out const records.
void PlayerProfile::UnlockALevel() {
    const auto records = std::span(records_[world_]).first(LevelCount(world_));
    const auto firstLocked = std::ranges::find_if(records, &PlayerLevelInfo::locked);
    if (firstLocked != records.end()) firstLocked->locked = false;
}

// Covers the whole array, including places for which the catalogue has no level.
void PlayerProfile::UnlockAllLevels() {
    for (auto& world : records_) {
        for (PlayerLevelInfo& record : world) record.locked = false;
    }
}

// Rebuilds the locks from the scores, not from the stars. Scores of 500, 300, 0 and 200 leave the
// first three levels open and lock the fourth.
void PlayerProfile::FixUnlocks() {
    for (int world = 0; world < kWorldCount; ++world) {
        bool open = true;
        for (PlayerLevelInfo& record : std::span(records_[world]).first(LevelCount(world))) {
            // The lock is set before this level's own score is looked at, so the first level
            // without a score stays playable.
            record.locked = !open;
            open = open && record.bestScore > 0;
        }
    }
}

void PlayerProfile::ClearCurrentSession() {
    const int today = Board::GetDate();
    for (auto& world : records_) {
        // The flag is derived afresh from the date, so that it does not outlive the day on which
        // it was set.
        for (PlayerLevelInfo& record : world) record.playedToday = record.lastPlayDate == today;
    }
}
