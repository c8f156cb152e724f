/*
 * Changes single cells on behalf of the actors: obstacles claim and release them, bosses place and
 * freeze balls, and holes and changers come and go. Most changes look the cell up first and do
 * nothing when it is outside the grid or in the wrong state. A cell and the actor that belongs to
 * it are updated together, since cells hold plain owner pointers and special marks that must not
 * outlast the actor.
 */
#include <algorithm>

#include "framework/util/random.h"
#include "game/actors/bad_faller.h"
#include "game/actors/changer.h"
#include "game/actors/obstacles/boss_yeti_ice_obstacle.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

void GameBoard::PossessBall(GridPos pos, CellType type, BigObstacle* owner, bool popFirst) {
    GridPiece* piece = cells.Find(pos);
    if (!piece) return;
    // The effect needs the old type, so it has to come before Settle overwrites it.
    if (popFirst && piece->IsOccupied()) AddPopEffect(GetDrawPos(pos), ShotOf(piece->type), /*sound=*/false);
    piece->Settle(type);
    piece->owner = owner;
}

// Call this before the obstacle is destroyed, or cells keep a dangling owner. With popCells the
// type stays and only the timer is zeroed; otherwise the cell is emptied at once.
void GameBoard::UnreferenceBigObstacle(const BigObstacle* obstacle, bool popCells) {
    if (!obstacle) return;
    for (GridPos pos : Grid::All()) {
        GridPiece& piece = cells[pos];
        if (piece.owner != obstacle) continue;
        piece.owner = nullptr;
        if (popCells) {
            piece.popTimer = 0;
        } else {
            piece.type = CellType::Empty;
        }
    }
}

// Copies the ball: the source keeps its type and timer, so a caller that wants it vacated must
// empty it. The owner is not carried over.
bool GameBoard::MoveBall(GridPos from, GridPos to) {
    if (cells.TypeAt(from) == CellType::Empty || !to.IsInside()) return false;
    GridPiece& source = cells[from];
    GridPiece& target = cells[to];
    target.type = source.type;
    target.popTimer = source.popTimer;
    // The distance from the target's centre back to where the ball was drawn, so that it starts
    // from its old place. With centres at x 100 and 140 and a draw offset of 5, that is -35.
    target.moveOffset = from.Center() + source.DrawOffset() - to.Center();
    target.moveProgress = 1;
    target.wobble.offset = source.wobble.offset = {};
    return true;
}

void GameBoard::SpawnRandomMarbleIfEmpty(GridPos pos) {
    if (!gridEmptyAt(pos) || setup.colors.empty()) return;
    GridPiece& piece = cells[pos];
    piece.Settle(MarbleOfColor(RandomOf(setup.colors)));
    piece.wobble.offset = {};
    piece.scale = 0;
    piece.pulseScale = 1;
    piece.pulseProgress = 1;
}

void GameBoard::AddRandomScaledBallAt(GridPos pos) { AddScaledObstacle(GetRandomBallType(), pos); }

// Rebuilds the piece, so every field not named here, such as owner, special and popTimer, falls
// back to its default.
void GameBoard::AddScaledObstacle(CellType type, GridPos pos) {
    GridPiece* piece = cells.Find(pos);
    if (!piece) return;
    *piece = {.type = type,
              .melts = piece->melts,
              .wobble = piece->wobble,
              .pulseScale = piece->pulseScale,
              .pulseProgress = piece->pulseProgress};
    piece->countdown = Rand(500.0f);
    // A random start between -1 and 0 keeps cells added together from sharing one starting scale.
    piece->scale = -Rand(1.0f);
    if (type == CellType::FireBubble) piece->ArmFireBubble();
}

bool GameBoard::PutBossBall(CellType type, GridPos pos) {
    if (!gridEmptyAt(pos) || !TeleportOK(pos)) return false;
    cells[pos].Settle(type);
    RecursiveUndirectionalBounce(pos, 256, 32);
    return true;
}

void GameBoard::UnfreezeBall(GridPos pos, CellType type) {
    if (GridPiece* piece = cells.Find(pos)) piece->Settle(type);
}

void GameBoard::TotallyRemoveMarble(GridPos pos) {
    GridPiece* piece = cells.Find(pos);
    if (!piece) return;
    piece->Settle(CellType::Empty);
    piece->melts = false;
    piece->special = CellType::Empty;
}

void GameBoard::PaintBall(GridPos pos, CellType type) {
    if (IsMarble(cells.TypeAt(pos))) cells[pos].Recolor(type);
}

// With fill, an empty cell first gets a random ball, and the type is then read again, as only
// marbles can be frozen. The obstacle learns through grows whether the ball is new.
void GameBoard::FreezeBall(GridPos pos, bool fill) {
    const bool grows = fill && gridEmptyAt(pos);
    if (grows) AddRandomScaledBallAt(pos);
    if (!IsMarble(gridTypeAt(pos))) return;
    actors.obstacles.push_front(std::make_unique<BossYetiIceObstacle>(*this, cells[pos].type, pos, grows));
    // The obstacle must be in the list before this line, as front() is how it is reached.
    actors.obstacles.front()->PossessBalls(false);
}

bool GameBoard::TransformToMeteorite(GridPos pos) {
    if (!IsMarble(cells.TypeAt(pos))) return false;
    cells[pos].type = CellType::FireBubble;
    cells[pos].popTimer = 0;
    actors.lavaBlobs.push_back(std::make_unique<BadFaller>(*this, pos.Center() + drawOffset(pos)));
    PlaySound(SOUND_METEORITE_LAUNCH);
    RecursiveUndirectionalBounce(pos, 256, 64);
    return true;
}

void GameBoard::AddMoleyHole(GridPos pos) {
    GridPiece* piece = cells.Find(pos);
    // A second call on the same cell stops here, which keeps it to one changer per hole.
    if (!piece || piece->special == CellType::MoleHole) return;
    piece->type = CellType::Empty;
    piece->special = CellType::MoleHole;
    actors.changers.push_back(std::make_unique<Changer>(*this, pos, CellType::MoleHole));
}

void GameBoard::RemoveMoleyHoles() {
    const auto isHole = [](const auto& changer) { return changer->Special() == CellType::MoleHole; };
    // Effects and cells come first, because erasing destroys the changers and with them the
    // positions needed here.
    for (const auto& changer : actors.changers) {
        if (!isHole(changer)) continue;
        changer->AddDeathEffect();
        cells[changer->Position()].special = CellType::Empty;
    }
    std::erase_if(actors.changers, isHole);
}

void GameBoard::RemoveChanger(GridPos pos) {
    std::erase_if(actors.changers, [pos](const auto& changer) { return changer->Position() == pos; });
    if (GridPiece* piece = cells.Find(pos)) piece->special = CellType::Empty;
}

// A running timer can only be shortened: with 30 ticks left, 50 leaves it at 30 and 10 cuts it to
// 10.
void GameBoard::SetPopTimer(GridPos pos, float ticks) {
    if (cells.TypeAt(pos) == CellType::Empty) return;
    GridPiece& piece = cells[pos];
    piece.popTimer = piece.IsPopping() ? std::min(piece.popTimer, ticks) : ticks;
}

void GameBoard::CacheBossBallDestinations(GridPos around) {
    constexpr int kReach = 4;
    constexpr int kDangerMargin = 64;
    std::vector<int>& destinations = actors.bossBallDestinations;
    destinations.clear();
    for (GridPos pos : Grid::Rows(around.row - kReach, around.row + kReach)) {
        // Leaves the whole search, not just this row, so it relies on the rows arriving from top
        // to bottom.
        if (toScreenY(pos.row) + kDangerMargin > GameOverY()) break;
        if (std::abs(pos.col - around.col) <= kReach && TeleportOK(pos)) destinations.push_back(pos.Index());
    }
    std::ranges::reverse(destinations);
}

// Draws on the list that CacheBossBallDestinations filled; without that call, or with no fitting
// cell, there is no destination. The cells are not checked again, so they may have been filled
// since.
std::optional<GridPos> GameBoard::GetBossBallDestination() {
    if (actors.bossBallDestinations.empty()) return std::nullopt;
    return GridPos::FromIndex(TakeRandom(actors.bossBallDestinations));
}

void GameBoard::RefreshLowestRow() { descent.lowestRowY = static_cast<float>(MaxGridY() * kRowPitch); }

// The pointer leads into the board's own shot, so writing through it steers the ball directly.
// Callers must handle null.
float* GameBoard::GetAffectableBallDXPtr() { return shot.IsPushable() ? &shot.velocity.x : nullptr; }

float* GameBoard::GetAffectableBallDYPtr() { return shot.IsPushable() ? &shot.velocity.y : nullptr; }

void GameBoard::PopFlyingBall() {
    if (!shot.IsFlying()) return;
    shot.kind = ShotKind::None;
    // A power-up's shot does not call up the next ball.
    if (!shot.fromPowerUp) GetNextBall();
}
