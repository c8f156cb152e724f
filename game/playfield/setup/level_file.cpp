/*
 * Turns a stored level into a LevelFile, or refuses it as a whole. The data is read in a fixed
 * order: the number of letters, the letters, the number of rows, then one code for each cell. Each
 * count is checked before a buffer is sized by it, and the first problem found ends the parse and
 * is logged with the path.
 */
#include "game/playfield/setup/level_file.h"

#include <algorithm>

#include "engine/log.h"
#include "framework/files/file.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"
#include "game/actors/bosses/boss_table.h"
#include "game/playfield/model/grid.h"
#include "game/playfield/setup/level_objects.h"

namespace {

// Both ends of each range are included. A cell type outside them makes the whole level unreadable,
// so a new type has to be admitted here too.
bool IsKnownCode(int code) {
    const auto between = [type = CellType{code}](CellType first, CellType last) {
        return type >= first && type <= last;
    };
    return between(CellType::Empty, CellType::BumperOrb) || between(CellType::FireBubble, CellType::LightningOrb) ||
           between(CellType::Spinner, CellType::MoleHole) || IsUnbreakable(CellType{code}) || IsObjectCode(code);
}

bool IsGoal(int code) {
    // A mini boss does not count, so a level with nothing else to win by is refused.
    const BossKind* boss = FindBossByLevelCode(code);
    return boss ? !boss->IsMini() : IsOneOf(CellType{code}, CellType::Key, CellType::SmallKey, CellType::Hourglass);
}

// Answers what is wrong with the file, or null.
const char* Parse(s3eFile& file, LevelFile& level) {
    const int letters = file.ReadOr(-1);
    if (letters < 0 || static_cast<std::size_t>(letters) > file.Remaining()) return "it is cut short";
    level.colorLetters.resize(letters);
    int rows = 0;
    if (!file.Read(level.colorLetters, rows)) return "it is cut short";
    if (rows < 0 || rows > kGridRows) return "its rows do not fit the grid";
    // Asking the grid for the number of cells allows for rows of differing width. The row limit
    // above keeps every code's position within the grid.
    level.codes.resize(Grid::Rows(0, rows - 1).size());
    if (!file.Read(level.codes)) return "it is cut short";
    if (!std::ranges::all_of(level.codes, IsKnownCode)) return "it holds an unknown code";
    if (std::ranges::none_of(level.codes, IsGoal)) return "it has no key or other goal";
    return nullptr;
}

}  // namespace

std::string LevelFilePath(int world, int levelIndex) {
    // The index counts from 0 and the file names from 1: index 0 is level1.bin.
    return FormatString("%slevels/world%d/level%d.bin", Board::GetResourceFolder().c_str(), world, levelIndex + 1);
}

std::optional<LevelFile> ReadLevelFile(std::string_view path) {
    LevelFile level;
    const FileHandle file = s3eFileOpen(path, "rb");
    const char* problem = file ? Parse(*file, level) : "it is missing";
    if (!problem) return level;
    engine::Log("LEVEL cannot load {}: {}", path, problem);
    return std::nullopt;
}
