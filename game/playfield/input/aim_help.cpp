// The aim help lets a shot squeeze through a gap that it would otherwise graze, and finds the fire ball's way.

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/playfield/shots/flight.h"

namespace {

// Refuses targets within the side margins and shots that are too flat, whose start and end differ
// by less than 72 in y.
bool CanBeHelped(Point from, Point to) {
    constexpr float kShortestRise = 72;
    return to.x >= kFieldMargin && to.x < Board::mWidth - kFieldMargin && std::abs(from.y - to.y) >= kShortestRise;
}

// The corridor is much narrower than a ball: that is the help.
bool CorridorIsFree(const GameBoard& board, Point point) {
    constexpr float kHalfWidth = 10;
    // Both probes share this y, so the corridor is measured level whatever the direction of the
    // shot.
    const auto y = static_cast<int>(point.y);
    return !board.ObstacleAt(static_cast<int>(point.x - kHalfWidth), y) &&
           !board.ObstacleAt(static_cast<int>(point.x + kHalfWidth), y);
}

// A depth-first search that enters a cell again only by a shorter way, so the last path found is the shortest.
class FirePathSearch {
public:
    FirePathSearch(const Grid& cells, GridPos target, int lowestRow, std::vector<GridPos>& backwards)
        : cells_(cells), target_(target), lowestRow_(lowestRow), backwards_(backwards) {
        depths_.fill(INT_MAX);
    }

    bool GetBallPathRec(GridPos pos, int depth) {
        // Equal depth is rejected too, so of two ways of the same length the first one found
        // stays.
        if (!pos.IsInside() || pos.row > lowestRow_ || depths_[pos.Index()] <= depth) return false;
        depths_[pos.Index()] = depth;

        const CellType type = cells_[pos].type;
        // Tested before the blocking types, so the target itself may be solid. Such a target is
        // left out, and the path ends at the cell before it.
        if (pos == target_) {
            backwards_.clear();
            if (IsOneOf(type, CellType::Empty, CellType::EmptyBubble, CellType::SmallKey, CellType::Key))
                backwards_.push_back(pos);
            return true;
        }
        if (type != CellType::Empty && (!IsCollectible(type) || type == CellType::Hourglass)) return false;

        bool found = false;
        // The |= does not stop at the first success: all six ways are tried, as a later one may be
        // shorter.
        for (GridPos next : TowardTargetFirst(pos)) found |= GetBallPathRec(next, depth + 1);
        // Added only after the loop, because a shorter way clears the list. The cells are
        // therefore stored from the target back to the start.
        if (found) backwards_.push_back(pos);
        return found;
    }

private:
    // Good guesses first give a short path early, and its depths then cut off longer ones. For a
    // target below and to the right the order is SouthEast, SouthWest, East, West, NorthEast,
    // NorthWest.
    std::array<GridPos, 6> TowardTargetFirst(GridPos pos) const {
        std::array order{pos.NorthWest(), pos.NorthEast(), pos.West(), pos.East(), pos.SouthWest(), pos.SouthEast()};
        if (target_.row >= pos.row) std::swap_ranges(order.begin(), order.begin() + 2, order.begin() + 4);
        if (target_.col >= pos.col) {
            for (std::size_t i = 0; i < order.size(); i += 2) std::swap(order[i], order[i + 1]);
        }
        return order;
    }

    const Grid& cells_;
    const GridPos target_;
    const int lowestRow_;
    std::vector<GridPos>& backwards_;
    std::array<int, kGridColumns * kGridRows> depths_;
};

}  // namespace

// Searches from the cell at the muzzle and never below its row. The path is in order from start to
// target, start included, and needs at least three cells to count. It may hold cells even when the
// answer is false.
bool GameBoard::GetBallPath(std::vector<PathPos>& path, GridPos target) const {
    const GridPos start = toGrid(layout.LauncherCenter() + Point{kMuzzleX, 0});
    path.clear();
    const bool found = FirePathSearch(cells, target, start.row, path).GetBallPathRec(start, 0);
    std::ranges::reverse(path);
    return found && path.size() > 2;
}

// Unlike AimHelp, demands a free corridor over the whole way and changes the shot only on success.
// It probes every 4 pixels: a length of 10 is tested at 0, 4 and 8.
bool GameBoard::StraightWay(Point from, Point to) {
    constexpr int kStride = 4;
    if (!CanBeHelped(from, to)) return false;
    const Point direction = (to - from).Normalized();
    const float length = (to - from).Length();
    for (int gone = 0; gone < length; gone += kStride) {
        if (!CorridorIsFree(*this, from + direction * gone)) return false;
    }
    shot.clearPath.y = to.y;
    return true;
}

bool GameBoard::BeKind(Point from, Point to) {
    const ClearPath help = AimHelp(from, to);
    if (help.active) shot.clearPath.y = help.y;
    return help.active;
}

// Finds how far the corridor stays free without touching the shot; BeKind stores the result. The
// start is probed first, so even a walk of no steps ends on a free point.
ClearPath GameBoard::AimHelp(Point from, Point to, int stride) const {
    constexpr float kOvershoot = 21.25f;
    if (!CanBeHelped(from, to) || !CorridorIsFree(*this, from)) return {};

    // Aimed at open air, the help lasts as far as the way is free.
    const float reach =
        NotCloseToAnything(ScreenToGrid(to)) ? kGridRows * kRowPitch : (to - from).Length() + kOvershoot;
    const Point direction = (to - from).Normalized();
    int gone = 0;
    while (gone + stride < reach && CorridorIsFree(*this, from + direction * (gone + stride))) gone += stride;

    const int lastFreeRow = static_cast<int>(from.y + direction.y * gone) / kRowPitch;
    // The height depends on the last free row, not on the exact point within it. The lower bound
    // moves with the scroll and keeps the result from rising too far.
    return {true, static_cast<float>(std::max(lastFreeRow * kRowPitch + 34, 2 * kCellCenterY - descent.WholeScroll()))};
}

// Looks only beside and above the cell, not below it. Hourglasses and keys count as something to
// hit, although other bubbles do not.
bool GameBoard::NotCloseToAnything(GridPos pos) const {
    const auto harmless = [this](GridPos neighbor) {
        const CellType type = gridTypeAt(neighbor);
        return type == CellType::Empty || (IsBubble(type) && !IsOneOf(type, CellType::Hourglass, CellType::Key));
    };
    return pos.IsInside() &&
           std::ranges::all_of(std::array{pos.West(), pos.East(), pos.Above(), pos.AboveAslant()}, harmless);
}

// Picks the lowest filled cell in columns 2 to 7. On a tie the leftmost stays, as only a greater
// row replaces it.
Point GameBoard::GetADamnSpot() const {
    GridPos lowest;
    for (int col = 2; col <= 7; ++col) {
        const int row = HighestGridYForColumn(col, 1);
        if (row > lowest.row) lowest = {col, row};
    }
    return toScreen(lowest);
}
