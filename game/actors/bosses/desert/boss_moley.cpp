/*
 * Moves a boss through a cycle of Up, Digging, Under and Rising, in which it can be hurt only
 * while Up. A hit it survives, or the loss of its hold, sends it down: it gives its cells back to
 * the board and leaves a hole and marbles there. After a stay below, it picks a random place that
 * can hold it, claims the cells and rises. depth_ runs from 0 at the surface to 1 below, and sets
 * its size, brightness and pace.
 */
#include "game/actors/bosses/desert/boss_moley.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/fade.h"
#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// Both run over its depth.
constexpr CubicBezierCurve kScaleAndBrightness{{1, 1}, {1.5f, 1}, {0.1f, 0}, {0.1f, 0}};
// At the surface both factors are 1; at full depth it moves 4 times as fast and sways 8 times as
// far.
constexpr CubicBezierCurve kPaceAndSway{{1, 1}, {2, 2}, {4, 8}, {4, 8}};

// In ticks.
constexpr float kStayUnder = 300;
constexpr float kWaitForShot = 5;
constexpr float kWaitForRoom = 100;

}  // namespace

bool BossMoley::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    const float pace = kPaceAndSway.x(depth_) * ticks;
    bodyPhase_ = AdvancePhase(bodyPhase_, 0.02f * pace);
    handPhase_ = AdvancePhase(handPhase_, 0.06f * pace);
    if (!remove) AnnounceWhenBelow();
    Burrow(ticks);
    return remove;
}

void BossMoley::Burrow(float ticks) {
    switch (state_) {
        case State::Up: break;
        case State::Digging:
            // Digging down takes 100 ticks, and rising, at twice the rate, takes 50.
            depth_ = MoveTowards(depth_, 1, 0.01f * ticks);
            if (depth_ < 1) break;
            state_ = State::Under;
            underCountdown_ = kStayUnder;
            break;
        case State::Under: WaitToSurface(ticks); break;
        case State::Rising:
            depth_ = MoveTowards(depth_, 0, 0.02f * ticks);
            if (depth_ <= 0) state_ = State::Up;
            break;
    }
}

// It never comes up in the way of a ball that is already flying.
void BossMoley::WaitToSurface(float ticks) {
    underCountdown_ -= ticks;
    if (underCountdown_ > 0) return;
    if (board_.HasFlyingBall()) {
        // Both retries are shorter than the first stay: 5 ticks while a ball flies, 100 when no
        // place was found.
        underCountdown_ = kWaitForShot;
    } else if (!GoUp()) {
        underCountdown_ = kWaitForRoom;
    }
}

bool BossMoley::Hit(HitType hit, bool force, GridPos) {
    // AcceptHit comes first, so a hit that arrives while it is not Up is still put to it, but does
    // no damage.
    if (!AcceptHit(force) || state_ != State::Up) return false;
    if (TakeDamage(DamageOf(hit))) {
        board_.RemoveMoleyHoles();
        return true;
    }
    GoDown();
    Board::PlaySound(SOUND_BOSS_MOLEY_HIT);
    return false;
}

bool BossMoley::Dropped() {
    // Losing its hold does not remove it; it digs in and answers false to stay in the game.
    GoDown();
    return false;
}

// It keeps its list of cells, so it is drawn there while it digs and still holds up the marbles that fill them.
void BossMoley::GoDown() {
    state_ = State::Digging;
    depth_ = 0;
    // The cells are released before they are refilled, since SpawnRandomMarbleIfEmpty fills only
    // empty ones.
    board_.UnreferenceBigObstacle(this, /*popCells=*/false);
    const GridPos hole = HexMiddle(base_);
    board_.AddMoleyHole(hole);
    for (GridPos pos : cells_) {
        if (pos != hole) board_.SpawnRandomMarbleIfEmpty(pos);
    }
}

bool BossMoley::GoUp() {
    constexpr int kLastColumn = 7;
    constexpr int kRowsOfCover = 4;
    // If minPopY gives 3 and MaxGridY gives 10, the base may be in rows 5 to 6. With MaxGridY at 4
    // or less, bottom is 0 and only the top row is left.
    const int top = std::max(board_.minPopY(/*visible=*/false) + 2, 0);
    const int bottom = std::max(board_.MaxGridY() - kRowsOfCover, 0);
    if (top > bottom) return false;

    std::vector<GridPos> places;
    for (GridPos pos : Grid::Rows(top, bottom)) {
        if (pos.col <= kLastColumn && CanGoto(pos)) places.push_back(pos);
    }
    if (places.empty()) {
        // On a cleared field its own holes can block the whole top row, and it would never come up again.
        if (bottom == 0) board_.RemoveMoleyHoles();
        // Even after the holes are removed this try fails; the next one, 100 ticks later, can use
        // the room.
        return false;
    }

    // Set before PossessBalls, which takes the cells of Footprint, and those are worked out from
    // base_.
    base_ = RandomOf(places);
    PossessBalls(/*popFirst=*/true);
    state_ = State::Rising;
    depth_ = 1;
    Board::PlaySound(SOUND_BOSS_MOLEY_DIG);
    return true;
}

bool BossMoley::CanGoto(GridPos base) const {
    const auto isSoft = [this](GridPos pos) { return board_.gridTypeIsOkForMoley(pos); };
    const auto givesHold = [this](GridPos pos) { return board_.gridType(pos) > CellType::Empty; };
    // Every cell of the hexagon must be soft. Below row 0 the ring must also contain something to
    // hang from; in row 0 no such neighbour is needed.
    return std::ranges::all_of(GeneratePossessionList(Shape::Hexagon, base), isSoft) &&
           (base.row == 0 || std::ranges::any_of(HexRing(base), givesHold));
}

void BossMoley::Draw(Graphics* g) {
    // While it is under, its hit point bar is hidden as well.
    if (state_ != State::Under) Boss::Draw(g);
}

Figure BossMoley::Look() const {
    const Point center = BodyCenter();
    const auto [scale, brightness] = kScaleAndBrightness.evaluate(depth_);
    const int light = ToAlpha(brightness);
    const float sway = kPaceAndSway.y(depth_) * std::sin(bodyPhase_) * 8.5f;
    const auto hand = [&](std::string_view name, Point shoulder, Point pivot) {
        return Sprite{.image = Piece(name),
                      .at = center + shoulder.Rotated(ToRadians(-sway)),
                      .degrees = std::sin(handPhase_) * 22.5f,
                      .pivot = pivot};
    };
    return {.center = center,
            .scale = {scale, scale},
            .shade = {light, light, light},
            .bar = center + Point{0, 92},
            .barTint = kWhite.WithAlpha(light),
            .sprites = {{.image = Piece("boss_moley"), .at = center, .degrees = sway, .pivot = {-6, -20}},
                        hand("boss_moley_hand_left", {-60, -3}, {15, -8}),
                        hand("boss_moley_hand_right", {60, -3}, {-27, -8})}};
}
