/*
 * Works out what a forecast flight does to the field. Pieces burst on the way go in first, then a
 * `Landing` applies the rules for the kind of ball, and last the view tells what falls. All of it
 * collects in one `Impact`; the view stays as it was, so later steps still see popped pieces in
 * their old places.
 */
#include "tools/autoplay/player/impact_forecast.h"

#include <algorithm>
#include <cmath>

#include "game/actors/big_obstacle.h"
#include "game/playfield/rules/marble_laser.h"

namespace autoplay {
namespace {

// Follows one landing through the rules.
class Landing {
public:
    Landing(const FieldView& view, Impact& impact, GridPos pos, ShotKind kind)
        : view_(view), impact_(impact), pos_(pos), kind_(kind) {}

    void Resolve() {
        if (IsGhost(kind_)) {
            Match(MarbleOfColor(ColorOf(kind_)));
        } else if (kind_ == ShotKind::SteelBall) {
            for (GridPos neighbor : pos_.Neighbors()) Strike(neighbor);
        } else if (!IsMarble(kind_) && kind_ != ShotKind::Rainbow) {
            Explode();
        } else {
            // Above this row a marble joins nothing and just sticks. It also sticks if joining did
            // not pop its own cell.
            if (pos_.row > view_.board.minPopY(false)) JoinField();
            if (!impact_.popped.Has(pos_)) impact_.stuck = pos_;
        }
    }

private:
    void JoinField() {
        // A rainbow ball tries every colour in turn and can complete several groups at once, while
        // a marble passes the test for its own colour only.
        for (int color = 0; color < kMarbleColors; ++color) {
            if (IsOneOf(kind_, ShotOfColor(color), ShotKind::Rainbow)) Match(MarbleOfColor(color));
        }
        // Read before the loop, since `Pop` sets `goodShot` as well. A mine going off beside the
        // ball must not pass for a match, which would spare the player a skull or a fire.
        const bool matched = impact_.goodShot;
        for (GridPos neighbor : pos_.Neighbors()) {
            const CellType type = view_.TypeAt(neighbor);
            impact_.springsTrap |= type == CellType::MarbleMine || (type == CellType::Skull && !matched);
            impact_.paintsRow |= type == CellType::ColorLine;
            impact_.feedsFire |= !matched && view_.board.GetBigObstacleType(neighbor) == ObstacleKind::Fire;
            if (IsColorMine(type) || IsLightningOrb(type)) Pop(neighbor);
            Strike(neighbor);
        }
    }

    void Match(CellType marble) {
        CellSet group;
        if (view_.FloodGroup(pos_, marble, group) < 3) return;
        for (GridPos pos : group) {
            // A ghost leaves no marble behind, so its own cell is popped only if a piece of that
            // colour is already there.
            if (!IsGhost(kind_) || pos != pos_ || view_.ColorAt(pos) == marble) impact_.popped.Add(pos);
        }
        impact_.goodShot = true;
    }

    void Explode() {
        const bool muffled = view_.board.closeToA(CellType::Unbreakable, pos_).has_value();
        // 160 pixels, or 80 beside an unbreakable piece; a flying bomb adds 48, for 208 or 128.
        const float radius = (muffled ? 80.0f : 160.0f) + (kind_ == ShotKind::FlyingBomb ? 48.0f : 0.0f);
        const bool burns = IsOneOf(kind_, ShotKind::FireBall, ShotKind::ExplodingBall);
        // From here on `Strike` asks what a fire ball hurts, for exploding balls too.
        if (burns) kind_ = ShotKind::FireBall;
        for (GridPos pos : Grid::Rows(pos_.row - 4, pos_.row + 4)) {
            const CellType type = view_.TypeAt(pos);
            if (type == CellType::Empty || IsUnbreakable(type) || (type == CellType::Brick && !burns)) continue;
            if ((pos.Center() - pos_.Center()).LengthSquared() > radius * radius) continue;
            view_.OwnerAt(pos) ? Strike(pos) : Pop(pos);
        }
    }

    void Strike(GridPos pos) {
        const BigObstacle* obstacle = view_.OwnerAt(pos);
        // An obstacle is struck once per landing, however many of its cells are touched.
        if (!obstacle || !IsHurtBy(*obstacle, kind_) || std::ranges::count(impact_.struck, obstacle) > 0) return;
        impact_.struck.push_back(obstacle);
        // Wood and big marbles go as a whole. Other obstacles are only noted as struck, and their
        // cells stay.
        if (obstacle->Kind() != ObstacleKind::Wood && !IsBigMarble(obstacle->Kind())) return;
        for (GridPos cell : obstacle->GetGridTraverser()) Pop(cell);
    }

    void Pop(GridPos pos) {
        // This also ends chain reactions: two orbs that hit each other would otherwise call back
        // and forth without end.
        if (!impact_.popped.Add(pos)) return;
        impact_.goodShot = true;
        const CellType type = view_.TypeAt(pos);
        if (IsColorMine(type)) MeltColor(MarbleOfColor(ColorOf(type)));
        if (IsLightningOrb(type)) FireBolts(pos);
    }

    void MeltColor(CellType marble) {
        for (GridPos pos : view_.Cells()) {
            // Added directly, not through `Pop`, so melting sets off nothing further. It covers
            // just the cells in view.
            if (view_.ColorAt(pos) == marble) impact_.popped.Add(pos);
        }
    }

    void FireBolts(GridPos orb) {
        constexpr float kStride = 30;
        const GameBoard& board = view_.board;
        const MarbleLaser* laser = board.MarbleLaserAt(orb);
        for (int beam = 0; laser && beam < laser->Beams(); ++beam) {
            // Maps the sine to an angle from 0 to -pi: -1 gives 0, 0 gives -pi/2 and 1 gives -pi.
            // The beam is then sampled every 30 pixels.
            const Point stride = Heading(-(std::sin(laser->AimAngle(beam)) + 1) * kPi / 2) * kStride;
            for (Point at = board.CellCenter(orb); at.x > 0 && at.x < Board::mWidth && at.y > 0; at += stride) {
                const GridPos pos = board.ScreenToGrid(at);
                // Ends the beam before the blocking piece is popped. The orb's own cell is sampled
                // first, but it is in `popped` already.
                if (IsUnbreakable(view_.TypeAt(pos)) || view_.OwnerAt(pos)) break;
                if (view_.TypeAt(pos) != CellType::Empty) Pop(pos);
            }
        }
    }

    const FieldView& view_;
    Impact& impact_;
    const GridPos pos_;
    ShotKind kind_;
};

}  // namespace

Impact ForecastImpact(const FieldView& view, const Weaknesses& weaknesses, const Flight& flight) {
    Impact impact;
    // Added without touching `goodShot`, so that bubbles burst on the way don't count as a match
    // in `JoinField`.
    for (GridPos pos : flight.burst) impact.popped.Add(pos);
    // A ball that ends at a bumper or a shield has no effect there, but what it burst before still
    // counts.
    if (flight.landing && !weaknesses.bumpers.Has(*flight.landing) && !weaknesses.shields.Has(*flight.landing)) {
        Landing(view, impact, *flight.landing, flight.kind).Resolve();
    }
    if (impact.popped.Size() > 0) impact.fallen = view.Fallers(impact.popped);
    return impact;
}

}  // namespace autoplay
