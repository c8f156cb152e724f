// Dressing makes a level harder for a strong player, by breaking up its groups. It is the same every time.

#include <algorithm>
#include <climits>

#include "framework/util/random.h"
#include "game/playfield/game_board.h"
#include "game/playfield/setup/current_level.h"
#include "game/profile/player_profile.h"

namespace {

struct Dressing {
    int blockOdds;  // One dressed cell in this many becomes a block; 0 is never.
    int divisor;    // One candidate in this many is dressed.
};

// By speed level, from 1.
constexpr Dressing kDressings[] = {{0, 16}, {8, 13}, {6, 10}, {5, 8}, {4, 7}, {4, 7}, {4, 7}, {4, 7}, {4, 7}, {4, 7}};

constexpr CellType kKeepBlocksAwayFrom[] = {CellType::Key,         CellType::Hourglass, CellType::Wood,
                                            CellType::Brick,       CellType::SmallKey,  CellType::Skull,
                                            CellType::Unbreakable, CellType::Obstacle};

// The blocks that the player has met by now, the softer ones more often.
std::vector<CellType> BlockChoices() {
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level();
    if (world < kMysticalJungle && !(world == kRainbowForest && level > 8)) return {};
    std::vector<CellType> blocks;
    if (world > kMysticalJungle || (world == kMysticalJungle && level > 25)) blocks.push_back(CellType::Unbreakable);
    if (world >= kMysticalJungle || level > 16) blocks.insert(blocks.end(), 2, CellType::Brick);
    blocks.insert(blocks.end(), 3, CellType::Wood);
    return blocks;
}

// Cells in big groups, at a group's lower edge, or high in the level are dressed most.
int Weight(GameBoard& board, GridPos pos, int middleRow) {
    const CellType type = board.cells[pos].type;
    if (!IsMarble(type)) return 0;
    const int group = board.markEm2(pos, type);
    if (group < 3) return 0;

    const GridPos aslant = pos.BelowAslant();
    const bool weighsAslant = aslant.col >= 0 && aslant.col < RowWidth(pos.row);
    return group - 2 + (board.gridTypeAt(pos.Below()) != type) + (weighsAslant && board.gridTypeAt(aslant) != type) +
           (pos.row <= middleRow);
}

GridPos Mirror(GridPos pos) { return {RowWidth(pos.row) - 1 - pos.col, pos.row}; }

}  // namespace

void GameBoard::Plotify() {
    const int speedLevel = gPlayerProfile.SpeedLevel(tournament);
    if (gPlayerProfile.LevelPack() == kAchievementWorld || speedLevel < 1 || speedLevel > std::ssize(kDressings))
        return;
    const Dressing dressing = kDressings[speedLevel - 1];
    const bool mirrored = setup.mode == LevelMode::SmallKeys;
    SeedForCurrentLevel();

    std::vector<GridPos> lots;  // One for each unit of a cell's weight.
    int candidates = 0;
    const int middleRow = MaxGridY() / 2;
    for (GridPos pos : Grid::Rows(0, kGridRows - 2)) {
        if (mirrored && pos.col >= kGridColumns / 2) continue;
        const int weight = Weight(*this, pos, middleRow);
        lots.insert(lots.end(), weight, pos);
        candidates += weight > 0;
    }
    std::ranges::reverse(lots);

    for (int left = candidates / dressing.divisor; left > 0 && !lots.empty(); --left) {
        const GridPos pos = RandomOf(lots);
        cells[pos].type = GetPlotType2(pos, dressing.blockOdds);
        if (mirrored && IsMarble(cells[Mirror(pos)].type)) cells[Mirror(pos)].type = cells[pos].type;
        std::erase(lots, pos);
    }
}

CellType GameBoard::GetPlotType2(GridPos pos, int blockOdds) {
    const std::vector<CellType> blocks = BlockChoices();
    const auto isNear = [&](CellType type) { return closeToA(type, pos).has_value(); };
    if (!blocks.empty() && OneIn(blockOdds) && std::ranges::none_of(kKeepBlocksAwayFrom, isNear)) {
        return RandomOf(blocks);
    }

    const CellType before = cells[pos].type;
    CellType loneliest = before;
    int smallestGroup = INT_MAX;
    for (int color : setup.colors) {
        cells[pos].type = MarbleOfColor(color);
        const int group = markEm2(pos, cells[pos].type);
        if (group < smallestGroup) {
            smallestGroup = group;
            loneliest = cells[pos].type;
        }
    }
    cells[pos].type = before;
    return loneliest;
}
