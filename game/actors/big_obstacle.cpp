/*
 * Handles an obstacle that covers one or more grid cells. CouldBePlaced tests and reserves the
 * cells of a shape; PossessBalls later claims them and fills cells_, on which the centre, the
 * drawing and the pop effects depend. Hits and pops can be delayed: HitLater and PopLater start
 * countdowns that UpdateF runs down.
 */
#include "game/actors/big_obstacle.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/playfield/game_board.h"

BigObstacle::BigObstacle(GameBoard& board, ObstacleKind kind, Shape shape, GridPos base)
    : board_(board), kind_(kind), shape_(shape), base_(base) {}

// The base is the first cell of the top row, and the others are reached by steps from it. For a
// Diamond, middle lies south-east of the base and bottom south-west of that, which is straight
// below the base.
std::vector<GridPos> BigObstacle::GeneratePossessionList(Shape shape, GridPos base) {
    const GridPos second = base.East();
    const GridPos left = base.SouthWest();
    const GridPos middle = base.SouthEast();
    const GridPos right = middle.East();
    const GridPos bottom = middle.SouthWest();
    switch (shape) {
        case Shape::Single: return {base};
        case Shape::Pair: return {base, second};
        case Shape::OneOverTwo: return {base, left, middle};
        case Shape::TwoOverOne: return {base, second, middle};
        case Shape::Diamond: return {base, left, middle, bottom};
        case Shape::Pyramid: return {base, left, middle, bottom.West(), bottom, bottom.East()};
        case Shape::Funnel: return {base, second, second.East(), middle, right, bottom.East()};
        case Shape::Hexagon: return {base, second, left, middle, right, bottom, bottom.East()};
        case Shape::HexagonCenter: return {middle};
    }
    return {};
}

// Despite its question form, a true result has reserved the cells. Every cell must be a marble, an
// empty bubble or empty, and at least one must not be empty.
bool BigObstacle::CouldBePlaced(GameBoard& board, GridPos base, Shape shape) {
    if (shape == Shape::HexagonCenter) return false;
    const std::vector<GridPos> cells = GeneratePossessionList(shape, base);
    bool coversMarble = false;
    for (GridPos pos : cells) {
        const CellType type = board.gridType(pos);
        const bool plain = IsMarble(type) || type == CellType::EmptyBubble;
        if (!plain && type != CellType::Empty) return false;
        coversMarble |= plain;
    }
    if (!coversMarble) return false;
    // Runs only after all cells have passed, so a refusal leaves the board unchanged.
    for (GridPos pos : cells) board.PossessBall(pos, CellType::Reserved, nullptr, false);
    return true;
}

void BigObstacle::PossessBalls(bool popFirst) {
    cells_ = Footprint();
    for (GridPos pos : cells_) board_.PossessBall(pos, CellType::Obstacle, this, popFirst);
}

Point BigObstacle::GetCenterScreen() const {
    // Before PossessBalls there are no cells to average, and the sum would be divided by zero.
    if (cells_.empty()) return board_.CellCenter(base_);
    Point sum;
    for (GridPos pos : cells_) sum += board_.toScreenF(pos);
    // The mean is of cell corners, hence the added half cell: corners at x 100 and 140 give 120
    // plus that half.
    return sum / static_cast<float>(cells_.size()) + kCellCenter;
}

Point BigObstacle::GetDrawOffset() const {
    if (cells_.empty()) return {};
    Point sum;
    for (GridPos pos : cells_) sum += board_.drawOffset(pos);
    return sum / static_cast<float>(cells_.size());
}

CellType BigObstacle::MarbleColor() const {
    return IsBigMarble(kind_) ? MarbleOfColor(ColorOf(kind_)) : CellType::Empty;
}

bool BigObstacle::UpdateF(float ticks) {
    if (hitCountdown_ > 0) {
        hitCountdown_ -= ticks;
        // HitLater has already marked the obstacle as hit, so without force this hit would be
        // refused. The pop countdown does not advance in this call.
        if (hitCountdown_ <= 0) return Hit(laterHit_, true, kNoCell);
    }
    // Negative means that no pop is due; a delay of 0 pops on the next update.
    if (popCountdown_ < 0) return false;
    popCountdown_ -= ticks;
    if (popCountdown_ > 0) return false;
    Pop();
    return true;
}

void BigObstacle::Pop() {
    // Without a chain there is neither a score nor a pop effect, but melting still happens.
    if (popChain_ != kNoChain) {
        board_.ApplyScoreChainScore(popChain_, GetCenterScreen());
        if (IsBigMarble(kind_) && !popMelts_) {
            const Point offset = GetDrawOffset();
            for (GridPos pos : cells_) {
                // Only the first cell plays the sound, so one pop is heard however many cells it
                // covers.
                board_.AddPopEffect(board_.toScreenF(pos) + offset, ShotOfColor(ColorOf(kind_)),
                                    /*sound=*/pos == cells_.front());
            }
        }
    }
    if (popMelts_) {
        if (auto melting = GetBallMeltParticle()) board_.fieldLayer.addParticleFirst(std::move(melting));
        popMelts_ = false;
    }
}

void BigObstacle::Draw(Graphics* g) {
    const Point offset = GetDrawOffset();
    for (GridPos pos : cells_) {
        const Point corner = board_.toScreenF(pos) + offset;
        g->FillRect(corner.x, corner.y, kColumnPitch, kRowPitch);
    }
}

// Lets one hit through and refuses later ones unless they are forced.
bool BigObstacle::AcceptHit(bool force) {
    if (wasHit_ && !force) return false;
    wasHit_ = true;
    return true;
}

// AcceptHit runs first, so a hit of another kind also marks the obstacle, though only a steel ball
// yields true.
bool BigObstacle::Hit(HitType hit, bool force, GridPos) { return AcceptHit(force) && hit == HitType::SteelBall; }

void BigObstacle::HitLater(HitType hit, float delay, bool force) {
    // The mark is set now rather than when the delay ends, so unforced hits in between are
    // refused. A forced one replaces the delay and the kind.
    if (!AcceptHit(force)) return;
    hitCountdown_ = delay;
    laterHit_ = hit;
}

void BigObstacle::PopLater(float delay, int chain, bool melt) {
    // The first request wins: while a pop is pending, later ones change neither its delay nor its
    // chain.
    if (popCountdown_ >= 0) return;
    popCountdown_ = delay;
    popChain_ = chain;
    popMelts_ = melt;
}

std::unique_ptr<BallFallParticle> BigObstacle::GetBallFallParticle() { return nullptr; }
// Pop accepts null here and then adds no melting particle.
std::unique_ptr<PCParticle> BigObstacle::GetBallMeltParticle() { return nullptr; }
std::unique_ptr<LevelFailedBallParticle> BigObstacle::GetLevelFailedBallParticle(Point) { return nullptr; }
