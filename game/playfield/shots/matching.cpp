/*
 * Finds the group that a landed marble completes and starts its pops. popEm looks up the marble's
 * type and tries one colour, or all of them for a rainbow. For each try, markEm wipes the old
 * marks and floods the grid anew, and a group of three or more is popped by walking over the
 * marked cells. The marks live in the grid itself, so they must be used before the next call to
 * markEm.
 */
#include <cmath>
#include <utility>

#include "game/actors/big_obstacle.h"
#include "game/playfield/game_board.h"
#include "game/profile/progress_reports.h"

namespace {

constexpr int kSmallestGroup = 3;

// The flood fill that marks a group of one colour. Rainbows join any group, and a big marble counts as one member.
class GroupFlood {
public:
    // Rows above firstRow_ are neither marked nor crossed.
    GroupFlood(GameBoard& board, CellType type) : cells_(board.cells), firstRow_(board.minPopY(true)), type_(type) {}

    int Count() const { return count_; }

    void markEmRec(GridPos pos) {
        if (!pos.IsInside() || pos.row < firstRow_) return;
        GridPiece& piece = cells_[pos];
        // Setting `visited` on the way in is what ends the recursion, as neighbours lead back to
        // each other. Pieces already popping are passed over, so they cannot join a second group.
        if (piece.IsPopping() || std::exchange(piece.visited, true) || !piece.IsOccupied()) return;

        if (piece.type == CellType::Obstacle) {
            if (piece.owner) EnterObstacle(*piece.owner);
        } else if (piece.type == type_ || piece.type == CellType::Rainbow) {
            Join(pos);
            ++count_;
        }
    }

private:
    void Join(GridPos pos) {
        cells_[pos].marked = true;
        for (GridPos neighbor : pos.Neighbors()) markEmRec(neighbor);
    }

    // All the cells that the obstacle owns are marked as visited first, so it is counted once,
    // whichever cell the flood came in by. One big marble and two small ones thus make a group of
    // three. An obstacle that does not match stops the flood.
    void EnterObstacle(const BigObstacle& obstacle) {
        for (GridPos pos : obstacle.GetGridTraverser()) {
            if (cells_[pos].owner == &obstacle) cells_[pos].visited = true;
        }
        if (!GameBoard::BigMatch(obstacle, type_)) return;
        for (GridPos pos : obstacle.GetGridTraverser()) Join(pos);
        ++count_;
    }

    Grid& cells_;
    int firstRow_;
    CellType type_;
    int count_ = 0;
};

// Pops ripple outward, so a big group reads as a wave.
float RippleDelay(GridPos landed, GridPos pos) {
    constexpr float kTicksPerPixel = 0.1f;
    return static_cast<float>(std::abs(landed.CenterY() - pos.CenterY()) + std::abs(landed.CenterX() - pos.CenterX())) *
           kTicksPerPixel;
}

void PopWithBounce(GridPiece& piece, float delay, int chain) {
    piece.StartPop(delay, chain);
    piece.pendingBounce = 1;
}

void PopMarkedGroup(GameBoard& board, GridPos landed, float delay) {
    for (GridPos pos : Grid::All()) {
        GridPiece& piece = board.cells[pos];
        if (!piece.marked) continue;
        // The cells of a big marble share one centre, so they agree on the delay.
        const GridPos center = piece.owner ? piece.owner->Base().SouthEast() : pos;
        board.scoring.popSum.Add(center.CenterX(), pos.CenterY());
        const float ticks = RippleDelay(landed, center) + delay;
        if (piece.owner) {
            board.PopBigMarble(*piece.owner, ticks, /*bounce=*/1, /*melt=*/false);
        } else {
            PopWithBounce(piece, ticks, board.scoring.chainIndex);
        }
    }
}

int PopGroup(GameBoard& board, GridPos landed, CellType type, float delay) {
    const int count = board.markEm(landed, type);
    // Too small a group answers 0, not its size, so callers can add up the results as they are.
    if (count < kSmallestGroup) return 0;
    PopMarkedGroup(board, landed, delay);
    return count;
}

// A rainbow tries every colour in turn, and counts in each group that it completes.
int PopRainbowGroups(GameBoard& board, GridPos landed, float delay) {
    int total = 0;
    int groups = 0;
    for (int color = 0; color < kMarbleColors; ++color) {
        // A group that has just popped took the rainbow with it, and the flood passes over popping
        // pieces. Resetting the timer lets the next colour start from this cell. Two reds and two
        // blues around one rainbow give 3 + 3 = 6, with the rainbow counted twice.
        board.cells[landed].popTimer = -1;
        const int count = PopGroup(board, landed, MarbleOfColor(color), delay);
        total += count;
        groups += count > 0;
    }
    // The last reset may have stopped the rainbow's pop, so it is started again here.
    if (groups > 0) PopWithBounce(board.cells[landed], delay, board.scoring.chainIndex);
    if (groups > 1) {
        CountMission(MissionId::Chameleon);
        CountAchievement(AchievementId::RainbowMaster);
    }
    return total;
}

}  // namespace

bool GameBoard::BigMatch(const BigObstacle& obstacle, CellType marble) {
    return IsMarble(marble) && obstacle.Kind() == BigMarbleOf(marble);
}

int GameBoard::markEm(GridPos pos, CellType type) {
    cells.ClearMarks();
    GroupFlood flood(*this, type);
    flood.markEmRec(pos);
    return flood.Count();
}

int GameBoard::popEm(GridPos pos, float delay) {
    const CellType type = cells.TypeAt(pos);
    if (IsOneOf(type, CellType::Empty, CellType::Unmatchable)) return 0;
    const int count =
        type == CellType::Rainbow ? PopRainbowGroups(*this, pos, delay) : PopGroup(*this, pos, type, delay);
    // The pops above were started with the chainIndex that stood before this call.
    if (count > 0) scoring.OpenChain(Scoring::kPopChainStart, shot.multiplier);
    return count;
}
