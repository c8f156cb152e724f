// A cell stays only while a chain of others ties it to the ceiling or to a floating boss.

#include <utility>

#include "game/actors/bosses/boss.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/leaving_cell.h"
#include "game/profile/progress_reports.h"

namespace {

// Depth-first flood. A cell is marked when holds accepts it, and only then does the flood go on to
// its neighbours, so a rejected cell breaks the chain.
template <typename Holds>
void MarkHeldFrom(Grid& cells, GridPos pos, Holds holds) {
    // The bounds test comes first because the next one indexes the grid. The exchange sets visited
    // even on a cell that is then rejected, so no cell is examined twice and the recursion ends.
    if (!pos.IsInside() || std::exchange(cells[pos].visited, true) || !holds(cells[pos])) return;
    cells[pos].marked = true;
    for (GridPos neighbor : pos.Neighbors()) MarkHeldFrom(cells, neighbor, holds);
}

// For the real drop: a cell whose pop timer is still running is occupied and goes on holding its
// neighbours until PopAt vacates it.
void markFallersRec(Grid& cells, GridPos pos) {
    MarkHeldFrom(cells, pos, [](const GridPiece& piece) { return piece.IsOccupied(); });
}

// Looks ahead: a cell that is about to pop holds nothing.
void countFallersRec(Grid& cells, GridPos pos) {
    MarkHeldFrom(cells, pos, [](const GridPiece& piece) { return piece.IsSettled(); });
}

// The floods share the visited flags, so a later start stops at once where an earlier one has
// been. The marks describe the grid as it stands during this call.
void MarkHeld(Grid& cells, void (*flood)(Grid&, GridPos)) {
    cells.ClearMarks();
    for (GridPos pos : Grid::Row(0)) flood(cells, pos);
    for (const Boss* boss : Boss::BossTraverser()) {
        if (boss->CanFloat()) flood(cells, {boss->hoverBaseX(), boss->hoverBaseY()});
    }
}

bool IsUnheld(const GridPiece& piece) { return piece.IsOccupied() && !piece.marked; }

// Takes the unheld cells off the grid. The lowest leave first, so that the field crumbles from the bottom up.
class Drop {
public:
    Drop(GameBoard& board, int shotId) : board_(board), shotId_(shotId) {}

    // FindCenter needs the unheld cells still in place, so it runs before DropRow vacates them.
    // Answers the number of cells removed, including those that leave no particle.
    int Run() {
        if (!FindCenter()) return 0;
        for (int row = kGridRows - 1; row >= 0; --row) DropRow(row);
        if (droppedFire_) Board::PlaySound(SOUND_BIG_FIRE_DESTROYED);
        return count_;
    }

private:
    static constexpr float kCellPause = 1.7f;
    static constexpr float kRowPause = 3.4f;

    // Leaves in scoring.fallers the mean screen position of the falling cells, where PopAt places
    // its praise. With nothing unheld it answers false before the division, and fallers keeps its
    // old value.
    bool FindCenter() {
        Point sum;
        int cells = 0;
        for (GridPos pos : Grid::All()) {
            if (!IsUnheld(board_.cells[pos])) continue;
            sum += pos.Center() + board_.cells[pos].wobble.offset;
            ++cells;
        }
        if (cells == 0) return false;
        const Point center = board_.descent.ToScreen(sum / static_cast<float>(cells));
        board_.scoring.fallers = {static_cast<int>(center.x), static_cast<int>(center.y)};
        return true;
    }

    void DropRow(int row) {
        bool anyParticle = false;
        for (GridPos pos : Grid::Row(row)) {
            GridPiece& piece = board_.cells[pos];
            if (!IsUnheld(piece)) continue;
            // A cell of type Obstacle without an owner yields no particle, yet it is still vacated
            // and counted.
            if (auto particle = piece.type == CellType::Obstacle ? DropObstacle(piece.owner) : DropCell(pos)) {
                Release(std::move(particle), piece.chain);
                anyParticle = true;
            }
            piece.Vacate();
            piece.turnTimer = 0;
            ++count_;
        }
        // A row without particles adds no pause. If the first row to drop has three, they wait 0,
        // 1.7 and 3.4, and the next row starts at 5.1 + 3.4 = 8.5.
        if (anyParticle) pause_ += kRowPause;
    }

    std::unique_ptr<BallFallParticle> DropCell(GridPos pos) {
        const GridPiece& piece = board_.cells[pos];
        if (piece.type == CellType::Key) board_.KeyModeLevelComplete(board_.CellCenter(pos) + piece.SlideOffset());
        if (piece.type == CellType::Key || IsLightningOrb(piece.type)) return nullptr;

        const LeavingLook look = LookOfLeavingCell(board_, pos);
        auto particle = std::make_unique<BallFallParticle>(board_, look.fieldTopLeft, look.image);
        particle->cel = look.cel;
        particle->SetBounceProps(piece.wobble);
        if (IsBubble(piece.type) && piece.type != CellType::EmptyBubble) particle->setSpecialType(piece.type);
        if (IsPowerUpOrb(piece.type)) particle->alpha = static_cast<float>(piece.alpha);

        if (piece.type == CellType::FireBubble && !piece.meteorLaunched) CountMission(MissionId::Firefighter);
        if (piece.type == CellType::Skull) CountMission(MissionId::Undertaker);
        if (piece.type == CellType::SmallKey) CountSmallKey(board_, piece);
        return particle;
    }

    // The particle is taken from the obstacle before the obstacle leaves the field. A boss
    // bypasses DestroyBigObstacle, so this path does not go through Defeat, and it is retired here
    // only if Dropped answers true.
    std::unique_ptr<BallFallParticle> DropObstacle(BigObstacle* obstacle) {
        if (!obstacle) return nullptr;
        std::unique_ptr<BallFallParticle> particle = obstacle->GetBallFallParticle();
        if (auto* boss = dynamic_cast<Boss*>(obstacle)) {
            board_.UnreferenceBigObstacle(boss, /*popCells=*/true);
            if (boss->Dropped()) board_.RetireBigObstacle(boss);
        } else {
            droppedFire_ |= obstacle->Kind() == ObstacleKind::Fire;
            board_.DestroyBigObstacle(obstacle);
        }
        return particle;
    }

    void Release(std::unique_ptr<BallFallParticle> particle, int chain) {
        particle->setSpeed(4.4f);
        particle->setScoreChain(chain);
        // A lightning orb pops last and for no shot; what it drops must not cost the shot its whole chain.
        if (chain != kNoChain && shotId_ != 0) board_.scoring.chains[chain].ballInfoId = shotId_;
        particle->drawWhilePaused = true;
        particle->setPause(pause_);
        particle->setSrcVector(0, -4);
        particle->setDstVector(0, 4);
        particle->setVectorSpd(0.025f);
        board_.fieldLayer.addParticleFirst(std::move(particle));
        pause_ += kCellPause;
    }

    GameBoard& board_;
    const int shotId_;
    int count_ = 0;
    float pause_ = 0;
    bool droppedFire_ = false;
};

}  // namespace

int GameBoard::makeFall(int ballInfoId) {
    MarkHeld(cells, markFallersRec);
    return Drop(*this, ballInfoId).Run();
}

// Predicts the fall without removing a cell. With openChain it also stores the chain in the cells,
// from which Drop later hands it to their particles; without, it merely counts.
int GameBoard::countFall(bool openChain, int ballInfoId) {
    MarkHeld(cells, countFallersRec);
    if (openChain) {
        scoring.OpenChain(Scoring::kFallChainStart, shot.multiplier);
        scoring.CurrentChain().ballInfoId = ballInfoId;
    }

    int count = 0;
    for (GridPos pos : Grid::All()) {
        GridPiece& piece = cells[pos];
        if (!piece.IsSettled() || piece.marked) continue;
        ++count;
        if (!openChain) continue;
        // Collectibles other than the hourglass fall without scoring, though they still add to the
        // count and to popSum.
        const bool scores = !IsCollectible(piece.type) || piece.type == CellType::Hourglass;
        piece.chain = scores ? scoring.chainIndex : kNoChain;
        scoring.popSum.Add(pos.CenterX(), pos.CenterY());
    }
    if (openChain && count > 0) IncScoreChain();
    return count;
}
