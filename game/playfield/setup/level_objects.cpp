/*
 * Turns the object codes of a level into entries of the board's obstacle list. A code is looked up
 * among the bosses first and then in the obstacle table, and an object joins the list only if its
 * whole footprint lies inside the grid. No cell is changed here; the objects claim theirs when
 * level set-up later calls PossessBalls. The level reader accepts object codes through the same
 * two lookups, so what it lets through can be found here.
 */
#include "game/playfield/setup/level_objects.h"

#include <algorithm>

#include "engine/log.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/boss_table.h"
#include "game/actors/obstacles/big_color_obstacle.h"
#include "game/actors/obstacles/big_fire_obstacle.h"
#include "game/actors/obstacles/big_ice_obstacle.h"
#include "game/actors/obstacles/big_wooden_obstacle.h"
#include "game/actors/obstacles/treasure_chest_obstacle.h"
#include "game/playfield/game_board.h"

namespace {

struct ObstacleCode {
    int code;
    ObstacleKind kind;
    // Decides the footprint that is checked against the grid. For big marbles and chests it is not
    // passed on to the object, so it must agree with the cells that their classes take.
    Shape shape;
};

// A new row is enough to make a code acceptable to the level reader, but a new kind also needs its
// own case in MakeObstacle.
constexpr ObstacleCode kObstacleCodes[] = {
    {2000, ObstacleKind::Ice, Shape::Single},
    {2002, ObstacleKind::Ice, Shape::Diamond},
    {2003, ObstacleKind::Ice, Shape::Pyramid},
    {2005, ObstacleKind::Ice, Shape::Hexagon},
    {2011, ObstacleKind::Wood, Shape::TwoOverOne},
    {2014, ObstacleKind::Wood, Shape::Pair},
    {2015, ObstacleKind::Wood, Shape::Hexagon},
    {2020, ObstacleKind::Fire, Shape::Single},
    {2021, ObstacleKind::Fire, Shape::TwoOverOne},
    {2022, ObstacleKind::Fire, Shape::Diamond},
    {2023, ObstacleKind::Fire, Shape::Pyramid},
    {2024, ObstacleKind::Fire, Shape::Pair},
    {2025, ObstacleKind::Fire, Shape::Hexagon},
    {2035, BigMarbleOf(CellType::Red), Shape::Hexagon},
    {2045, BigMarbleOf(CellType::Cyan), Shape::Hexagon},
    {2055, BigMarbleOf(CellType::Yellow), Shape::Hexagon},
    {2065, BigMarbleOf(CellType::Green), Shape::Hexagon},
    {2075, BigMarbleOf(CellType::Magenta), Shape::Hexagon},
    {2085, BigMarbleOf(CellType::Blue), Shape::Hexagon},
    {2095, BigMarbleOf(CellType::Orange), Shape::Hexagon},
    {kTreasureChestCode, ObstacleKind::TreasureChest, Shape::Single},
};

const ObstacleCode* FindObstacle(int code) {
    const auto found = std::ranges::find(kObstacleCodes, code, &ObstacleCode::code);
    return found == std::end(kObstacleCodes) ? nullptr : found;
}

bool Fits(std::span<const GridPos> footprint, GridPos base) {
    if (std::ranges::all_of(footprint, &GridPos::IsInside)) return true;
    engine::Log("LEVEL left out the object at column {} of row {}: it leaves the grid", base.col, base.row);
    return false;
}

std::unique_ptr<BigObstacle> MakeObstacle(GameBoard& board, const ObstacleCode& what, GridPos base) {
    switch (what.kind) {
        case ObstacleKind::Ice: return std::make_unique<BigIceObstacle>(board, what.shape, base);
        case ObstacleKind::Wood: return std::make_unique<BigWoodenObstacle>(board, what.shape, base);
        case ObstacleKind::TreasureChest: return std::make_unique<TreasureChestObstacle>(board, base);
        // Meant for the big marbles. Fire never gets this far, because AddLevelObject splits it up
        // first.
        default: return std::make_unique<BigColorObstacle>(board, what.kind, base);
    }
}

void AddBoss(GameBoard& board, const BossKind& kind, GridPos base) {
    // The footprint comes from the boss itself, so it has to be built before it can be checked. If
    // it does not fit, it is destroyed on return and the level's mode stays unchanged.
    std::unique_ptr<Boss> boss = kind.make(board, base);
    if (!Fits(boss->Footprint(), base)) return;
    board.actors.obstacles.push_back(std::move(boss));
    if (!kind.IsMini()) board.setup.mode = LevelMode::Boss;
}

}  // namespace

bool IsObjectCode(int code) { return FindObstacle(code) || FindBossByLevelCode(code); }

void AddLevelObject(GameBoard& board, int code, GridPos base) {
    if (const BossKind* boss = FindBossByLevelCode(code)) return AddBoss(board, *boss, base);

    const ObstacleCode* what = FindObstacle(code);
    if (!what || !Fits(BigObstacle::GeneratePossessionList(what->shape, base), base)) return;
    if (what->kind == ObstacleKind::Fire) return board.AddSplitFireObstacle(what->shape, base);
    board.actors.obstacles.push_back(MakeObstacle(board, *what, base));
}

// Every cell of a fire is an obstacle of its own, so that a fire can be dropped piece by piece.
void GameBoard::AddSplitFireObstacle(Shape shape, GridPos base) {
    const std::vector<GridPos> footprint = BigObstacle::GeneratePossessionList(shape, base);
    // Without this, an empty footprint would register a fire group of size 0.
    if (footprint.empty()) return;
    // The group is the index that its size will get below. With two fires already listed, the
    // pieces of the next one all carry 2, and their number is stored at index 2.
    const auto group = static_cast<int>(actors.fireGroupSizes.size());
    for (GridPos pos : footprint)
        actors.obstacles.push_back(std::make_unique<BigFireObstacle>(*this, Shape::Single, pos, group));
    actors.fireGroupSizes.push_back(static_cast<int>(footprint.size()));
}
