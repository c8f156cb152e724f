/*
 * Predicts where a shot goes by moving a copy of the ball in small steps over a `FieldView`. Each
 * step handles walls first and then, by the kind of ball, what lies in or around its cell; actors
 * are looked at once a frame. The resulting `Flight` holds the landing cell, if there is one, and
 * what happened on the way. For shots that are sent to a cell, a separate search lists the cells
 * that can be chosen.
 */
#include "tools/autoplay/player/flight_forecast.h"

#include <algorithm>

#include "game/actors/bad_faller.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/teleporter.h"
#include "game/playfield/shots/flight.h"

namespace autoplay {
namespace {

constexpr float kSubStep = 100.0f / 60;  // Pixels, as it is the ticks of a frame.
constexpr int kOpenAirStride = 6;        // Sub-steps taken at once where there is nothing to meet.
constexpr int kLongestFlight = 2000;     // Sub-steps.
constexpr int kHudBottom = 70;           // Balls that plough or drift vanish above this.

// Flies a copy of a shot over a field that stands still: the real ball keeps pace with the descent.
class Tracer {
public:
    // The direction is scaled to length 1, so that a step's length depends on `kSubStep` alone.
    // The cell comes last, as it is worked out from the position.
    Tracer(const FieldView& view, const Weaknesses& weaknesses, ShotKind kind, Point aim)
        : view_(view), board_(view.board), weaknesses_(weaknesses) {
        constexpr int kHelpStride = 5;
        const Point from = board_.LoadedBallCenter();
        ball_.kind = kind;
        ball_.position = from + Point{kMuzzleX, 0};
        ball_.velocity = (aim - from).Normalized();
        ball_.clearPath = board_.AimHelp(from, aim, kHelpStride);
        ball_.cell = CollisionCell(board_, ball_.position);
    }

    // Good for one call, since the result is moved out. The limit of 2000 sub-steps, about 3333
    // pixels, ends a flight that would go on bouncing; it then has no landing.
    Flight Run() {
        for (int frame = 0; steps_ < kLongestFlight && Step();) {
            if (steps_ / Shot::kSubSteps <= frame) continue;
            if (MeetsActor(++frame)) break;
        }
        flight_.kind = ball_.kind;
        return std::move(flight_);
    }

private:
    // These answer false when the flight is over.
    bool Step() {
        // The margin fits the long stride: 6 sub-steps of 100/60 pixels are 10 pixels. A ball
        // farther from the wall than that can't cross it in one stride, so walls need testing only
        // when near. Raise `kOpenAirStride` and this margin has to grow too.
        const bool nearWall = ball_.position.x < kLeftWall + 10 || ball_.position.x > kRightWall - 10;
        const int stride = !nearWall && view_.IsOpenAir(ball_.cell) ? kOpenAirStride : 1;
        steps_ += stride;
        ball_.position += ball_.velocity * (kSubStep * static_cast<float>(stride));
        if (const int side = nearWall ? ReflectAtWalls(ball_.position, ball_.velocity) : 0) {
            ball_.position.x = WallX(side);
            ball_.clearPath.active = false;
            flight_.banked = true;
        }
        // The old cell is kept to tell whether the ball has just entered a new one. Ghosts and
        // specials act on entry alone, or a multiplier would count again at every sub-step within
        // its cell.
        const GridPos previous = std::exchange(ball_.cell, CollisionCell(board_, ball_.position));
        if (ball_.position.y < 0) return false;
        if (!ball_.cell.IsInside() || view_.IsOpenAir(ball_.cell)) return true;

        if (IsGhost(ball_.kind)) return ball_.cell == previous || Drift();
        if (IsOneOf(ball_.kind, ShotKind::SteelBall, ShotKind::ExplodingBall)) return Plough();
        // A ball that a special has just turned into an exploding ball still rolls in this step,
        // and ploughs from the next one on.
        return (ball_.cell == previous || PassSpecial()) && Roll();
    }

    bool Roll() {
        // Tells `FindContact` which cells stop the ball. Collectibles may be burst and passed
        // instead, so asking has side effects: it fills `flight_.burst` and can set `burnt_`.
        const auto stops = [this](GridPos pos) {
            const CellType type = view_.TypeAt(pos);
            if (type == CellType::Empty) return pos.row < 0 && board_.grid(pos);
            if (!IsCollectible(type) || board_.gridBallTest2(pos)) return true;
            Burst(pos);
            burnt_ |= type == CellType::FireBubble;
            return false;
        };
        const Contact contact = FindContact(board_, ball_, /*testSide=*/true, stops);
        // Before the contact is looked at, because a ball burnt by a fire bubble ends without a
        // landing, even if something else would have stopped it.
        if (burnt_) return false;
        if (contact == Contact::Bank) ball_.velocity.x = -ball_.velocity.x;
        if (contact != Contact::Land) return true;

        // The view still shows what the ball has burst, hence `HasBurst`: such a cell counts as
        // free. If another piece holds the cell, the board picks the landing.
        const bool taken = view_.TypeAt(ball_.cell) != CellType::Empty && !HasBurst(ball_.cell);
        flight_.landing = taken ? board_.MakeSafePos(ball_.cell, ball_.position) : ball_.cell;
        return false;
    }

    // Multipliers build on each other: Times2 and then Times3 give 6. False, for a mole hole, ends
    // the flight with no landing.
    bool PassSpecial() {
        const CellType special = board_.cells[ball_.cell].special;
        if (special == CellType::Times2) flight_.multiplier *= 2;
        if (special == CellType::Times3) flight_.multiplier *= 3;
        // A bomb stays a bomb, whatever colorizer it crosses.
        if (ball_.kind != ShotKind::Bomb) {
            if (IsColorizer(special)) ball_.kind = ShotOfColor(ColorOf(special));
            if (special == CellType::FireInTheHole) ball_.kind = ShotKind::ExplodingBall;
        }
        return special != CellType::MoleHole;
    }

    bool Drift() {
        if (ball_.position.y < kHudBottom) return false;
        CellSet group;
        // The ghost itself counts as one, so two matching marbles are enough to stop it here.
        if (view_.FloodGroup(ball_.cell, MarbleOfColor(ColorOf(ball_.kind)), group) < 3) return true;
        flight_.landing = ball_.cell;
        return false;
    }

    // Breaks what it touches above and to the side, and lands where something holds it. Under the
    // HUD or at a bumper it is gone without a landing.
    bool Plough() {
        constexpr int kExplodingBallPops = 6;
        if (ball_.position.y < kHudBottom || weaknesses_.bumpers.Has(ball_.cell)) return false;
        bool stopped = ball_.cell.row == 0;
        const GridPos side = SideAhead(ball_.cell, ball_.velocity).value_or(kNoCell);
        for (GridPos pos : {ball_.cell.Above(), ball_.cell.AboveAslant(), side}) {
            const CellType type = view_.TypeAt(pos);
            if (type == CellType::Empty || board_.distance(ball_.position, pos) >= kTouchDistance) continue;
            const BigObstacle* owner = view_.OwnerAt(pos);
            const bool breaks =
                owner ? !IsBoss(owner->Kind()) && IsHurtBy(*owner, ShotKind::SteelBall) : !IsUnbreakable(type);
            // No early exit when something stops the ball: the remaining cells are still tried, so
            // it can break one piece while another halts it.
            breaks ? Burst(pos) : void(stopped = true);
        }
        // Everything burst so far counts, including bubbles popped before the ball became an
        // exploding one.
        stopped |= ball_.kind == ShotKind::ExplodingBall && std::ssize(flight_.burst) >= kExplodingBallPops;
        if (stopped) flight_.landing = ball_.cell;
        return !stopped;
    }

    // Actors look at the ball once a frame.
    bool MeetsActor(int frame) {
        constexpr float kSureLavaReach = 34;
        constexpr float kSureEyeReach = 48;
        constexpr float kPortalReach = 64;
        const auto within = [this](Point point, float reach) {
            return (point - ball_.position).LengthSquared() < reach * reach;
        };
        for (const auto& blob : board_.actors.lavaBlobs) {
            // Lava moves while the ball flies, so each blob is put where its velocity takes it by
            // this frame.
            flight_.stopsLava |= within(blob->ScreenCenter() + blob->Velocity() * frame, kSureLavaReach);
        }
        for (Point eye : weaknesses_.eyes) flight_.hitsEye |= within(eye, kSureEyeReach);
        // The order matters. An eye ends the flight of any ball, but a steel ball flies on through
        // lava and portals, though `stopsLava` stays noted.
        if (flight_.hitsEye) return true;
        if (ball_.kind == ShotKind::SteelBall) return false;
        return flight_.stopsLava || std::ranges::any_of(board_.actors.teleporters, [&](const Teleporter& portal) {
                   return portal.IsActive() && within(board_.CellCenter(portal.Position()), kPortalReach);
               });
    }

    bool HasBurst(GridPos pos) const { return std::ranges::count(flight_.burst, pos) > 0; }

    void Burst(GridPos pos) {
        if (!HasBurst(pos)) flight_.burst.push_back(pos);
    }

    const FieldView& view_;
    const GameBoard& board_;
    const Weaknesses& weaknesses_;
    Shot ball_;
    Flight flight_;
    int steps_ = 0;
    bool burnt_ = false;
};

// Floods upward from the row below the lowest one, through empty cells and bubbles other than the
// hourglass. Pockets closed off by other pieces are left out.
CellSet ReachableAir(const FieldView& view) {
    CellSet air;
    for (GridPos pos : Grid::Row(view.lowestRow + 1)) air.Add(pos);
    for (int next = 0; next < air.Size(); ++next) {
        for (GridPos pos : air[next].Neighbors()) {
            const CellType type = view.TypeAt(pos);
            const bool passable = type == CellType::Empty || (IsBubble(type) && type != CellType::Hourglass);
            if (pos.IsInside() && pos.row >= view.topRow && pos.row <= view.lowestRow && passable) air.Add(pos);
        }
    }
    return air;
}

}  // namespace

Flight ForecastFlight(const FieldView& view, const Weaknesses& weaknesses, ShotKind kind, Point aim) {
    return Tracer(view, weaknesses, kind, aim).Run();
}

std::vector<GridPos> GuidedTargets(const FieldView& view, ShotKind kind) {
    constexpr int kTopBarHeight = 130;
    const GameBoard& board = view.board;
    const CellSet air = ReachableAir(view);
    std::vector<GridPos> targets;
    // One row further than the field, so that the cells hanging under its last row are offered
    // too.
    for (GridPos pos : Grid::Rows(view.topRow, view.lowestRow + 1)) {
        const float y = board.CellCenter(pos).y;
        const bool canBeTapped = y > Board::GetTopInset() + kTopBarHeight && y < board.layout.dangerLineY - kRowPitch;
        // A target must be empty yet have something in or next to it, or be in the top row: in
        // open air there is nothing to hit.
        if (!canBeTapped || view.TypeAt(pos) != CellType::Empty || view.IsOpenAir(pos)) continue;
        // The flying bomb needs no free way, while other kinds must get there through the air.
        if (kind == ShotKind::FlyingBomb || air.Has(pos)) targets.push_back(pos);
    }
    return targets;
}

}  // namespace autoplay
