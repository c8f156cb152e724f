/*
 * Fires lightning orbs. The search around a cell hands each orb it finds to lightningFrom, which
 * needs the MarbleLaser on that cell, since the aim and the number of beams come from it. For each
 * beam a Bolt marches through the field and gives what it strikes a pop timer, then a Lightning of
 * the resulting length is added as its picture. Lasers are looked up by cell, so they have to be
 * moved along with their orbs.
 */
#include <algorithm>
#include <cmath>

#include "game/actors/big_obstacle.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/lightning.h"
#include "game/playfield/rules/marble_laser.h"

namespace {

// One bolt's way through the field: what it crosses melts in a wave.
class Bolt {
public:
    Bolt(GameBoard& board, GridPos orb, int shotId) : board_(board), orb_(orb), shotId_(shotId) {}

    // Answers how far it got before something stopped it.
    float March(Point direction) {
        constexpr float kStride = 30;
        const Point start = board_.CellCenter(orb_);
        // Starts on the orb's own cell. Several points can fall in one cell; once struck it is no
        // longer settled and is passed over, so it does not count twice.
        for (Point point = start; IsInField(point); point += direction * kStride) {
            const GridPos pos = board_.ScreenToGrid(point);
            if (!board_.cells[pos].IsSettled()) continue;
            // With a unit direction the points are 30 apart, so a bolt stopped at the fifth
            // answers 4 * 30 = 120.
            if (!Strike(pos)) return (point - start).Length();
            const Point field = board_.descent.ToField(point);
            board_.scoring.popSum.Add(static_cast<int>(field.x), static_cast<int>(field.y));
            ++struck_;
        }
        return Lightning::kUnstopped;
    }

    int Struck() const { return struck_; }

private:
    static bool IsInField(Point point) {
        return point.x >= kFieldMargin && point.x <= Board::mWidth - kFieldMargin && point.y >= 32;
    }

    // False when the cell stops the bolt.
    bool Strike(GridPos pos) {
        constexpr float kTicksPerCell = 10;
        const float delay = kTicksPerCell * struck_;
        GridPiece& piece = board_.cells[pos];
        if (BigObstacle* obstacle = piece.owner) {
            if (!obstacle->Hit(HitType::Lightning, /*force=*/false, kNoCell)) return false;
            // The obstacle gives up its cells now but is not destroyed here; it melts later, at
            // its turn in the wave.
            board_.UnreferenceBigObstacle(obstacle, /*popCells=*/true);
            obstacle->PopLater(delay, board_.scoring.chainIndex, /*melt=*/true);
            return true;
        }
        if (IsUnbreakable(piece.type)) return false;

        // The firing orb can be struck by its own bolt but must not be armed, or it would fire
        // again when it pops.
        if (IsLightningOrb(piece.type) && pos != orb_) piece.savedType = GridPiece::kArmed;
        piece.StartPop(delay, board_.scoring.chainIndex);
        piece.melts = true;
        piece.pendingBounce = 4;
        board_.scoring.CurrentChain().ballInfoId = shotId_;
        return true;
    }

    GameBoard& board_;
    const GridPos orb_;
    const int shotId_;
    int struck_ = 0;
};

}  // namespace

int GameBoard::lightning(GridPos pos, int ballInfoId) {
    int count = 0;
    for (GridPos neighbor : pos.Neighbors()) {
        if (IsLightningOrb(gridTypeAt(neighbor))) count += lightningFrom(neighbor, ballInfoId);
    }
    if (count > 0) SetBallInfoLightningFlag(ballInfoId, true);
    return count;
}

int GameBoard::lightningFrom(GridPos pos, int ballInfoId) {
    const MarbleLaser* laser = MarbleLaserAt(pos);
    if (!laser) return 0;
    BGAdditiveFlash(0.5f, 0.015f);
    ResetBigObstaclesHitTests();

    int count = 0;
    for (int beam = 0; beam < laser->Beams(); ++beam) {
        // Maps the sweep onto the upper half circle: a sine of -1 gives 0 (right), 0 gives -pi/2
        // (up) and 1 gives -pi (left).
        const float radians = -(std::sin(laser->AimAngle(beam)) + 1) * kPi / 2;
        Bolt bolt(*this, pos, ballInfoId);
        const float length = bolt.March(Heading(radians));
        count += bolt.Struck();
        actors.lightnings.push_back(
            std::make_unique<Lightning>(*this, pos.Center(), radians, length, /*colorMine=*/false));
    }
    constexpr float kAfterglowTicks = 50;
    // Comes after the beams because it replaces the timer and chain that Strike may have given the
    // orb, which now pops last and without a score.
    cells[pos].StartPop(kAfterglowTicks, kNoChain);
    Shake();
    PlaySound(SOUND_LIGHTNING_ORB);
    return count;
}

MarbleLaser* GameBoard::MarbleLaserAt(GridPos pos) const {
    const auto found = std::ranges::find(actors.lasers, pos, &MarbleLaser::Position);
    return found == actors.lasers.end() ? nullptr : found->get();
}

void GameBoard::MoveMarbleLaser(GridPos from, GridPos to) {
    if (MarbleLaser* laser = MarbleLaserAt(from)) laser->MoveTo(to);
}
