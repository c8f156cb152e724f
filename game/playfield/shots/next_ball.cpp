/*
 * Deals the balls that the launcher shoots. GetNextBall moves the waiting ball into the launcher
 * and chooses a new one to wait. It first takes a fresh census and lists the colours in view,
 * because the choice depends on both: a bomb needs enough pieces on the field, and a marble should
 * have something to match. The first balls follow the level's list, and later ones are drawn by
 * chance. The census stays on the board, where GetRandomBallType reads it.
 */
#include <algorithm>

#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/playfield/game_board.h"
#include "game/playfield/setup/current_level.h"
#include "game/playfield/shots/visible_colors.h"

namespace {

// Ids up to and including 4 index firstBalls directly, so that list needs at least five entries.
constexpr int kLastScriptedShot = 4;  // Up to this id the balls come from the level's own list.
constexpr int kLowRows = 6;

CellType ObstacleColor(const GridPiece& piece) {
    return piece.type == CellType::Obstacle && piece.owner ? piece.owner->MarbleColor() : CellType::Empty;
}

// Unlike the grid's own count, this one takes colour mines and coloured obstacles for marbles.
Census CountForDealing(const Grid& cells) {
    Census census;
    for (GridPos pos : Grid::All()) {
        const GridPiece& piece = cells[pos];
        if (!piece.IsOccupied()) continue;
        // Counts by cell, so a coloured obstacle that owns four cells adds four to its colour.
        const CellType color = IsColorMine(piece.type) ? MarbleOfColor(ColorOf(piece.type)) : ObstacleColor(piece);
        census.Add(IsMarble(color) ? color : piece.type);
    }
    return census;
}

ShotKind BombOrRainbow() { return Rand(10) <= 5 ? ShotKind::Bomb : ShotKind::Rainbow; }

// The steel ball and the flying bomb are dealt only in the levels that introduce them; later they must be earned.
std::optional<ShotKind> DrawSpecialBall(const GameBoard& board) {
    // The chances are tried in turn, so a later one gets its draw only if the earlier ones gave
    // nothing. A bomb that is drawn with fewer than 8 pieces left does not end the search; the
    // next chances are still tried.
    const SpecialBallChances& chances = board.setup.chances;
    if (board.attempt.bossSeen) return std::nullopt;
    if (OneIn(chances.rainbow)) return ShotKind::Rainbow;
    if (OneIn(chances.bomb) && board.census.total >= 8) return ShotKind::Bomb;
    if (OneIn(chances.fireBall)) return ShotKind::FireBall;

    // A key in view rules out the steel ball and the flying bomb, along with what would replace
    // them. Rainbows, bombs and fire balls have had their chance by then.
    const bool keyInView = board.setup.mode == LevelMode::Key && board.toScreenY(0) > Board::GetTopInset() + 100;
    if (keyInView) return std::nullopt;
    if (OneIn(chances.steelBall) && board.descent.scroll > 56) {
        return IsCurrentLevel(GetPowerUpInfo(PowerUp::SteelBall).introducedBy) ? ShotKind::SteelBall : BombOrRainbow();
    }
    if (!OneIn(chances.flyingBomb)) return std::nullopt;
    if (IsCurrentLevel(GetPowerUpInfo(PowerUp::FlyingBomb).introducedBy)) return ShotKind::FlyingBomb;
    // Outside its own level a flying bomb turns into a fire ball late in the later worlds, and
    // into a bomb or rainbow elsewhere.
    return gPlayerProfile.LevelPack() >= kIceyHills && gPlayerProfile.Level() >= 32 ? ShotKind::FireBall
                                                                                    : BombOrRainbow();
}

ShotKind ScriptedBall(const GameBoard& board, const std::vector<ShotKind>& visible) {
    const ShotKind listed = board.setup.firstBalls[board.scoring.shotId];
    // A listed marble whose colour has gone from view is swapped for one that is there. Listed
    // balls that are not marbles stay, and so does the list when no colour is in view.
    const bool useless = IsMarble(listed) && !visible.empty() && std::ranges::count(visible, listed) == 0;
    return useless ? RandomOf(visible) : listed;
}

ShotKind DrawBall(const GameBoard& board, const std::vector<ShotKind>& visible) {
    // With no colour in view there are no special balls either. The level's colours are used, and
    // if it names none, the last dealt ball is repeated.
    if (visible.empty())
        return board.setup.colors.empty() ? board.launcher.lastDealt : ShotOfColor(RandomOf(board.setup.colors));
    if (const std::optional<ShotKind> special = DrawSpecialBall(board)) return *special;
    const ShotKind marble = RandomOf(visible);
    return OneIn(board.setup.chances.ghost) ? GhostOfColor(ColorOf(marble)) : marble;
}

}  // namespace

std::vector<ShotKind> VisibleColors(const GameBoard& board, bool bottomOnly) {
    std::vector<ShotKind> colors;
    for (int color = 0; color < kMarbleColors; ++color) {
        if (board.HasVisibleType2(MarbleOfColor(color), bottomOnly)) colors.push_back(ShotOfColor(color));
    }
    return colors;
}

void GameBoard::GetNextBall() {
    CheckBadFallers();
    census = CountForDealing(cells);
    const std::vector<ShotKind> visible = VisibleColors(*this, /*bottomOnly=*/false);
    // Only ever set here: more rows coming down later do not clear it.
    if (MaxGridY() < kLowRows) launcher.nearEmpty = true;

    launcher.loaded = launcher.next;
    launcher.loadProgress = 0;
    launcher.swappedIn = false;
    launcher.ballAlpha = 0;
    const bool scripted = scoring.shotId <= kLastScriptedShot;
    // Past the scripted balls this is kept while no colour is in view, since DrawBall may fall
    // back on it.
    if (scripted || !visible.empty()) launcher.lastDealt = launcher.loaded.kind;
    if (scripted) {
        // Returns early, so the steps below, such as resetting nextAppear, do not happen for
        // scripted balls.
        launcher.next = {ScriptedBall(*this, visible)};
        return;
    }

    // Pushing the last few marbles away would only drag the level out.
    if (visible.size() <= 2 && census.total <= 5) scoring.pushBack = false;
    if (!visible.empty()) effects.spinAngle = 0;
    launcher.next = {DrawBall(*this, visible)};
    launcher.nextAppear = 0;
    if (launcher.loaded.kind == ShotKind::SteelBall) AimAt(launcher.aim.x, launcher.aim.y);  // Its cone is narrower.
}

bool GameBoard::HasVisibleType2(CellType type, bool bottomOnly) const {
    constexpr int kHiddenByHud = 159;
    const int lowestRow = MaxGridY();
    // With bottomOnly the lowest six rows are searched: if the lowest is 20, rows 15 to 20.
    // Otherwise the search starts below the strip that the HUD covers.
    const int firstRow = bottomOnly ? lowestRow - (kLowRows - 1) : screenToGridY(GetTopInset() + kHiddenByHud);
    return std::ranges::any_of(Grid::Rows(firstRow, lowestRow), [&](GridPos pos) {
        // A coloured obstacle stands in for a marble of its colour, so that colour is still dealt
        // when no plain marble of it is left.
        return cells[pos].IsSettled(type) || (IsMarble(type) && ObstacleColor(cells[pos]) == type);
    });
}

CellType GameBoard::GetRandomBallType() const {
    std::vector<CellType> present;
    for (int color = 0; color < kMarbleColors; ++color) {
        if (census.Count(MarbleOfColor(color)) > 0) present.push_back(MarbleOfColor(color));
    }
    // Each colour present is equally likely, however many marbles it has. With none left the
    // answer is a rainbow.
    return present.empty() ? CellType::Rainbow : RandomOf(present);
}
