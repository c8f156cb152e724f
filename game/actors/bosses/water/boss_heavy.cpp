/*
 * Moves a boss sideways over the grid after each hit that it survives. Hit starts a slide to a
 * random column, UpdateSlide advances a curve for the picture and calls GridMove for each column
 * crossed, and Land ends it with a wobble. slide_ holds a value only while it moves; base_ steps
 * along with the cells, while the picture is measured from the slide's start.
 */
#include "game/actors/bosses/water/boss_heavy.h"

#include <algorithm>
#include <cmath>

#include "framework/util/phase.h"
#include "framework/util/random.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kLandingWobble{0, 0.5f, 0.1f, 0};
constexpr float kSlideSpeed = 6;  // Pixels a tick, on average.
constexpr int kShortestSlide = 2;
constexpr int kLongestSlide = 5;
constexpr int kLastColumn = 7;  // Of its base, on an even row.

}  // namespace

bool BossHeavy::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    wobblePhase_ = AdvancePhase(wobblePhase_, 0.2f * ticks);
    wobbleProgress_ = std::min(wobbleProgress_ + 0.01f * ticks, 1.0f);
    if (!remove && AnnounceWhenBelow()) board_.SetBossSpeedEffect(kEasedDescent);
    if (slide_) UpdateSlide(ticks);
    return remove;
}

bool BossHeavy::Hit(HitType hit, bool force, GridPos) {
    // A hit during a slide does nothing, since StartSlide would overwrite the one under way.
    if (!AcceptHit(force) || slide_) return false;
    if (TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_PUNCH)) return true;
    StartSlide();
    return false;
}

// It breaks up in its resting shape, even if the last landing still shakes it.
void BossHeavy::AddDeathEffect() {
    wobbleProgress_ = 1;
    Boss::AddDeathEffect();
}

int BossHeavy::PickTargetColumn() const {
    std::vector<int> columns;
    for (int distance = kLongestSlide; distance >= kShortestSlide; --distance) {
        // From column 3 on an even row this collects 7, 6 and 5 to the right and 1 to the left. An
        // odd row ends one column sooner. Any start from 1 to 7 leaves at least one choice.
        if (base_.col + distance <= kLastColumn - base_.row % 2) columns.push_back(base_.col + distance);
        if (base_.col - distance >= 1) columns.push_back(base_.col - distance);
    }
    return RandomOf(columns);
}

void BossHeavy::StartSlide() {
    const auto way = static_cast<float>(kColumnPitch * (PickTargetColumn() - base_.col));
    // Halfway through, the body is at its narrowest, 0.8 wide and 1.125 tall, and has covered only
    // about a quarter of the way. Dividing the speed by the distance makes a long slide last
    // longer: 120 pixels would take 20 ticks.
    slide_ = Slide{.side = way < 0 ? Side::Left : Side::Right,
                   .start = base_,
                   .lastCrossed = base_,
                   .curve = {{0, 1, 1}, {0.25f, 0.6f, 1.25f}, {way, 1, 1}},
                   .speed = kSlideSpeed / std::abs(way)};
    Board::PlaySound(SOUND_BOSS_HEAVY_MOVE);
}

void BossHeavy::UpdateSlide(float ticks) {
    Slide& slide = *slide_;
    slide.progress = std::min(slide.progress + slide.speed * ticks, 1.0f);
    // Measured from the start and not from base_, which GridMove has already shifted by the
    // columns crossed so far.
    const GridPos reached =
        board_.ScreenToGrid(board_.CellCenter(slide.start) + Point{slide.curve.x(slide.progress), 0});
    // A long frame may cross more than one column.
    for (int left = std::abs(reached.col - slide.lastCrossed.col); left > 0; --left) {
        slide.side == Side::Left ? GridMoveLeft() : GridMoveRight();
    }
    slide.lastCrossed = reached;
    // Land resets slide_, so the reference above must not be used after this call. The side is
    // passed by value and survives.
    if (slide.progress >= 1) Land(slide.side);
}

std::array<BossHeavy::RowEnds, 3> BossHeavy::BodyRows(Side side) const {
    const auto ends = [side](GridPos first, GridPos last) {
        return side == Side::Left ? RowEnds{first.West(), last} : RowEnds{last.East(), first};
    };
    // The body is seven cells in rows of two, three and two. Going left, each row pushes into the
    // cell west of its first and frees its last; going right it is the reverse.
    const GridPos middle = HexMiddle(base_);
    const GridPos bottom = middle.SouthWest();
    return {ends(base_, base_.East()), ends(middle.West(), middle.East()), ends(bottom, bottom.East())};
}

void BossHeavy::GridMoveLeft() {
    // The middle row reaches one cell to the left of the middle, and the cell that it pushes into
    // is one further, so the middle has to be in column 2 or beyond.
    if (HexMiddle(base_).col >= 2) GridMove(Side::Left);
}

void BossHeavy::GridMoveRight() {
    if (base_.col < kLastColumn) GridMove(Side::Right);
}

void BossHeavy::GridMove(Side side) {
    // The order matters: the body lets go of its cells first, the rows are worked out from the old
    // base_, and the cells are possessed again only once base_ has moved.
    board_.UnreferenceBigObstacle(this, /*popCells=*/false);
    for (const auto [ahead, tail] : BodyRows(side)) {
        // The marble in front goes to the cell that the body leaves behind. If there was none to
        // move, a random one fills the gap.
        if (!board_.MoveBall(ahead, tail)) board_.SpawnRandomMarbleIfEmpty(tail);
    }
    base_ = side == Side::Left ? base_.West() : base_.East();
    for (GridPos pos : HexUnderside(base_)) board_.SpawnRandomMarbleIfEmpty(pos);
    PossessBalls(false);
}

void BossHeavy::Land(Side side) {
    slide_.reset();
    wobbleProgress_ = 0;
    board_.Shake();
    if (base_.row % 2 == 0) {
        for (const RowEnds& row : BodyRows(side)) board_.SpawnRandomMarbleIfEmpty(row.ahead);
    }
    Board::PlaySound(SOUND_BOSS_HEAVY_LAND);
}

Figure BossHeavy::Look() const {
    const Point3D pose = slide_ ? slide_->curve.evaluate(slide_->progress) : Point3D{0, 1, 1};
    const Point corner = board_.toScreenF(slide_ ? slide_->start : base_) + Point{pose.x, 0};
    PCImage** image = Piece("boss_heavy");
    // The wobble curve is 0 at both ends, so at the resting progress of 1 the scale is untouched.
    const Sprite body{
        .image = image,
        .at = corner + Point{-30, -7} + HalfCel(*image),
        .scale = Point{pose.y, pose.z} + Heading(wobblePhase_) * kLandingWobble.evaluate(wobbleProgress_)};
    return {.center = GetCenterScreen(), .bar = corner + Point{62, 167}, .barTint = HurtColor(), .sprites = {body}};
}
