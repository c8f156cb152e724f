/*
 * Keeps a hexagon of board cells occupied and makes it smaller as hit points are lost. Radius
 * turns hit points into a size, Footprint turns that size into cells, and Shrink releases the old
 * cells and claims the smaller set, after which PossessBalls fills the gap with marbles or
 * obstacles. The cells change at once, while the drawn scale eases after them in UpdateF and Look
 * adds a brief bulge.
 */
#include "game/actors/bosses/desert/boss_shrinky.h"

#include <algorithm>

#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr int kHitPointsPerRing = 4;
// Indexed by Radius(), so 16 hit points (radius 4) are the most that this table allows for.
constexpr std::array kScaleByRadius{0.0f, 0.28f, 0.475f, 0.7f, 0.9f};
constexpr CubicBezierCurve1D kSwell{1, 1, 1.5f, 1};

}  // namespace

// A ring goes only when its last point is spent: 16 to 13 points give 4, 12 to 9 give 3. The clamp
// keeps the result at 1 when no points are left.
int BossShrinky::Radius() const { return std::max(hitPoints_ - 1, 0) / kHitPointsPerRing + 1; }

// From the outermost rows inward. It is a regular hexagon when the centre lies on an odd row.
std::vector<GridPos> BossShrinky::Footprint() const {
    const int radius = Radius();
    std::vector<GridPos> cells;
    for (int rows = radius; rows >= 0; --rows) {
        // A row is one cell shorter than its neighbour nearer the centre: radius 2 gives rows of
        // 5, 4 and 3, or 19 cells in all.
        for (int col = base_.col - radius + (rows + 1) / 2; col <= base_.col + radius - rows / 2; ++col) {
            cells.push_back({col, base_.row - rows});
            if (rows > 0) cells.push_back({col, base_.row + rows});
        }
    }
    return cells;
}

void BossShrinky::PossessBalls(bool popFirst) {
    // Copied first, because the comparison below needs the cells held before the base call as well
    // as those held after it.
    const std::vector<GridPos> before = cells_;
    Boss::PossessBalls(popFirst);
    targetScale_ = kScaleByRadius[Radius()];
    for (GridPos pos : before) {
        if (std::ranges::count(cells_, pos) == 0) Refill(pos);
    }
}

// On the side that faces the launcher, it leaves wood behind the first time and fire the second.
void BossShrinky::Refill(GridPos pos) {
    const bool inFront = pos.row >= base_.row - 1;
    if (inFront && Radius() == 3 && (pos.row % 3 == 1 || (pos.row % 3 == 0 && pos.col % 4 == 0))) {
        board_.AddScaledObstacle(CellType::Wood, pos);
    } else if (inFront && Radius() == 2 && pos.Index() % 4 == 0) {
        board_.AddScaledObstacle(CellType::FireBubble, pos);
    } else {
        board_.AddRandomScaledBallAt(pos);
    }
}

bool BossShrinky::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    const int radius = Radius();
    // One point at a time, so that a strong hit cannot jump over a multiple of four: 3 damage at
    // 14 points passes 12 and still shrinks.
    for (int damage = DamageOf(hit); damage > 0; --damage) {
        if (TakeDamage(1)) return true;
        if (hitPoints_ % kHitPointsPerRing == 0) Shrink();
    }
    Board::PlaySound(SOUND_BOSS_GENERAL_HIT_NORMAL);
    if (Radius() < radius) Board::PlaySound(SOUND_BOSS_GROWY_GROW);
    return false;
}

void BossShrinky::Shrink() {
    const Point center = GetCenterScreen();
    board_.UnreferenceBigObstacle(this, /*popCells=*/true);
    PossessBalls(/*popFirst=*/false);
    swell_ = 1;
    board_.BGSetTempColorWithScale({255, 200, 200}, 1.1f, center, 0.01f);
}

bool BossShrinky::UpdateF(float ticks) {
    constexpr float kFocusDistance = 400;
    const bool remove = Boss::UpdateF(ticks);
    if (!remove) AnnounceWhenBelow(0);
    scale_ = Blend(scale_, targetScale_, 0.05f * ticks);
    swell_ = std::max(swell_ - 0.02f * ticks, 0.0f);

    // Its eyes are so far apart that a ball near its face would make it squint.
    const Point center = GetCenterScreen();
    gaze_.Follow(board_, center + (board_.shot.position - center).Normalized() * kFocusDistance, ticks);
    return remove;
}

Figure BossShrinky::Look() const {
    constexpr float kEyeReach = 32;
    const Point center = DrawnCenter() + Point{0, 5};
    const float scale = scale_ * kSwell.evaluate(swell_);
    return {.center = center,
            .scale = {scale, scale},
            .bar = BelowCenter(scale_ * 298),
            .sprites = {{Piece("boss_shrinky"), center + Point{20, 20}},
                        {Piece("boss_shrinky_eye_left"), gaze_.Eye(center + Point{-136, -71}, kEyeReach)},
                        {Piece("boss_shrinky_eye_right"), gaze_.Eye(center + Point{136, -71}, kEyeReach)}}};
}
