// Reads the level texts, star tables and rival ladders, and answers questions about the levels that exist.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "engine/log.h"
#include "framework/files/file.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"
#include "game/profile/player_profile.h"

namespace {

using WorldLevels = std::array<LevelInfo, kMaxLevelsPerWorld>;

// One letter a level: s small keys, t time, B boss. Every other level is won by its key.
constexpr std::string_view kLevelTypes[kWorldCount] = {
    "",
    "........Bssss...sssB",
    "ttt......tB......ssssssB....t........tB",
    "sssssst.....Bssst...t...t..B...ssss..tssssstB",
    "ssssst...tssssB....ssst...tssssB...t....ssssst....B",
    "sstsst.....sssstB...t...ssstt.tssstB..ttssttt...tsss..ttB",
};

// A name in the level text, and the member pointer that says which field its number goes to, so a
// new integer keyword needs only a row in the table.
struct Keyword {
    std::string_view name;
    int LevelInfo::*field;
    double rarity = 1;  // Special balls get this much rarer from the middle of world 2 on.
};

// ReadInteger takes the first row whose name begins the line. No name here is the beginning of
// another, so the order does not matter; a name that extends an existing one would have to stand
// above it.
constexpr Keyword kKeywords[] = {
    {"GROUPS", &LevelInfo::colorGroups},
    {"ONESTAR", &LevelInfo::oneStarScore},
    {"TWOSTARS", &LevelInfo::twoStarScore},
    {"THREESTARS", &LevelInfo::threeStarScore},
    {"BALLTYPES", &LevelInfo::ballTypes},
    {"WOODEN", &LevelInfo::woodenBlocks},
    {"BRICK", &LevelInfo::brickBlocks},
    {"MINE", &LevelInfo::marbleMines},
    {"UNBREAKABLE", &LevelInfo::unbreakableBlocks},
    {"SKULL", &LevelInfo::skulls},
    {"BUBBLE", &LevelInfo::bubbles},
    {"SMALLCOLOR", &LevelInfo::smallColorizers},
    {"METEORITE", &LevelInfo::meteorites},
    {"SPINNER", &LevelInfo::spinners},
    {"BIGWOOD", &LevelInfo::bigWood},
    {"BIGICE", &LevelInfo::bigIce},
    {"BIGFIRE", &LevelInfo::bigFire},
    {"BIGBUBBLE", &LevelInfo::bigBubbles},
    {"FIREHOLE", &LevelInfo::fireInTheHoles},
    {"COLORMINE", &LevelInfo::colorMines},
    {"COLORLINE", &LevelInfo::colorLines},
    {"TREASURE", &LevelInfo::treasureChests},
    {"BUMPERORB", &LevelInfo::bumperOrbs},
    {"STEELORB", &LevelInfo::steelBallOrbs},
    {"GRENADEORB", &LevelInfo::grenadeOrbs},
    {"LIGHTNING", &LevelInfo::lightningOrbs},
    {"DOUBLELIGHTNING", &LevelInfo::doubleLightningOrbs},
    {"SCORE2X", &LevelInfo::x2Multipliers},
    {"SCORE3X", &LevelInfo::x3Multipliers},
    {"TELEPORTER", &LevelInfo::teleporters},
    {"RAINBOWCHANCE", &LevelInfo::rainbowChance, 1.3},
    {"BOMBCHANCE", &LevelInfo::bombChance, 1.5},
    {"STEELCHANCE", &LevelInfo::steelBallChance, 1.75},
    {"FIREBALLCHANCE", &LevelInfo::fireBallChance, 1.5},
    {"GRENADECHANCE", &LevelInfo::grenadeChance, 1.75},
    {"GHOSTCHANCE", &LevelInfo::ghostChance},
};

// Numbered from 1 like the LEVEL lines, and level 20 itself is included.
constexpr LevelNumber kSpecialBallsGetRarer{kMysticalJungle, 20};
constexpr std::size_t kMaxLineLength = 127;

// The level is an index from 0: in world 1, index 8 is the first B, so level 9 is a boss level. A
// level past the end of its string is a key level.
LevelMode PresetType(int world, std::size_t level) {
    switch (level < kLevelTypes[world].size() ? kLevelTypes[world][level] : '.') {
        case 's': return LevelMode::SmallKeys;
        case 't': return LevelMode::Time;
        case 'B': return LevelMode::Boss;
        default: return LevelMode::Key;
    }
}

// The number after the line's first word.
template <typename Number>
std::optional<Number> ValueOf(std::string_view line) {
    std::string_view word = FirstWord(line.substr(FirstWord(line).size()));
    // std::from_chars accepts a minus sign but no plus sign.
    if (word.starts_with('+')) word.remove_prefix(1);
    Number value{};
    // Parsing stops at the first character that does not fit, so "12x" gives 12. A word with no
    // number, or with one too large for the type, gives nothing, and the caller then skips the
    // line.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

// Reads one world's level text. A keyword holds for the open level and for all later ones, until it comes again.
class LevelTextReader {
public:
    // Keeps a reference to the catalogue and writes straight into it. One reader serves one world,
    // because the values carried from level to level must not leak into the next world.
    LevelTextReader(LevelCatalogue& catalogue, int world) : catalogue_(catalogue), world_(world) {}

    // Comments start with '#', and so match no keyword.
    void ReadLine(std::string_view line) {
        // The speed is tested first because it alone may have a fraction; as an integer, 2.5 would
        // be read as 2.
        if (line.starts_with("SPEED")) {
            const auto speed = ValueOf<float>(line);
            // std::from_chars also reads "inf" and "nan", which would otherwise be carried on to
            // the later levels. A speed of 3 is stored as 1.5.
            if (speed && std::isfinite(*speed)) Set(&LevelInfo::speed, *speed * kCatalogueSpeedUnit);
        } else if (const auto value = ValueOf<int>(line)) {
            ReadInteger(line, *value);
        }
    }

private:
    void ReadInteger(std::string_view line, int value) {
        if (line.starts_with("LEVEL")) return OpenLevel(value);
        // Before the first LEVEL line the seed is the world's, after it the open level's. It
        // bypasses Set, so later levels do not inherit it.
        if (line.starts_with("SEED")) {
            (open_ ? open_->seed : catalogue_.seeds[world_]) = value;
            return;
        }
        for (const Keyword& keyword : kKeywords) {
            if (!line.starts_with(keyword.name)) continue;
            // Decided when the line is read: a chance given at level 15 of that world and carried
            // on to level 20 keeps its old value until the keyword comes again.
            const double factor = SpecialBallsAreRarer() ? keyword.rarity : 1;
            // Fractions are cut off: a BOMBCHANCE of 5 becomes 7, not 7.5. The product goes
            // through 64 bits because 1.75 times a large int no longer fits an int.
            return Set(keyword.field, Saturate(static_cast<std::int64_t>(value * factor)));
        }
    }

    void OpenLevel(int number) {
        // The lines that follow still change running_, so later levels inherit them, but the
        // world's count does not grow.
        if (number < 1 || number > kMaxLevelsPerWorld) {
            open_ = &skipped_;
            return;
        }
        openNumber_ = number;
        // The count is the highest number seen, so a number left out of the text still counts as a
        // level.
        catalogue_.counts[world_] = std::max(catalogue_.counts[world_], number);
        open_ = &catalogue_.levels[world_][number - 1];
        // Seed and type belong to the level itself. They are saved into running_ first, because
        // the copy below overwrites the whole level; the type was put there by LoadLevels.
        running_.seed = open_->seed;
        running_.type = open_->type;
        *open_ = running_;
    }

    // Writes the value twice: to running_ for the levels still to be opened, and to the open
    // level. Before the first LEVEL line only running_ takes it, which makes it a default for the
    // world.
    template <typename Number>
    void Set(Number LevelInfo::*field, Number value) {
        running_.*field = value;
        if (open_) open_->*field = value;
    }

    bool SpecialBallsAreRarer() const {
        return world_ > kSpecialBallsGetRarer.world ||
               (world_ == kSpecialBallsGetRarer.world && openNumber_ >= kSpecialBallsGetRarer.number);
    }

    LevelCatalogue& catalogue_;
    int world_;
    LevelInfo running_{.ballTypes = 3};
    LevelInfo skipped_;  // Takes the lines of a level whose number is out of range.
    // Null until the first LEVEL line; afterwards it points into the catalogue or at skipped_.
    LevelInfo* open_ = nullptr;
    int openNumber_ = 0;
};

std::string LevelsFolder() { return Board::GetResourceFolder() + "levels/"; }

void ReadLevelText(LevelCatalogue& catalogue, int world) {
    const std::string path = LevelsFolder() + FormatString("levels%d.txt", world);
    const FileHandle file = s3eFileOpen(path, "r");
    // Unlike the tables read by ReadTable, this text is required: without it the program ends.
    if (!file) {
        engine::Log("Cannot read the level list {}", path);
        std::exit(EXIT_FAILURE);
    }
    LevelTextReader reader(catalogue, world);
    while (const auto line = s3eFileReadString(*file, kMaxLineLength)) reader.ReadLine(*line);
}

// A table is a count and, for each level, an unused id and some scores.
template <std::size_t ScoresPerLevel>
void ReadTable(const std::string& name, WorldLevels& levels,
               void (*apply)(LevelInfo&, const std::array<int, ScoresPerLevel>&)) {
    const FileHandle file = s3eFileOpen(LevelsFolder() + name, "rb");
    // The table is optional; without it the levels keep the values they have.
    if (!file) return;
    // Capped so that a larger count cannot run past the array; a count of zero or less reads
    // nothing.
    const int count = std::min(file->ReadOr(0), kMaxLevelsPerWorld);
    int id = 0;
    std::array<int, ScoresPerLevel> scores{};
    // Stops at the first row that cannot be read in full; the rows before it stay applied.
    for (int level = 0; level < count && file->Read(id, scores); ++level) apply(levels[level], scores);
}

void SetStarScores(LevelInfo& level, const std::array<int, 3>& scores) {
    level.oneStarScore = scores[0];
    level.twoStarScore = scores[1];
    level.threeStarScore = scores[2];
}

// Between each two given scores stand two more rivals, at round scores a quarter of the way from either.
void SetRivalLadder(LevelInfo& level, const std::array<int, 4>& scores) {
    // Cuts down to a whole hundred. Between 1000 and 2050, the lower rival gets 1262, cut to 1200,
    // and the upper one 1787, cut to 1700.
    const auto near = [](int score, int other) { return static_cast<int>(score * 0.75 + other * 0.25) / 100 * 100; };
    auto step = level.rivalLadder.begin();
    // Three gaps of three entries and the last score make ten, exactly kLadderSteps. Nothing
    // checks the bound here, so the two sizes must change together.
    for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
        *step++ = scores[i];
        *step++ = near(scores[i], scores[i + 1]);
        *step++ = near(scores[i + 1], scores[i]);
    }
    *step = scores.back();
}

}  // namespace

// The tests go from the tallest screen down and their order matters. 16:9, about 1.78, gives
// 1.0925, and 3:2 gives 0.95.
float AspectSpeedFactor(float aspect) {
    if (aspect > 1.7f) return 1.0925f;
    if (aspect > 1.6f) return 1.045f;
    return aspect < 1.4 ? 0.9025f : 0.95f;  // Against a double, so that exactly 7:5 counts as squat.
}

// The order of steps counts: the types go in before the text, since OpenLevel preserves them, and
// the tables come after it, so that their star scores replace those of the text.
void PlayerProfile::LoadLevels() {
    // Starting afresh keeps a second load from inheriting old counts or seeds.
    catalogue_ = {};
    const float speedFactor = AspectSpeedFactor(Board::GetScreenAspect());
    for (int world = 0; world < kWorldCount; ++world) {
        WorldLevels& levels = catalogue_.levels[world];
        // Covers the whole array, as the number of levels is known only once the text is read.
        for (std::size_t level = 0; level < levels.size(); ++level) levels[level].type = PresetType(world, level);
        ReadLevelText(catalogue_, world);
        ReadTable(FormatString("w%ds.dat", world), levels, SetStarScores);
        if (IsRegularWorld(world)) ReadTable(FormatString("w%dhs.dat", world), levels, SetRivalLadder);
        // Done once the text is read, when LevelCount is known, and once for each level.
        for (LevelInfo& level : std::span(levels).first(LevelCount(world))) level.speed *= speedFactor;
    }
    SetLevel(level_);  // The saved level may lie beyond its world's last.
}

// Takes an index from 0. The pointer leads into the catalogue itself, so a later LoadLevels
// changes what it shows; it is null for a level that does not exist.
const LevelInfo* PlayerProfile::GetLevelInfo(int level) const {
    level = ResolveLevel(level);
    return LevelExists(world_, level) ? &catalogue_.levels[world_][level] : nullptr;
}

int PlayerProfile::WorldSeed(int world) const { return IsWorld(world) ? catalogue_.seeds[world] : 0; }

LevelMode PlayerProfile::LevelType(int level) const { return LevelType(world_, level); }

// Does not ask whether the level exists: an index past the world's last level still gives its
// preset type, and one outside the array gives Key.
LevelMode PlayerProfile::LevelType(int world, int level) const {
    if (!IsWorld(world) || level < 0 || level >= kMaxLevelsPerWorld) return LevelMode::Key;
    return catalogue_.levels[world][level].type;
}

bool PlayerProfile::HardLevel(int level) const {
    return LevelExists(world_, level) && catalogue_.levels[world_][level].hard;
}

// The world is checked after it is resolved, and anything that is still no world has no levels.
int PlayerProfile::LevelCount(int world) const {
    world = ResolveWorld(world);
    return IsWorld(world) ? catalogue_.counts[world] : 0;
}

int PlayerProfile::TotalLevelCount() const { return std::reduce(catalogue_.counts.begin(), catalogue_.counts.end()); }
