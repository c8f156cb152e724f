/*
 * Moves the boss from cell to cell in hops, with hop_ deciding whether a frame goes to Rest or to
 * Fly. Rest waits for the countdown or for lost support, then Jump picks a target, gives up the
 * held cells and moves base_ there at once. Fly advances the hop, swallows the marble at the
 * target on the way down, and ends in Land, which either takes the cell or hops on. Swallowed
 * marbles travel in marbles_, apart from the hop.
 */
#include "game/actors/bosses/mini/boss_jumpy.h"

#include <algorithm>

#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kHopsBelowY = 50;
constexpr float kHopSpeed = 6;
constexpr float kSwallowAt = 0.75f;  // Of a hop.
constexpr int kRowsBehindHud = 2;

std::vector<GridPos> FreeCells(const GameBoard& board, int firstRow, int lastRow) {
    std::vector<GridPos> found;
    for (GridPos pos : Grid::Rows(firstRow, lastRow)) {
        if (board.TeleportOK(pos)) found.push_back(pos);
    }
    return found;
}

std::vector<GridPos> Marbles(const GameBoard& board, int firstRow, int lastRow, bool lowestOfEachColumn) {
    std::vector<GridPos> found;
    for (GridPos pos : Grid::Rows(firstRow, lastRow)) {
        if (!IsMarble(board.gridType(pos))) continue;
        // Relies on upper rows coming first: a marble in row 5 drops the one kept from row 2 of
        // the same column, so the last one kept is the lowest.
        if (lowestOfEachColumn) std::erase_if(found, [pos](GridPos higher) { return higher.col == pos.col; });
        found.push_back(pos);
    }
    if (lowestOfEachColumn) std::ranges::sort(found, {}, &GridPos::col);
    return found;
}

}  // namespace

// What it has spat out still lands, even in the frame in which it goes.
void BossJumpy::Act(float ticks, bool leaving) {
    marbles_.Update(ticks);
    if (leaving) return;
    hop_ ? Fly() : Rest(ticks);
}

void BossJumpy::Rest(float ticks) {
    if (!IsPlaying() || ScreenY() < kHopsBelowY) return;
    hopCountdown_ -= ticks;
    // Losing its support starts a hop at once, however much of the countdown is left.
    if (hopCountdown_ >= 0 && PositionIsOK(base_)) return;
    JumpInTurn();
    Board::PlaySound(SOUND_BOSS_JUMPY_BOUNCE);
}

bool BossJumpy::PositionIsOK(GridPos pos) const {
    return pos.row == 0 || std::ranges::any_of(pos.Neighbors(), [this](GridPos other) { return board_.grid(other); });
}

bool BossJumpy::Dropped() {
    JumpInTurn();
    Board::PlaySound(SOUND_BOSS_JUMPY_BOUNCE);
    return false;
}

bool BossJumpy::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    if (TakeDamage(DamageOf(hit))) return true;
    if (hop_) return false;
    // Restarts the cycle at 1, so the next hop in turn counts 2 and the one after it wraps to 0,
    // the low one.
    hopCount_ = 1;
    Jump(/*lowest=*/false);
    Board::PlaySound(SOUND_BOSS_JUMPY_HIT);
    return false;
}

// Every third hop brings it down within the player's reach.
void BossJumpy::JumpInTurn() {
    hopCount_ = (hopCount_ + 1) % 3;
    Jump(/*lowest=*/hopCount_ == 0);
}

std::vector<GridPos> BossJumpy::FindTargets(bool lowest) {
    const int firstRow = std::max(board_.minPopY(false) + kRowsBehindHud, 0);
    if (seeksFreeCell_) return FreeCells(board_, firstRow, board_.MaxGridY());

    const int lastRow = std::min(board_.MaxGridY(), board_.GameOverGridY() - 1);
    std::vector<GridPos> marbles = Marbles(board_, firstRow, lastRow, lowest);
    // Jump clears this flag as soon as it has a target, so it stays set only when there is no free
    // cell either. The next search then skips the marbles.
    seeksFreeCell_ = marbles.empty();
    return seeksFreeCell_ ? FreeCells(board_, firstRow, lastRow) : marbles;
}

void BossJumpy::Jump(bool lowest) {
    if (std::vector<GridPos> targets = FindTargets(lowest); !targets.empty()) {
        board_.UnreferenceBigObstacle(this, /*popCells=*/true);
        cells_.clear();
        seeksFreeCell_ = false;
        std::ranges::reverse(targets);
        const GridPos target = RandomOf(targets);
        // The start must be read before base_ changes to the target, as takeOff must be.
        const Point start = board_.GetDrawPos(base_);
        hop_ = Hop{.takeOff = base_, .start = start, .step = FlightStep(start, board_.GetDrawPos(target), kHopSpeed)};
        base_ = target;
    }
    hopCountdown_ = 250 + Rand(250.0f);
}

void BossJumpy::Fly() {
    const float before = hop_->progress;
    hop_->progress = std::min(before + hop_->step, 1.0f);
    // Tests for crossing the mark, so it swallows once a hop, even with large steps: at 0.5 an
    // update, progress goes from 0.5 to 1 and it swallows and lands in the same update.
    if (before < kSwallowAt && hop_->progress >= kSwallowAt) Swallow();
    if (hop_->progress >= 1) Land();
}

void BossJumpy::Swallow() {
    const CellType marble = board_.gridType(base_);
    if (!IsMarble(marble)) return;
    // With the take-off cell unusable, the marble stays where it is. Land then finds the cell
    // taken and hops on, this time to a free cell.
    if (!board_.TeleportOK(hop_->takeOff)) {
        seeksFreeCell_ = true;
        return;
    }
    marbles_.Add({.type = marble, .from = board_.GetDrawPos(base_), .to = hop_->takeOff, .speed = 8});
    board_.TotallyRemoveMarble(base_);
}

void BossJumpy::Land() {
    // Hops on from here if the cell cannot be used. If that finds no target, the finished hop
    // stays in place and Fly calls Land again in the next update.
    if (board_.gridType(base_) != CellType::Empty || !board_.TeleportOK(base_)) return JumpInTurn();
    hop_.reset();
    PossessBalls(false);
}

Figure BossJumpy::Look() const {
    const Point cell = board_.GetDrawPos(base_);
    const Point corner = hop_ ? Blend(hop_->start, cell, hop_->progress) : cell;
    const Sprite body = Sprite::AtTopLeft(&IMAGE__BOSS_JUMPY, corner + Point{-14, -6});
    const float scale = hop_ ? ArcScale(hop_->progress) : 1;
    return {.center = hop_ ? body.at : cell + kCellCenter,
            .scale = {scale, scale},
            .bar = {body.at.x, corner.y + 72},
            .barTint = HurtColor(),
            .sprites = {body}};
}
