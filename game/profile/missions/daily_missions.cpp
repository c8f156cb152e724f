// Counting, finishing and claiming the day's three missions.

#include <algorithm>
#include <utility>

#include "framework/bridges/analytics.h"
#include "framework/files/file.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"
#include "framework/util/time_units.h"
#include "game/profile/missions/mission_table.h"
#include "game/profile/player_profile.h"

namespace {

// How a mission lies in the extra data.
enum Cell { kIdCell, kCountCell, kExtraCell, kFinishedCell, kRewardCell, kFirstKeyCell, kCellsPerMission = 10 };

// Deliberately no valid slot: MissionAt and StoreMission accept it, so the result of SlotHolding
// can be passed on without a test.
constexpr int kNoSlot = -1;

bool IsSlot(int slot) { return slot >= 0 && slot < kDailyMissionCount; }

// A template so that const data gives a read-only span and other data a writable one. Slot 1
// covers cells 30 to 39. The slot must be valid, as subspan does not check it.
template <typename ExtraData>
auto CellsOf(ExtraData& extraData, int slot) {
    return std::span(extraData).subspan(static_cast<int>(ExtraSlot::FirstMissionCell) + slot * kCellsPerMission,
                                        kCellsPerMission);
}

template <typename Test>
bool AllSlots(Test test) {
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        if (!test(slot)) return false;
    }
    return true;
}

}  // namespace

// If two slots held the same kind, the first would win.
int PlayerProfile::SlotHolding(MissionId id) const {
    // An empty slot holds None, so a search for None would otherwise find it.
    if (!IsMission(id)) return kNoSlot;
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        if (MissionId{CellsOf(extraData_, slot)[kIdCell]} == id) return slot;
    }
    return kNoSlot;
}

// A slot that does not exist reads as empty and stores nothing, which is what makes absent missions harmless.
DailyMission PlayerProfile::MissionAt(int slot) const {
    if (!IsSlot(slot)) return {};
    const auto cells = CellsOf(extraData_, slot);
    DailyMission mission{MissionId{cells[kIdCell]}, cells[kCountCell], cells[kExtraCell], cells[kFinishedCell] != 0,
                         cells[kRewardCell]};
    // The keys fill the rest of the slot, cells 5 to 9, which matches the five keys of
    // DailyMission.
    std::ranges::copy(cells.subspan(kFirstKeyCell), mission.keys.begin());
    return mission;
}

// Overwrites all ten cells, so callers read the mission, change their copy and store it whole. It
// changes memory only; of the methods here, FinishDailyMission calls Save.
void PlayerProfile::StoreMission(int slot, const DailyMission& mission) {
    if (!IsSlot(slot)) return;
    const auto cells = CellsOf(extraData_, slot);
    cells[kIdCell] = static_cast<int>(mission.id);
    cells[kCountCell] = mission.count;
    cells[kExtraCell] = mission.extra;
    cells[kFinishedCell] = mission.finished;
    cells[kRewardCell] = mission.reward;
    std::ranges::copy(mission.keys, cells.begin() + kFirstKeyCell);
}

// True only when all three slots hold a known kind; one empty slot is enough to make it false.
bool PlayerProfile::HasDailyMissions() const {
    return AllSlots([this](int slot) { return IsMission(DailyMissionByIndex(slot)); });
}

// Goes by the finished flag, not by the count: a mission that has reached its target stays active
// until it is finished.
bool PlayerProfile::HasActiveDailyMission(MissionId id) const {
    const int slot = SlotHolding(id);
    return slot != kNoSlot && !DailyMissionCompletedByIndex(slot);
}

// Only counts. Reaching the target finishes nothing; that takes a call of FinishDailyMission.
void PlayerProfile::DailyMissionIncCount(MissionId id, int count) {
    const int slot = SlotHolding(id);
    DailyMission mission = MissionAt(slot);
    Increase(mission.count, count);
    StoreMission(slot, mission);
}

// For missions that go by a best value: a lower one leaves the count as it is.
void PlayerProfile::DailyMissionSetMaxCount(MissionId id, int value) {
    const int slot = SlotHolding(id);
    DailyMission mission = MissionAt(slot);
    mission.count = std::max(mission.count, value);
    StoreMission(slot, mission);
}

// Compares the count with the target, whereas DailyMissionCompletedByIndex reads the finished
// flag. The two differ between reaching the target and finishing.
bool PlayerProfile::DailyMissionCompleted(MissionId id) const {
    const DailyMission mission = MissionAt(SlotHolding(id));
    return IsMission(mission.id) && mission.count >= MissionTarget(mission);
}

void PlayerProfile::FinishDailyMission(MissionId id) {
    // Makes a repeated call harmless: a mission already finished is neither saved nor reported
    // again.
    if (!HasActiveDailyMission(id)) return;
    FinishDailyMissionByIndex(SlotHolding(id));
    Save();
    IwAnalytics::SendEvent(("dm_finish:" + DailyMissionCode(id)).c_str());
    // Tested after the flag is stored, so the mission that finishes last also sends this event.
    if (AllSlots([this](int slot) { return DailyMissionCompletedByIndex(slot); })) {
        IwAnalytics::SendEvent("dm_all_finished");
    }
}

// Sets the flag without looking at the count, and leaves the reward in the slot to be claimed.
void PlayerProfile::FinishDailyMissionByIndex(int slot) {
    DailyMission mission = MissionAt(slot);
    mission.finished = true;
    StoreMission(slot, mission);
}

void PlayerProfile::DailyMissionClaimRewardByIndex(int slot) {
    if (!IsSlot(slot)) return;
    DailyMission mission = MissionAt(slot);
    // Takes the coins out of the copy, so once it is stored a second claim finds 0.
    const int coins = std::exchange(mission.reward, 0);
    IncTokens(coins);
    IwAnalytics::SendResourceGained("reward", FormatString("coin_reward_dm%d", coins).c_str(), "coin", coins);
    DDNAHelper::DailyMissionCompleted(MissionTitle(mission).c_str(), MissionCode(mission).c_str(), "COIN", coins);
    // Writes the whole copy back, so nothing called above may change this slot: the change would
    // be lost.
    StoreMission(slot, mission);
}

// Keys must not be 0. That marks a free cell, so 0 would look like a level already counted while a
// cell is free.
bool PlayerProfile::DailyMissionHasUniqueLevel(MissionId id, int key) const {
    const DailyMission mission = MissionAt(SlotHolding(id));
    return IsMission(mission.id) && std::ranges::find(mission.keys, key) != mission.keys.end();
}

// Does not look for duplicates; DailyMissionHasUniqueLevel answers that beforehand. Once all five
// cells are taken, a further key is dropped.
void PlayerProfile::DailyMissionAddUniqueLevel(MissionId id, int key) {
    const int slot = SlotHolding(id);
    DailyMission mission = MissionAt(slot);
    const auto freeCell = std::ranges::find(mission.keys, 0);
    if (freeCell != mission.keys.end()) *freeCell = key;
    StoreMission(slot, mission);
}

int PlayerProfile::DailyMissionGetExtraValue(MissionId id) const { return MissionAt(SlotHolding(id)).extra; }
std::string PlayerProfile::DailyMissionName(MissionId id) const { return DailyMissionNameByIndex(SlotHolding(id)); }
std::string PlayerProfile::DailyMissionDscr(MissionId id) const { return DailyMissionDscrByIndex(SlotHolding(id)); }
std::string PlayerProfile::DailyMissionCode(MissionId id) const { return DailyMissionCodeByIndex(SlotHolding(id)); }
int PlayerProfile::DailyMissionGetImageCel(MissionId id) const {
    return DailyMissionGetImageCelByIndex(SlotHolding(id));
}

// For a slot that does not exist, these getters see a blank mission: None, 0 and not finished.
MissionId PlayerProfile::DailyMissionByIndex(int slot) const { return MissionAt(slot).id; }
int PlayerProfile::DailyMissionGetCountByIndex(int slot) const { return MissionAt(slot).count; }
int PlayerProfile::DailyMissionGetRewardByIndex(int slot) const { return MissionAt(slot).reward; }
bool PlayerProfile::DailyMissionCompletedByIndex(int slot) const { return MissionAt(slot).finished; }
std::string PlayerProfile::DailyMissionCodeByIndex(int slot) const { return MissionCode(MissionAt(slot)); }
int PlayerProfile::DailyMissionGetImageCelByIndex(int slot) const { return MissionIconCel(MissionAt(slot)); }

float PlayerProfile::DailyMissionPercentCompletedByIndex(int slot) const {
    const DailyMission mission = MissionAt(slot);
    if (!IsMission(mission.id)) return 0;
    // A finished mission shows as full even if its count is below the target.
    if (mission.finished) return 1;
    const int target = MissionTarget(mission);
    // A count of 3 out of 12 gives 0.25, and 15 out of 12 is held at 1. The test of the target
    // also avoids a division by zero.
    return target <= 0 ? 0 : std::clamp(static_cast<float>(mission.count) / static_cast<float>(target), 0.0f, 1.0f);
}

std::string PlayerProfile::DailyMissionNameByIndex(int slot) const {
    return IsSlot(slot) ? MissionTitle(MissionAt(slot)) : "";
}

std::string PlayerProfile::DailyMissionDscrByIndex(int slot) const {
    if (!IsSlot(slot)) return "";
    const DailyMission mission = MissionAt(slot);
    // The prepared text is used only for BigShot, so CreateDailyMissionStrings must have run
    // before it is shown.
    return mission.id == MissionId::BigShot ? bigShotDescription_ : MissionDescription(mission, thousandsSeparator);
}

// Of the texts that are the same every day, only this one depends on the player's country.
void PlayerProfile::CreateDailyMissionStrings() {
    // Built from a mission with nothing but its kind set. The separator is taken in here, so a
    // change of it calls for another run.
    bigShotDescription_ = MissionDescription({MissionId::BigShot}, thousandsSeparator);
}

// The three pointers must not be null: they first receive the current time and are then
// overwritten with the time left. At 22:30:15, 81015 seconds have passed and 5385 remain, which is
// 1:29:45.
void PlayerProfile::DailyMissionTimeLeft(int* hours, int* minutes, int* seconds) const {
    Board::GetHMSSeparate(hours, minutes, seconds);
    const HoursMinutesSeconds now{*hours, *minutes, *seconds};
    HoursMinutesSeconds::Of(kSecondsPerDay - now.Total()).CopyTo(hours, minutes, seconds);
}

std::string PlayerProfile::TreasureChestFile(int world, int level) {
    return FormatString("%stdm%d_%d.bin", Board::GetDataFolder().c_str(), world, level);
}

void PlayerProfile::DailyMissionZapTreasureChests() const {
    for (int world = 0; world < kWorldCount; ++world) {
        // File names use the level's index from 0. The loop relies on LevelCount, so the levels
        // must be loaded first.
        for (int level = 0; level < LevelCount(world); ++level) s3eFileDelete(TreasureChestFile(world, level));
    }
}
