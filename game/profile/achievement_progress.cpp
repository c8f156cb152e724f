// Completing and claiming achievements, the bonus levels that they open, and their file.

#include <algorithm>

#include "framework/bridges/analytics.h"
#include "framework/bridges/gc_manager.h"
#include "framework/util/saturating.h"
#include "game/profile/player_profile.h"
#include "game/profile/storage/save_file.h"

namespace {

// LoadAchievements tries this file first and SaveAchievements writes only this one.
constexpr const char* kAchievementFile = "ach3.dat";
// Read only when the current file cannot be opened. It has neither the claimed flags nor the level
// slots.
constexpr const char* kFileWithoutClaims = "ach2.dat";

constexpr int kEmptySlot = AchievementState::kEmptySlot;

// Until world 3 is unlocked the best streak stops here, so that its longer streak is earned there.
constexpr int kStreakLimitBeforeIceyHills = 15;

int IndexOf(AchievementId id) { return static_cast<int>(id); }

// There is one bonus level, and one slot for it, to each achievement.
bool IsBonusIndex(int index) { return index >= 0 && index < kAchievementCount; }

// Serves both loading and saving, so the order of the calls is the layout of the file, and
// changing it would make existing files unreadable. Without claims, the claimed flags and level
// slots are skipped and keep what the state already held.
void TransferAchievements(SaveFile& file, AchievementState& state, bool withClaims) {
    const int count = file.Count(kAchievementCount);
    file.Entries(state.completed, count);
    if (withClaims) {
        file.Entries(state.claimed, count);
        file.Entries(state.levelSlots, count);
    }
    file.Entries(state.levelPlayed, count);
    file.Fields(state.counters, state.spareFlag, state.likedUs);
}

// False means that the file could not be opened, and the state is then unchanged. Values that were
// read are brought back into range before use.
bool ReadAchievements(const char* name, AchievementState& state, bool withClaims) {
    auto file = SaveFile::Open(name);
    if (!file) return false;
    TransferAchievements(*file, state, withClaims);
    // Anything that is not a level number becomes an empty slot, because other methods look for
    // kEmptySlot to find where the filled slots end.
    for (int& level : state.levelSlots) {
        if (!IsBonusIndex(level)) level = kEmptySlot;
    }
    for (int& counter : state.counters) counter = std::max(counter, 0);
    return true;
}

}  // namespace

int PlayerProfile::Counter(AchievementCounter counter) const {
    return achievements_.counters[static_cast<int>(counter)];
}

void PlayerProfile::SetCounter(AchievementCounter counter, int value) {
    achievements_.counters[static_cast<int>(counter)] = value;
}

// Stops at the limit of int instead of wrapping round, so a huge count cannot turn negative and
// undo progress.
void PlayerProfile::IncCounter(AchievementCounter counter, int delta) {
    SetCounter(counter, SaturatingSum(Counter(counter), delta));
}

// The figure that is held against the achievement's target, were `value` reported now.
int PlayerProfile::AchievementProgress(AchievementId id, int value) const {
    const AchievementInfo& info = GetAchievementInfo(id);
    switch (info.measure) {
        case AchievementMeasure::Counter: return Counter(info.counter);
        // Of all the measures only this one looks at value. The others answer from what the
        // profile has already stored.
        case AchievementMeasure::BestValue: return std::max(Counter(info.counter), value);
        case AchievementMeasure::HighestCombo: return HighestCombo();
        case AchievementMeasure::GoldStars: return GoldStarsTotal();
        // A yes-or-no measure is expressed as the full target or nothing, so the same comparison
        // works for it.
        case AchievementMeasure::LikedUs: return LikedUs() ? info.target : 0;
        case AchievementMeasure::Always: break;
    }
    return info.target;
}

// Stores a new best value if the measure has one, then tests the target and completes the
// achievement. It returns true only on the call that completes it, since a completed one is turned
// away at the top.
bool PlayerProfile::AchievementReached(AchievementId id, int value, bool toCloud) {
    if (!IsAchievement(id) || AchievementCompleted(id)) return false;
    const AchievementInfo& info = GetAchievementInfo(id);
    if (info.measure == AchievementMeasure::BestValue) {
        int best = AchievementProgress(id, value);
        // While world 3 is locked, a streak of 22 is stored as 15. That meets the target of 15,
        // but the target of 20 still has to be earned after the unlock.
        if (info.counter == AchievementCounter::BestPopStreak && !WorldUnlocked(kIceyHills)) {
            best = std::min(best, kStreakLimitBeforeIceyHills);
        }
        SetCounter(info.counter, best);
    }
    // The value is already in the counter, capped if need be, so 0 is passed. Passing the raw
    // value here would get round the cap.
    if (!AchievementReachedPeek(id, 0)) return false;
    CompleteAchievement(id, toCloud);
    return true;
}

// Changes nothing, so it can be asked at any time. Only achievements with waitsForWorld are held
// back by a locked world; the others can be reached early.
bool PlayerProfile::AchievementReachedPeek(AchievementId id, int value) const {
    if (!IsAchievement(id) || AchievementCompleted(id)) return false;
    const AchievementInfo& info = GetAchievementInfo(id);
    return AchievementProgress(id, value) >= info.target && (!info.waitsForWorld || AchievementAvailable(id));
}

// Does not check whether the achievement is reached or already completed; AchievementReached does
// that first. It marks and reports the achievement but does not claim it, so the reward stays
// open.
void PlayerProfile::CompleteAchievement(AchievementId id, bool toCloud) {
    const char* title = GetAchievementInfo(id).title;
    const std::string serviceId = AchievementServiceId(id);
    if (IwAnalytics::isReady()) IwAnalytics::SendAchievementEarnt(title);
    achievements_.completed[IndexOf(id)] = true;
    GCManager::CompleteAchievement(serviceId.c_str());

    int world = 0;
    int level = 0;
    MaxWorldAndLevelReached(world, level);
    DDNAHelper::Achievement(world, level + 1, title, serviceId.c_str());
    if (toCloud) SaveAchievementsToCloud();
}

// The result is a fraction from 0 to 1, not a percentage: 30 of 100 blocks give 0.3. The clamp
// covers counters that have run past the target of an achievement not yet completed.
float PlayerProfile::AchievementPercent(AchievementId id, bool onlyAvailable) const {
    if (!IsAchievement(id) || (onlyAvailable && !AchievementAvailable(id))) return 0;
    if (AchievementCompleted(id)) return 1;
    const auto progress = static_cast<float>(AchievementProgress(id, 0));
    return std::clamp(progress / static_cast<float>(GetAchievementInfo(id).target), 0.0f, 1.0f);
}

// An id that is no achievement counts as available, unlike in the methods below, which answer
// false or 0 for it.
bool PlayerProfile::AchievementAvailable(AchievementId id) const {
    return !IsAchievement(id) || WorldUnlocked(AchievementWorld(id));
}

bool PlayerProfile::AchievementCompleted(AchievementId id) const {
    return IsAchievement(id) && achievements_.completed[IndexOf(id)];
}

bool PlayerProfile::AchievementClaimed(AchievementId id) const {
    return IsAchievement(id) && achievements_.claimed[IndexOf(id)];
}

int PlayerProfile::AchievementReward(AchievementId id) const {
    return IsAchievement(id) ? GetAchievementInfo(id).reward : 0;
}

// Only marks the claim; paying out the reward is left to the caller. Each claim also adds a
// ticket, as AchievementTicketCount counts the claimed flags.
bool PlayerProfile::ClaimAchievement(AchievementId id) {
    if (!AchievementCompleted(id) || AchievementClaimed(id)) return false;
    achievements_.claimed[IndexOf(id)] = true;
    return true;
}

// The one for starting the game is left out, so that a newcomer is not sent to the achievements screen at once.
int PlayerProfile::UnclaimedAchievements() const {
    return static_cast<int>(std::ranges::count_if(kAllAchievements, [this](AchievementId id) {
        return id != AchievementId::BubbleBuddies && AchievementCompleted(id) && !AchievementClaimed(id);
    }));
}

// Tickets are not stored but derived: five claimed achievements and three filled slots leave two.
// The lower bound of 0 covers a state with more filled slots than claims.
int PlayerProfile::AchievementTicketCount() const {
    const auto earned = std::ranges::count(achievements_.claimed, true);
    const auto spent = std::ranges::count_if(achievements_.levelSlots, IsBonusIndex);
    return std::max(static_cast<int>(earned - spent), 0);
}

// Puts the lowest level that is in no slot yet into the first empty slot. With levels 0 and 2 in
// the first two slots, level 1 goes into slot 2.
bool PlayerProfile::UnlockNextAchievementLevel() {
    if (AchievementTicketCount() == 0) return false;  // A ticket left means that a slot and a level are too.
    int level = 0;
    while (AchievementLevelIndex(level) != kEmptySlot) ++level;
    achievements_.levelSlots[AchievementLevelsUnlocked()] = level;
    return true;
}

int PlayerProfile::AchievementLevel(int slot) const {
    return IsBonusIndex(slot) ? achievements_.levelSlots[slot] : kEmptySlot;
}

// The reverse of AchievementLevel: finds the slot that holds a level. The range test matters
// because a search for kEmptySlot itself would find the first empty slot.
int PlayerProfile::AchievementLevelIndex(int level) const {
    const auto& slots = achievements_.levelSlots;
    const auto slot = std::ranges::find(slots, level);
    return IsBonusIndex(level) && slot != slots.end() ? static_cast<int>(slot - slots.begin()) : kEmptySlot;
}

// Slots are filled from the front, so the index of the first empty one is also the number filled.
// With none empty, it is the number of slots.
int PlayerProfile::AchievementLevelsUnlocked() const {
    const auto& slots = achievements_.levelSlots;
    return static_cast<int>(std::ranges::find(slots, kEmptySlot) - slots.begin());
}

bool PlayerProfile::AchievementIndexIsAssignedToLevel(int level) const {
    const int slot = AchievementLevelIndex(level);
    return slot != kEmptySlot && slot < AchievementLevelsUnlocked();
}

void PlayerProfile::SetDidPlayAchievementLevel(int level, bool played) {
    if (IsBonusIndex(level)) achievements_.levelPlayed[level] = played;
}

// The level and the achievement share a number. The completed test has to come first, as it is
// false for a number that is no achievement and so guards the array access.
bool PlayerProfile::UnplayedAchievementLevel(int level) const {
    return AchievementCompleted(AchievementId{level}) && !achievements_.levelPlayed[level];
}

// Sets only the completed flag, without the reports that CompleteAchievement sends, and returns
// true if that changed anything.
bool PlayerProfile::CouldSetAchievement(std::string_view serviceId, bool) {
    const auto id = FindAchievementByServiceId(serviceId);
    if (!id || AchievementCompleted(*id)) return false;
    achievements_.completed[IndexOf(*id)] = true;
    return true;
}

void PlayerProfile::SynchAchievement(std::string_view serviceId, int steps, int state) const {
    const auto id = FindAchievementByServiceId(serviceId);
    if (!id) return;
    // An achievement whose world is still locked counts as 0 steps here, so its progress is not
    // sent yet.
    const auto ownSteps = static_cast<std::int64_t>(AchievementPercent(*id, /*onlyAvailable=*/true) * kServiceSteps);
    if (ownSteps > steps) {
        // The service is sent the difference, not the total: 40 own steps against 25 reported
        // there send 15.
        GCManager::IncrementAchievement(AchievementServiceId(*id).c_str(), Saturate(ownSteps - steps));
    } else if (steps >= kServiceSteps && state == kServiceStateRevealed) {
        GCManager::CompleteAchievement(AchievementServiceId(*id).c_str());
    }
}

// World 0 stands for all worlds unlocked so far; any other number picks the achievements of just
// that world.
void PlayerProfile::RevealWorldAchievements(int world) const {
    for (const AchievementId id : kAllAchievements) {
        const bool wanted = world == 0 ? AchievementAvailable(id) : AchievementWorld(id) == world;
        if (wanted && StartsHiddenInServices(id)) GCManager::RevealAchievement(AchievementServiceId(id).c_str());
    }
}

// Clearing first matters for the older file, which leaves claims and slots as they are. With
// neither file, the achievements are worked out from the rest of the profile, which therefore has
// to be loaded before this runs.
void PlayerProfile::LoadAchievements() {
    ClearAchievements();
    if (ReadAchievements(kAchievementFile, achievements_, /*withClaims=*/true)) return;
    if (ReadAchievements(kFileWithoutClaims, achievements_, /*withClaims=*/false)) return ClaimOldAchievements();
    for (const AchievementId id : kAllAchievements) AchievementReached(id, 0, /*toCloud=*/false);
}

// Before there were claims, completing an achievement paid at once and opened the bonus level of the same number.
void PlayerProfile::ClaimOldAchievements() {
    int filled = 0;
    for (const AchievementId id : kAllAchievements) {
        // Slots are filled without gaps: if achievements 0 and 3 were completed, the first two
        // slots get levels 0 and 3. Each claim is matched by a filled slot, so no tickets are left
        // over.
        if (ClaimAchievement(id)) achievements_.levelSlots[filled++] = IndexOf(id);
    }
    // Writes the current file, so that the next load finds it and does not convert again.
    if (filled > 0) SaveAchievements();
}

bool PlayerProfile::SaveAchievements(bool) {
    auto file = SaveFile::Create(kAchievementFile);
    if (!file) return false;
    TransferAchievements(*file, achievements_, /*withClaims=*/true);
    return file->Commit();
}
