/*
 * Draws the playing field and a planned shot as plain text for the terminal. FieldAsText walks the
 * visible rows and turns each cell into one character through the SymbolOf overloads, which go
 * from the grid piece to its owner or cell type. PlanAsText uses the same letters for the ball to
 * be fired.
 */
#include "tools/autoplay/levels/field_text.h"

#include <fmt/core.h>

#include <cctype>

#include "game/actors/bosses/boss.h"
#include "tools/autoplay/player/planner.h"

namespace autoplay {
namespace {

// Indexed by ColorOf, so the letters must stay in the order of the colour numbers.
constexpr char kColorLetters[] = "rcygpbo";

constexpr std::pair<CellType, char> kSymbols[] = {
    {CellType::Empty, '.'},        {CellType::EmptyBubble, '~'},  {CellType::Key, 'K'},
    {CellType::SmallKey, 'k'},     {CellType::Hourglass, 'h'},    {CellType::Coin, '$'},
    {CellType::SteelOrb, 's'},     {CellType::BumperOrb, 'u'},    {CellType::GrenadeOrb, 'v'},
    {CellType::Wood, 'w'},         {CellType::Brick, '#'},        {CellType::Unbreakable, 'X'},
    {CellType::ColorLine, '!'},    {CellType::Times2, '2'},       {CellType::Times3, '3'},
    {CellType::Spinner, '%'},      {CellType::LightningOrb, 'z'}, {CellType::DoubleLightningOrb, 'Z'},
    {CellType::FireBubble, 'f'},   {CellType::MarbleMine, 'm'},   {CellType::Skull, 'x'},
    {CellType::FireInTheHole, '^'}};

// A big marble has the capital of its colour's letter. Kinds that no test names fall through to
// 'I'.
char SymbolOf(ObstacleKind kind) {
    if (IsBigMarble(kind)) return static_cast<char>(std::toupper(kColorLetters[ColorOf(kind)]));
    if (IsBoss(kind)) return '@';
    if (kind == ObstacleKind::TreasureChest) return 'T';
    return kind == ObstacleKind::Wood ? 'W' : kind == ObstacleKind::Fire ? 'F' : 'I';
}

char SymbolOf(CellType type) {
    if (IsMarble(type)) return kColorLetters[ColorOf(type)];
    for (const auto& [known, symbol] : kSymbols) {
        if (known == type) return symbol;
    }
    // Reached by types that are neither marbles nor in kSymbols.
    return '*';
}

// A vacant cell shows its special. An occupied one shows its owner if it has one, so a big piece
// appears in each cell it owns.
char SymbolOf(const GridPiece& piece) {
    if (!piece.IsOccupied()) return SymbolOf(piece.special);
    return piece.owner ? SymbolOf(piece.owner->Kind()) : SymbolOf(piece.type);
}

}  // namespace

std::string FieldAsText(const GameBoard& board) {
    std::string text;
    for (int row = board.descent.firstVisibleRow; row <= board.MaxGridY(); ++row) {
        // A cell takes two characters, so one extra space shifts the odd rows by half a cell.
        text += fmt::format("{:6}  {}", row, row % 2 == 1 ? " " : "");
        for (GridPos pos : Grid::Row(row)) text += {SymbolOf(board.cells[pos]), ' '};
        text += '\n';
    }
    // The grid shows any boss as '@', so names and hit points follow below it.
    for (const Boss* boss : Boss::BossTraverser()) {
        text += fmt::format("        {} has {} hit points\n", BossName(boss->Id()), boss->HitPoints());
    }
    return text;
}

std::string PlanAsText(const GameBoard& board, const Plan& plan) {
    // Without a landing the line says "away". The distance to the line turns negative once the
    // lowest ball is past it.
    const std::optional<GridPos> landing = plan.flight.landing;
    return fmt::format(
        "    score {}, {:.0f} to the line: {}{} {}{}, worth {:.1f}\n", board.scoring.score,
        static_cast<float>(board.layout.dangerLineY) - board.descent.lowestBottom, plan.swap ? "swap, " : "",
        SymbolOf(CellOf(plan.flight.kind)), plan.flight.banked ? "off the wall " : "",
        landing ? fmt::format("to column {} of row {}", landing->col, landing->row) : "away", plan.worth);
}

}  // namespace autoplay
