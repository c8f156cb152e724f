// The daily draw of three missions from those that the player's progress makes possible.

#include <algorithm>
#include <vector>

#include "framework/bridges/analytics.h"
#include "framework/scene/board.h"
#include "framework/util/linked_list.h"
#include "framework/util/random.h"
#include "game/profile/missions/mission_table.h"
#include "game/profile/player_profile.h"

namespace {

using enum MissionId;
using Pool = LinkedList<MissionId>;

// Winning this level is the condition for the first draw in CheckForNewDailyMission. Through
// kAlways it also marks the pool entries that need nothing more.
constexpr LevelNumber kOpensMissions{kRainbowForest, 9};
constexpr LevelNumber kFinalBossLevel{kDeepBlueReef, 57};
constexpr LevelNumber kAlways = kOpensMissions;  // There is no draw before it is won.
// Stands in a pool entry for the last level of its world. BuildPool replaces it with LevelCount
// before it tests for stars.
constexpr int kLastLevel = -1;
constexpr int kMarbleColors = 6;
constexpr int kThirdRival = 2;  // The step of the ladder that a top-three score must reach.

struct PoolEntry {
    LevelNumber needs;  // The level that introduces what the mission is about.
    MissionId id;
    // The number of copies that go into the pool. NonStopPopping with 10 is five times as likely
    // to be drawn first as GoldDigger10 with 2, when both are possible.
    int weight;
};

// clang-format off
constexpr PoolEntry kPool[] = {
    {kAlways, MarblePainter, 7},    {kAlways, PopYellow, 6},        {kAlways, GoldDigger10, 2},
    {kAlways, GoldDigger15, 2},     {kAlways, GoldDigger20, 2},     {kAlways, NonStopPopping, 10},
    {kAlways, BubblePopper, 6},     {kAlways, TopScorer, 8},        {kAlways, SuperScorer, 8},
    {{1, 14}, Keysaver, 7},         {{1, 14}, BoldBomber, 3},
    {{1, kLastLevel}, QuickShot, 7},
    {{2, 4}, FasterThanLight, 2},
    {{2, 9}, WhosThatBoss, 8},      {{2, 9}, WorldTraveller, 8},    {{2, 9}, Chameleon, 8},
    {{2, 9}, ThirdTimeLucky, 7},    {{2, 9}, RightOnTime, 7},       {{2, 9}, TripleTrouble, 3},
    {{2, 9}, DefeatBoss, 8},
    {{2, 19}, ColorMiner, 5},       {{2, 19}, YoureOnFire, 10},     {{2, 19}, BigShot, 7},
    {{2, 19}, ThreeStars, 8},
    {{2, 24}, ScaredyCat, 8},       {{2, 24}, SmartShot, 10},       {{2, 24}, ColorCracker, 8},
    {{2, 29}, NailIt, 8},           {{2, 29}, SteadyControl, 8},
    {{2, 34}, LightningStrike, 10},
    {{3, 9}, WreckingBall, 8},      {{3, 9}, PartyPooper, 8},
    {{3, 14}, Ghostbuster, 6},
    {{3, 19}, BankRunner, 10},      {{3, 19}, MeteorShower, 6},
    {{3, 24}, Firefighter, 8},
    {{3, 29}, TreasureHunter, 10},
    {{4, 4}, Marbleporter, 8},
    {{4, 29}, BeamMeUp, 10},
    {{4, 39}, Dragonfire, 5},
    {{5, 4}, Minesweeper, 10},
    {{5, 19}, Undertaker, 10},
    {{5, 37}, MarbleIgniter, 7},
    {{5, 39}, Firestarter, 10},
};
// clang-format on

bool IsGoldDigger(MissionId id) { return std::ranges::find(kGoldDiggerMissions, id) != std::end(kGoldDiggerMissions); }

// An entry has to pass two tests: stars on the level that it needs, and then DailyMissionPossible,
// which the adding method calls.
Pool BuildPool(const PlayerProfile& profile) {
    Pool pool;
    // The binding is a copy of the entry, so needs can be rewritten here although the table is
    // constant.
    for (auto [needs, id, weight] : kPool) {
        if (needs.number == kLastLevel) needs.number = profile.LevelCount(needs.world);
        if (profile.HasStars(needs)) profile.DailyMissionAddMissionToPossible(pool, id, weight);
    }
    return pool;
}

// No day has a kind twice, nor two of the gold diggers.
MissionId TakeFrom(Pool& pool) {
    // The pool must not be empty here. DrawMissions tests that before each call.
    const MissionId id = pool.At(Rand(pool.Count()));
    PlayerProfile::DailyMissionRemoveMissionFromPossible(pool, id);
    if (IsGoldDigger(id)) pool.RemoveIf(IsGoldDigger);
    return id;
}

// Any boss whose level the player has reached.
BossId PickBoss(const PlayerProfile& profile) {
    std::vector<BossId> reached;
    for (const MissionBoss& boss : MissionBosses()) {
        // The first boss goes in without a test, so RandomOf never gets an empty list. A later one
        // needs stars on the level before its own: Painty at level 20 joins once level 19 has
        // them.
        if (reached.empty() || profile.HasStars({boss.level.world, boss.level.number - 1})) reached.push_back(boss.id);
    }
    return RandomOf(reached);
}

// 0 for a mission that asks for no score.
int PickScoreTarget(const PlayerProfile& profile, MissionId id) {
    for (const ScoreTier& tier : MissionScoreTiers()) {
        // The first match wins, so this relies on the tiers being sorted hardest first. A player
        // with kMysticalJungle but not kShiftingSands gets 500000 for SuperScorer.
        if (tier.id == id && profile.WorldUnlocked(tier.world)) return tier.target;
    }
    return 0;
}

// The meaning of the extra value depends on the mission: a boss id, a world, a number of wins or a
// score. The functions of the mission table read it back in the same way.
int PickExtraValue(const PlayerProfile& profile, MissionId id) {
    switch (id) {
        case DefeatBoss: return static_cast<int>(PickBoss(profile));
        case TopScorer: return profile.HighestUnlockedWorld();
        case WorldTraveller:
        case ThreeStars: return kFirstWorld + Rand(profile.HighestUnlockedWorld());
        case ScaredyCat:
        case NailIt:
        // Three of the five outcomes give 1 and two give 3. MissionReward pays 50 for the first
        // and 100 for the second.
        case PartyPooper: return Rand(5) < 3 ? 1 : 3;
        default: return PickScoreTarget(profile, id);
    }
}

DailyMission MakeMission(const PlayerProfile& profile, MissionId id) {
    // One pool entry serves all six colors. The offset of 0 to 5 needs the color missions to stay
    // consecutive in MissionId, with yellow first.
    if (id == PopYellow) id = MissionId{static_cast<int>(PopYellow) + Rand(kMarbleColors)};
    DailyMission mission{.id = id, .extra = PickExtraValue(profile, id)};
    // Comes last because the reward is worked out from the final id and extra value.
    mission.reward = MissionReward(mission);
    return mission;
}

}  // namespace

// Draws at most once per date. True means that a new day has begun for the missions, even if the
// pool ran dry and the slots were emptied.
bool PlayerProfile::CheckForNewDailyMission() {
    const int today = Board::GetDate();
    if (today == ExtraData(ExtraSlot::MissionDay) || !HasStars(kOpensMissions)) return false;
    // The day is noted before the draw, so a draw that fails is not tried again on the same date.
    SetExtraData(ExtraSlot::MissionDay, today);

    // Must come before DrawMissions, which overwrites the slots that this reads.
    ReportYesterdaysMissions();
    if (DrawMissions()) {
        if (HasActiveDailyMission(TreasureHunter)) DailyMissionZapTreasureChests();
        Save();
        ReportNewMissions();
    } else {
        // A failed draw may already have filled the first slots, so all of them are cleared.
        EmptyMissionSlots();
    }
    return true;
}

// False when the pool runs dry.
bool PlayerProfile::DrawMissions() {
    Pool pool = BuildPool(*this);
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        // The slots still hold the previous missions here, and their ids leave the pool. This loop
        // has to finish before the next one starts to store new missions.
        DailyMissionRemoveMissionFromPossible(pool, DailyMissionByIndex(slot));
    }
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        if (pool.IsEmpty()) return false;
        StoreMission(slot, MakeMission(*this, TakeFrom(pool)));
    }
    return true;
}

void PlayerProfile::EmptyMissionSlots() {
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        DailyMission mission = MissionAt(slot);
        mission.id = None;
        mission.keys = {};
        StoreMission(slot, mission);
    }
}

// The world matters to TopScorer alone. A negative one stands for the highest unlocked world,
// which is also the world that PickExtraValue gives that mission.
bool PlayerProfile::DailyMissionPossible(MissionId id, int world) const {
    // With 12 gold stars left to collect, GoldDigger10 is possible, but GoldDigger15 and
    // GoldDigger20 are not.
    if (IsGoldDigger(id)) return MaxGoldStars() - GoldStarsTotal() >= MissionTarget({id});
    if (id == WhosThatBoss) return !HasStars(kFinalBossLevel);
    if (id != TopScorer) return true;

    if (world < 0) world = HighestUnlockedWorld();
    int levelsToImprove = 0;
    for (int level = 0; level < LevelCount(world); ++level) {
        if (records_[world][level].bestScore < catalogue_.levels[world][level].rivalLadder[kThirdRival]) {
            ++levelsToImprove;
        }
    }
    // The target depends on the world, so it is passed as the extra value. Four levels to improve
    // are enough from kShiftingSands on, where 3 are asked, but not before it, where 5 are.
    return levelsToImprove >= MissionTarget({.id = id, .extra = world});
}

void PlayerProfile::DailyMissionAddMissionToPossible(Pool& pool, MissionId id, int weight) const {
    if (!DailyMissionPossible(id, /*world=*/-1)) return;
    for (int i = 0; i < weight; ++i) pool.Prepend(id);
}

// Removes every copy that the weight put in. A single one left behind could still be drawn.
void PlayerProfile::DailyMissionRemoveMissionFromPossible(Pool& pool, MissionId id) {
    pool.RemoveIf([id](MissionId entry) { return entry == id; });
}

// A finished mission whose reward is 0 is passed over. An unfinished one counts as failed,
// whatever its reward.
void PlayerProfile::ReportYesterdaysMissions() const {
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        const DailyMission mission = MissionAt(slot);
        if (!IsMission(mission.id)) continue;
        const std::string title = MissionTitle(mission);
        const std::string code = MissionCode(mission);
        if (!mission.finished) {
            DDNAHelper::DailyMissionFailed(title.c_str(), code.c_str());
        } else if (mission.reward > 0) {
            DDNAHelper::DailyMissionCompleted(title.c_str(), code.c_str(), nullptr, 0);  // Never claimed.
        }
    }
}

void PlayerProfile::ReportNewMissions() const {
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        IwAnalytics::SendEvent(("dm_start:" + DailyMissionCodeByIndex(slot)).c_str());
    }
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        DDNAHelper::DailyMissionStart(DailyMissionNameByIndex(slot).c_str(), DailyMissionCodeByIndex(slot).c_str());
    }
}
