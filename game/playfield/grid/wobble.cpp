// The field is jelly: these set the wobble that the grid's step then plays out.

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/playfield/game_board.h"

namespace {

constexpr float kWobbleDecay = 0.02f;
constexpr float kPushUnit = 32;

// Leaves wobble.offset alone, so a cell already in motion carries on from where it is. A later
// shove replaces an earlier one instead of adding to it.
void Shove(GridPiece& piece, Point target, float strength) {
    piece.wobble.target = target;
    piece.wobble.strength = strength;
    piece.wobble.speed = kWobbleDecay;
}

// Call it after Shove: the pulse starts from the wobble strength just set, so that a delayed cell
// also pulses later. The other way round it would use the previous wobble's strength.
void Pulse(GridPiece& piece, float scale) {
    piece.pulseScale = scale;
    piece.pulseProgress = piece.wobble.strength;
}

// Rows near the ceiling hang too tight to move far.
float Slack(int row) {
    // A row centred at y 50 gets a quarter of the vertical push; from 200 down it gets all of it.
    constexpr float kStiffDepth = 200;
    return std::min(static_cast<float>(RowCenterY(row)) / kStiffDepth, 1.0f);
}

// The strength that holds a cell back in proportion to its distance.
float Delayed(float falloff, float delay) { return 1 + (1 - falloff) * delay; }

bool TakesPush(const GridPiece& piece) { return piece.IsOccupied() || piece.HasSpecial(); }

// Walks outward from the origin to the radius. `visit(pos, direction, falloff, firstStep)` answers whether to go on.
template <typename Visit>
class Spread {
public:
    Spread(Grid& cells, GridPos origin, float radius, Visit visit)
        : cells_(cells), origin_(origin), radius_(radius), visit_(visit) {}

    // The visited marks live in the cells themselves, so only one spread can run at a time: a
    // visit that started another would wipe the marks of this one.
    void Run() {
        if (!origin_.IsInside()) return;
        cells_.ClearVisited();
        cells_[origin_].visited = true;
        for (GridPos neighbor : origin_.Neighbors()) Enter(neighbor, true);
    }

private:
    void Enter(GridPos pos, bool firstStep) {
        // The cell is marked before the other tests, so one that is too far away or refused is not
        // tried again from another side.
        if (!pos.IsInside() || std::exchange(cells_[pos].visited, true)) return;
        const Point offset = pos.Center() - origin_.Center();
        if (offset.LengthSquared() >= radius_ * radius_) return;
        // Never zero, because the origin was marked visited and cannot come back here; the
        // division below depends on that. The length is the straight distance, so the route taken
        // to a cell does not change its falloff.
        const float length = offset.Length();
        // A refusal ends only this branch. Cells behind may still be reached around it.
        if (!visit_(pos, offset / length, 1 - length / radius_, firstStep)) return;
        for (GridPos neighbor : pos.Neighbors()) Enter(neighbor, false);
    }

    Grid& cells_;
    GridPos origin_;
    float radius_;
    Visit visit_;
};

// A spread that crosses empty cells: `push(piece, direction, falloff)` sees every cell within the radius.
template <typename PushPiece>
void Ripple(Grid& cells, GridPos origin, float radius, PushPiece push) {
    Spread(cells, origin, radius, [&](GridPos pos, Point direction, float falloff, bool) {
        push(cells[pos], direction, falloff);
        // Going on regardless lets the wave cross gaps, so balls that do not touch the origin's
        // group move as well.
        return true;
    }).Run();
}

void TurnSpinner(GridPiece& spinner, bool clockwise) {
    constexpr float kStep = 60;
    const float step = clockwise ? -kStep : kStep;
    spinner.pulseAngle += step;
    // Within one turn the new angle stands and turnAngle stays as it was. Only a step past either
    // end needs the wrap below.
    if (spinner.pulseAngle >= 0 && spinner.pulseAngle < 360) return;
    spinner.pulseAngle += clockwise ? 360 : -360;
    // Set one step behind, so that the turn stays 60 degrees instead of running back through 300.
    // Counterclockwise, 300 becomes 360, wraps to 0 and turnAngle is -60; clockwise, 0 becomes
    // -60, wraps to 300 and turnAngle is 360.
    spinner.turnAngle = spinner.pulseAngle - step;
}

void Fire(GameBoard& board, const GridEffect& effect) {
    switch (effect.kind) {
        case GridEffect::Kind::Bounce:
            board.Bounce(effect.pos, effect.push, effect.radius, effect.strength, effect.spreadDelay, effect.pulse);
            break;
        case GridEffect::Kind::Twirl:
            board.Twirl(effect.pos, effect.radius, effect.strength, effect.spreadDelay);
            break;
        case GridEffect::Kind::MidRangeBounce:
            board.MidRangeBounce(effect.pos, effect.radius, effect.strength, effect.spreadDelay);
            break;
        case GridEffect::Kind::BandPush:
            board.VerticalBounce(effect.pos.row, effect.radius, effect.strength, effect.spreadDelay);
            break;
    }
}

}  // namespace

// Pushes cells away from the origin, less with distance. With radius 256 and strength 32, a cell
// 64 away has a falloff of 0.75 and is pushed by 24; a delay of 2 gives it a wobble strength of
// 1.5, and a pulse scales it to about 1.26.
void GameBoard::RecursiveUndirectionalBounce(GridPos origin, float radius, float strength, float delay, bool pulse) {
    Ripple(cells, origin, radius, [&](GridPiece& piece, Point direction, float falloff) {
        if (!TakesPush(piece)) return;
        Shove(piece, direction * (falloff * strength), Delayed(falloff, delay));
        if (pulse) Pulse(piece, 1 + 0.35f * falloff);
    });
}

void GameBoard::RecursiveMidRangeBounce(GridPos origin, float radius, float strength, float delay, bool pulse) {
    Ripple(cells, origin, radius, [&](GridPiece& piece, Point direction, float falloff) {
        if (!piece.IsOccupied()) return;
        // The layout's curve replaces the linear falloff, and both the push and the delay follow
        // the shaped value.
        const float shaped = layout.midRange.evaluate(falloff).x;
        Shove(piece, direction * (shaped * strength), Delayed(shaped, delay));
        // The pulse grows with the push: a shaped falloff of 0.5 at strength 96 gives a scale of
        // 1.25.
        if (pulse) Pulse(piece, 1 + shaped * strength / 192);
    });
}

// Turns the outward direction by a right angle: a cell to the right of the origin, direction (1,
// 0), is sent along (0, -1), which is up. A positive strength therefore twirls counterclockwise.
void GameBoard::RecursiveTwirl(GridPos origin, float radius, float strength, float delay) {
    Ripple(cells, origin, radius, [&](GridPiece& piece, Point direction, float falloff) {
        if (piece.IsOccupied())
            Shove(piece, Point{direction.y, -direction.x} * (falloff * strength), Delayed(falloff, delay));
    });
}

// Gives all cells the same direction instead of pushing outward. An empty cell without a special
// stops the walk, so the push travels only through cells linked to the origin.
void GameBoard::RecursiveDirectionalBounce(GridPos origin, float radius, Point push, bool delayFirstRing) {
    const auto pushOn = [&](GridPos pos, Point, float falloff, bool firstStep) {
        if (!TakesPush(cells[pos])) return false;
        const float delay = firstStep && delayFirstRing ? 1 : 0;
        Shove(cells[pos], Point{push.x, push.y * Slack(pos.row)} * falloff, Delayed(falloff, delay));
        return true;
    };
    if (!origin.IsInside()) return;
    // The spread never visits its own origin, so the origin is shoved here, at full strength.
    Shove(cells[origin], {push.x, push.y * Slack(origin.row)}, 1);
    Spread(cells, origin, radius, pushOn).Run();
}

// A zero direction means outward on all sides. The flag then asks for a pulse, but with a
// direction it is passed on as delayFirstRing, and delay goes unused.
void GameBoard::Bounce(GridPos origin, Point direction, float radius, float strength, float delay, bool flag) {
    if (direction == Point{}) {
        RecursiveUndirectionalBounce(origin, radius, kPushUnit * strength, delay, flag);
    } else {
        RecursiveDirectionalBounce(origin, radius, direction * (kPushUnit * strength), flag);
    }
}

void GameBoard::MidRangeBounce(GridPos origin, float radius, float strength, float delay) {
    RecursiveMidRangeBounce(origin, radius, kPushUnit * strength, delay);
}

void GameBoard::Twirl(GridPos origin, float radius, float strength, float delay) {
    RecursiveTwirl(origin, radius, kPushUnit * strength, delay);
}

// Drives occupied cells apart from a horizontal line, up above it and down below it. At a quarter
// of the radius the falloff is 0.75, before the ceiling's slack reduces it.
void GameBoard::VerticalBounce(int row, float radius, float strength, float delay) {
    const int bandY = RowCenterY(row) + kCellCenterY;
    for (GridPos pos : Grid::All()) {
        const auto below = static_cast<float>(pos.CenterY() - bandY);
        // This test also keeps a zero radius away from the division below.
        if (std::abs(below) >= radius || !cells[pos].IsOccupied()) continue;
        const float falloff = (1 - std::abs(below) / radius) * Slack(pos.row);
        Shove(cells[pos], {0, (below < 0 ? -kPushUnit : kPushUnit) * strength * falloff}, Delayed(falloff, delay));
    }
}

void GameBoard::AddEffect(GridPos pos, Point target, float strength, float speed) {
    if (GridPiece* piece = cells.Find(pos)) piece->wobble = {piece->wobble.offset, target, strength, speed};
}

// Moves the six pieces around the spinner one place on. Near a border, where the ring is
// incomplete, nothing happens, and the spinner does not turn either.
void GameBoard::SpinAround(GridPos spinner) {
    // Listed clockwise, as the rotation follows the order of this array.
    std::array ring{spinner.West(), spinner.NorthWest(), spinner.NorthEast(),
                    spinner.East(), spinner.SouthEast(), spinner.SouthWest()};
    if (!std::ranges::all_of(ring, &GridPos::IsInside)) return;

    const bool clockwise = cells[spinner].hitCount != 0;
    TurnSpinner(cells[spinner], clockwise);
    if (!clockwise) std::ranges::reverse(ring);

    GridPos from = ring.back();
    // Each swap sets down the carried piece and picks up the one it displaces. Clockwise,
    // SouthWest's piece goes to West, West's to NorthWest, and so on; the last pick-up is the
    // stale copy of the first piece and is dropped.
    GridPiece carried = cells[from];
    for (GridPos to : ring) {
        // Computed before the swap, while carried still has the offset it was drawn with at its
        // old cell.
        carried.moveOffset = from.Center() + carried.DrawOffset() - to.Center();
        carried.moveProgress = 1;
        carried.wobble.offset = {};
        std::swap(carried, cells[to]);
        from = to;
    }
    RecursiveTwirl(spinner, 400, clockwise ? -64 : 64, 0);
    // Coming second, this replaces the twirl on cells within 100, leaving the twirl to the outer
    // ones.
    RecursiveUndirectionalBounce(spinner, 100, 40);
}

void GameBoard::AddGridEffect(const GridEffect& effect) {
    // The newest effect fires first, so when several fire in one update, the oldest has the last
    // word on cells they share.
    effects.gridEffects.insert(effects.gridEffects.begin(), effect);
}

// An effect with delay 5 and updates of 2 ticks fires on the third, at -1. Fired effects are
// removed after the loop, and nothing that Fire calls may add an effect while the loop is running.
void GameBoard::UpdateGridEffects(float ticks) {
    for (GridEffect& effect : effects.gridEffects) {
        effect.delay -= ticks;
        if (effect.delay <= 0) Fire(*this, effect);
    }
    std::erase_if(effects.gridEffects, [](const GridEffect& effect) { return effect.delay <= 0; });
}
