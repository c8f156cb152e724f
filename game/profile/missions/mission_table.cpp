/*
 * Turns a mission's id and extra value into its title, description, analytics code, icon, target
 * and reward. Each public function starts from the row that KindOf finds in kKinds, and lets a
 * boss, a score tier, a world or a miniboss count override it where the mission has variants.
 * Nothing is stored here, so the same id and extra value give the same answers each time. The draw
 * of the daily missions reads the boss and tier tables too, and writes a boss id or a tier's
 * target into the extra value, by which BossOf and TierOf later find the row again.
 */
#include "game/profile/missions/mission_table.h"

#include <algorithm>

#include "framework/util/numbers.h"
#include "framework/util/strings.h"

namespace {

using enum MissionId;

struct MissionKind {
    const char* title;
    const char* description;  // A %s stands for the target.
    const char* code;
    int iconCel;
    // What the player has to reach, or kExtraValue. The 0 of TopScorer is not used, since
    // MissionTarget works that one out from the world.
    int target;
    // A 0 in the row of a mission with variants is replaced in MissionReward, by way of the boss,
    // the tier, the world or the number of wins.
    int reward;
};

constexpr int kExtraValue = -1;  // As a target: the mission's extra value.

// In the order of MissionId. The kinds with variants complete or replace these entries in the functions below.
constexpr MissionKind kKinds[kMissionKindCount] = {
    {"None", "Nothing", "error", 0, 0, 0},
    {"You're On Fire", "Max out the Marble Hot Meter 5 times", "youre_on_fire", 56, 5, 50},
    {"Non-Stop Popping", "Pop 10 groups of marbles in a row", "non_stop_popping", 47, 10, 75},
    {"Big Shot", "Score %s points with one shot", "big_shot", 57, 25000, 75},
    {"Quick Shot", "Pop 100 marbles within 20 seconds", "quick_shot", 53, 100, 75},
    {"Smart Shot", "Use 10 Bubble Multipliers", "smart_shot", 46, 10, 75},
    {"Wreaking Ball", "Remove 15 Big Obstacles", "wrecking_ball", 3, 15, 50},
    {"Bank Runner", "Get the Bank Shot bonus 15 times", "bank_runner", 2, 15, 75},
    {"Chameleon", "Pop 2 groups at once with a Rainbow Marble 5 times", "chameleon", 48, 5, 75},
    {"Ghostbuster", "Launch 10 Ghost Marbles", "ghostbuster", 35, 10, 50},
    {"Meteor Shower", "Hit 10 falling Meteorites", "meteor_shower", 36, 10, 50},
    {"Gold Digger", "Collect 10 Gold Stars", "gold_digger_10", 37, 10, 50},
    {"Gold Digger", "Collect 15 Gold Stars", "gold_digger_15", 37, 15, 75},
    {"Gold Digger", "Collect 20 Gold Stars", "gold_digger_20", 37, 20, 100},
    {"Beam Me Up", "Get the Great Teleport Shot bonus 5 times", "beam_me_up", 43, 5, 75},
    {"Dragonfire", "Launch 10 Fireballs", "dragonfire", 34, 10, 75},
    {"Marbleporter", "Teleport 10 marbles", "marbleporter", 41, 10, 50},
    {"Bubble Popper", "Pop 50 Empty Bubbles", "bubble_popper", 5, 50, 50},
    {"Marble Popper", "Pop 50 yellow marbles", "marble_popper", 42, 50, 50},
    {"Marble Popper", "Pop 50 pink marbles", "marble_popper", 42, 50, 50},
    {"Marble Popper", "Pop 50 red marbles", "marble_popper", 42, 50, 50},
    {"Marble Popper", "Pop 50 green marbles", "marble_popper", 42, 50, 50},
    {"Marble Popper", "Pop 50 blue marbles", "marble_popper", 42, 50, 50},
    {"Marble Popper", "Pop 50 orange marbles", "marble_popper", 42, 50, 50},
    {"Faster than Light", "Use the Fast Forward button 10 times", "faster_than_light", 31, 10, 50},
    {"Marble Igniter", "Make use of 10 Fire in the Hole", "marble_igniter", 1, 10, 50},
    {"Triple Trouble", "Defeat 3 different bosses", "triple_trouble", 16, 3, 100},
    {"Who's That Boss?", "Defeat the next boss", "whos_that_boss", 15, 1, 75},
    {"Defeat", "Error", "error", 0, 1, 0},
    {"Minesweeper", "Disarm 5 Marble Mines (by popping a group of nearby marbles)", "minesweeper", 44, 5, 75},
    {"Treasure Hunter", "Collect the treasure from 5 chests", "treasure_hunter", 60, 5, 50},
    {"Color Miner", "Hit 10 Color Mines", "color_miner", 8, 10, 50},
    {"Top Scorer", "", "top_scorer", 59, 0, 100},
    {"Scaredy Cat", "Defeat miniboss Jumpy", "scaredy_cat", 38, kExtraValue, 0},
    {"Nail It", "Defeat miniboss Spikey", "nail_it", 55, kExtraValue, 0},
    {"Party Pooper", "Defeat miniboss Confetti", "party_pooper", 14, kExtraValue, 0},
    {"Bold Bomber", "Launch 10 Bombs", "bold_bomber", 4, 10, 50},
    {"Third Time Lucky", "Catch the last Hourglass on 3 Time levels", "third_time_lucky", 39, 3, 100},
    {"Right on Time", "Catch an Hourglass just before the time runs out", "right_on_time", 49, 1, 75},
    {"Keysaver", "Pop 5 Minikeys right before they disappears (when it's shaking)", "keysaver", 45, 5, 100},
    {"World Traveller", "", "world_traveler", 8, 5, 0},
    {"Undertaker", "Drop 10 Skulls", "undertaker", 54, 10, 75},
    {"Three Stars", "", "three_stars", 58, 3, 0},
    {"Firefighter", "Remove 5 Fire Bubbles before they shoot a Meteorite", "firefighter", 32, 5, 100},
    {"Super Scorer", "Score a total of %s points", "super_scorer", 0, kExtraValue, 0},
    {"Marble Painter", "Paint 25 marbles using Color Line Bottles", "marble_painter", 7, 25, 50},
    {"Lightning Strike", "Score %s using a Lightning Orb", "lightning_strike", 40, kExtraValue, 0},
    {"Color Cracker", "Score %s using a Color Mine", "color_cracker", 6, kExtraValue, 75},
    {"Firestarter", "Score %s using a Fire in the Hole", "firestarter", 33, kExtraValue, 100},
    {"Steady Control", "Complete a Minikey level without any key shaking", "steady_control", 0, 1, 75},
};

// The order matters to the draw, which offers the first boss without a test. BossOf searches by
// id, so each boss may have one row.
constexpr MissionBoss kBosses[] = {
    {BossId::Foamy, {kRainbowForest, 9}, "defeat_foamy", 19},
    {BossId::Painty, {kRainbowForest, 20}, "defeat_painty", 24},
    {BossId::Smokey, {kMysticalJungle, 11}, "defeat_smokey", 28},
    {BossId::Shieldy, {kMysticalJungle, 24}, "defeat_shieldy", 26},
    {BossId::Leafy, {kMysticalJungle, 39}, "defeat_leafy", 22},
    {BossId::Windy, {kIceyHills, 13}, "defeat_windy", 29},
    {BossId::Bouncy, {kIceyHills, 28}, "defeat_bouncy", 17},
    {BossId::Huey, {kIceyHills, 45}, "defeat_huey", 21},
    {BossId::Moley, {kShiftingSands, 15}, "defeat_moley", 23},
    {BossId::Flamey, {kShiftingSands, 32}, "defeat_flamey", 18},
    {BossId::Shrinky, {kShiftingSands, 51}, "defeat_shrinky", 27},
    {BossId::Scary, {kDeepBlueReef, 17}, "defeat_scary", 25},
    {BossId::Heavy, {kDeepBlueReef, 36}, "defeat_heavy", 20},
    {BossId::Yeti, {kDeepBlueReef, 57}, "defeat_yeti", 30},
};

// The target is also the key: it is kept as the mission's extra value, and TierOf compares it.
// Targets must therefore differ within a mission, and a mission that was stored with a target
// since changed here falls back to its row in kKinds.
constexpr ScoreTier kScoreTiers[] = {
    {SuperScorer, kShiftingSands, 1000000, 50, 100}, {SuperScorer, kMysticalJungle, 500000, 52, 75},
    {SuperScorer, kRainbowForest, 250000, 51, 50},   {LightningStrike, kShiftingSands, 75000, 40, 100},
    {LightningStrike, kIceyHills, 50000, 40, 75},    {LightningStrike, kRainbowForest, 25000, 40, 50},
    {ColorCracker, kRainbowForest, 15000, 6, 75},    {Firestarter, kRainbowForest, 20000, 33, 100},
};

// The code for a mission whose extra value names no known world or tier. The table's None row has
// the same text.
constexpr const char* kNoCode = "error";
constexpr const char* kNoDescription = "Error";

// The id is used as an index, so the rows must keep the order of MissionId. An id that IsMission
// rejects gets the None row instead of an index of its own.
const MissionKind& KindOf(const DailyMission& mission) {
    return kKinds[static_cast<int>(IsMission(mission.id) ? mission.id : None)];
}

// Null for every other mission, and also for a DefeatBoss whose extra value matches no boss. The
// callers then go on to the general row of kKinds.
const MissionBoss* BossOf(const DailyMission& mission) {
    if (mission.id != DefeatBoss) return nullptr;
    const auto* boss = std::ranges::find(kBosses, BossId{mission.extra}, &MissionBoss::id);
    return boss == std::end(kBosses) ? nullptr : boss;
}

// Both the id and the target have to match. LightningStrike with an extra value of 50000 finds the
// kIceyHills row, with icon 40 and a reward of 75.
const ScoreTier* TierOf(const DailyMission& mission) {
    for (const ScoreTier& tier : kScoreTiers) {
        if (tier.id == mission.id && tier.target == mission.extra) return &tier;
    }
    return nullptr;
}

// Relies on the world numbers growing with the player's progress. Moley in kShiftingSands is worth
// 100, Leafy in kMysticalJungle 75 and Foamy in kRainbowForest 50.
int RewardInWorld(int world) {
    if (world >= kShiftingSands) return 100;
    return world >= kMysticalJungle ? 75 : 50;
}

std::string WorldDescription(const DailyMission& mission) {
    // Regular worlds appear by name and others by their number, so that WorldName is not asked
    // about a world outside the regular ones.
    const bool named = IsRegularWorld(mission.extra);
    const std::string world = named ? WorldName(mission.extra) : std::to_string(mission.extra);
    if (mission.id == ThreeStars) return "Score 3 stars on 3 different levels in world " + world + " (replays count)";
    if (mission.id == WorldTraveller) {
        return named ? "Complete 5 levels in world " + world + " (replays count)"
                     : "Complete 3 levels in world " + world;
    }
    // TopScorer is the one mission left at this point, and it has no wording for a world without a
    // name.
    if (!named) return kNoDescription;
    return FormatString("Get a Top 3 Score in %d levels in world %s", MissionTarget(mission), world.c_str());
}

}  // namespace

// The spans point into constant tables, which last as long as the program, so callers may keep
// them.
std::span<const MissionBoss> MissionBosses() { return kBosses; }
std::span<const ScoreTier> MissionScoreTiers() { return kScoreTiers; }

std::string MissionTitle(const DailyMission& mission) {
    const char* title = KindOf(mission).title;
    // DefeatBoss is the one title that is put together, from "Defeat" and the boss's name.
    return mission.id == DefeatBoss ? FormatString("%s %s", title, BossName(BossId{mission.extra})) : title;
}

// Tries the boss first, then the texts that name a world, then the miniboss counts. What remains
// is the text of the kind, with its target filled in if it has a mark for one.
std::string MissionDescription(const DailyMission& mission, char thousandsSeparator) {
    if (const MissionBoss* boss = BossOf(mission)) {
        return FormatString("Defeat the boss in world %s level %d", WorldName(boss->level.world), boss->level.number);
    }
    std::string text = KindOf(mission).description;
    switch (mission.id) {
        case TopScorer:
        case WorldTraveller:
        case ThreeStars: return WorldDescription(mission);
        case ScaredyCat:
        case NailIt:
        // An extra value of 1 gives "Defeat miniboss Jumpy 1 time". Any other value reads as 3
        // times, in line with the 1 or 3 that the draw chooses.
        case PartyPooper: return text + (mission.extra == 1 ? " 1 time" : " 3 times");
        default: break;
    }
    constexpr std::string_view kTargetMark = "%s";
    // Replaces the first mark by hand and leaves a text without one as it is. For BigShot the
    // number comes from the table, for SuperScorer from the extra value.
    if (const std::size_t mark = text.find(kTargetMark); mark != std::string::npos) {
        text.replace(mark, kTargetMark.size(), tsPrint(MissionTarget(mission), thousandsSeparator));
    }
    return text;
}

std::string MissionCode(const DailyMission& mission) {
    if (const MissionBoss* boss = BossOf(mission)) return boss->code;
    const char* code = KindOf(mission).code;
    // Adds the extra value to tell the variants apart: TopScorer in world 4 becomes
    // "top_scorer_4", and SuperScorer with 500000 becomes "super_scorer_500000".
    const auto withExtra = [&](bool valid) { return valid ? FormatString("%s_%d", code, mission.extra) : kNoCode; };
    switch (mission.id) {
        case TopScorer:
        case ThreeStars: return withExtra(IsWorld(mission.extra));
        case SuperScorer:
        // A score that belongs to no tier gets the error code, so that made-up variants don't turn
        // up in the analytics.
        case LightningStrike: return withExtra(TierOf(mission) != nullptr);
        default: return code;
    }
}

int MissionIconCel(const DailyMission& mission) {
    if (const MissionBoss* boss = BossOf(mission)) return boss->iconCel;
    if (const ScoreTier* tier = TierOf(mission)) return tier->iconCel;
    const int cel = KindOf(mission).iconCel;
    // The cel in the table is a base to which the world is added: 8 and world 3 give 11. Outside
    // the regular worlds the icon is cel 0.
    if (mission.id == WorldTraveller) return IsRegularWorld(mission.extra) ? cel + mission.extra : 0;
    return cel;
}

// For TopScorer and the kExtraValue kinds the extra value has to be set before the call, since the
// answer depends on it. NailIt with an extra value of 3 has a target of 3.
int MissionTarget(const DailyMission& mission) {
    if (mission.id == TopScorer) return mission.extra >= kShiftingSands ? 3 : 5;  // The late rivals are harder to beat.
    const int target = KindOf(mission).target;
    return target == kExtraValue ? mission.extra : target;
}

// Goes from the most specific source to the most general: boss, score tier, world, number of wins
// and last the table. MakeMission calls this once the extra value is known.
int MissionReward(const DailyMission& mission) {
    if (const MissionBoss* boss = BossOf(mission)) return RewardInWorld(boss->level.world);
    if (const ScoreTier* tier = TierOf(mission)) return tier->reward;
    switch (mission.id) {
        case WorldTraveller:
        case ThreeStars: return RewardInWorld(mission.extra);
        case ScaredyCat:
        case NailIt:
        case PartyPooper: return mission.extra == 1 ? 50 : 100;
        default: return KindOf(mission).reward;
    }
}
