/*
 * Grows vines from the boss to marbles around it and takes one hit point for each held cell that
 * becomes empty. ReachOut runs the timer and calls AddArm, which picks a random cell that CanGrab
 * accepts; LoseEmptyArms then looks for held cells that have emptied, deals the damage and grows
 * fresh marbles there. A direct hit only counts as a miss that can lead to a hint. The vines are
 * drawn behind the body and stretch as they grow.
 */
#include "game/actors/bosses/jungle/boss_leafy.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/util/random.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// The offsets that a vine reaches: the ring that touches the body and the one beyond, but nothing above it.
constexpr GridPos sGrabable[] = {{2, 0},  {2, 1},  {2, 2},  {1, 3},  {0, 3},  {-1, 3}, {-1, 2},
                                 {-2, 1}, {-1, 0}, {3, 0},  {3, 1},  {3, 2},  {2, 3},  {2, 4},
                                 {1, 4},  {0, 4},  {-1, 4}, {-2, 3}, {-2, 2}, {-3, 1}, {-2, 0}};
constexpr int kMostArms = 4;
constexpr float kDegreesApart = 15;
constexpr float kReachesBelowY = 50;
constexpr BossHint kHint{TUT_BOSS_LEAFY, "Boss Leafy", "You can only damage Boss Leafy by destroying his vines!"};

// In ticks, from one try at a vine to the next.
constexpr float kWaitWhenStrong = 150;
constexpr float kWaitWhenWeak = 400;
constexpr float kWaitForMarbles = 200;

}  // namespace

// No delayed hit or pop reaches it.
bool BossLeafy::UpdateF(float ticks) {
    UpdateHurt(ticks);
    AnnounceWhenBelow();
    if (IsPlaying() && ScreenY() > kReachesBelowY) {
        ReachOut(ticks);
        LoseEmptyArms();
    }
    gaze_.FollowBall(board_, ticks);
    return IsDead();
}

bool BossLeafy::Hit(HitType, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    CountMiss(kHint);
    Board::PlaySound(SOUND_BOSS_GENERAL_HIT_SOFT);
    return false;
}

void BossLeafy::ReachOut(float ticks) {
    armTimer_ += ticks;
    // Hit points cap the vines too: with 2 left no third vine is added, so one sweep of lost
    // marbles cannot cost more points than remain. The timer keeps running at the cap, so a freed
    // place may be filled on the next update.
    if (armTimer_ >= kArmDue && std::ssize(arms_) < std::min(hitPoints_, kMostArms)) {
        const float untilNext = hitPoints_ < kMostArms ? kWaitWhenWeak : kWaitWhenStrong;
        // The timer counts up to 400, so a wait is set by starting lower: at 250 after a vine with
        // 4 or more hit points, at 0 with fewer, and at 200 after a failed try.
        armTimer_ = kArmDue - (AddArm() ? untilNext : kWaitForMarbles);
    }
    for (Arm& arm : arms_) arm.growth = std::min(arm.growth + 0.02f * ticks, 1.0f);
}

// Fresh marbles grow where one was lost, so that there is always something to grab.
void BossLeafy::LoseEmptyArms() {
    std::vector<GridPos> emptied;
    for (const Arm& arm : arms_) {
        if (board_.gridType(arm.cell) == CellType::Empty) emptied.push_back(arm.cell);
    }
    // One call takes all the damage of this update. The list is complete before anything is
    // refilled, because refilling one cell also fills its neighbours and would hide a second lost
    // marble beside it.
    if (emptied.empty() || TakeDamage(static_cast<int>(emptied.size()), SOUND_BOSS_LEAFY_BREAK)) return;
    for (GridPos cell : emptied) {
        std::erase_if(arms_, [cell](const Arm& arm) { return arm.cell == cell; });
        board_.SpawnRandomMarbleIfEmpty(cell);
        for (GridPos neighbor : cell.Neighbors()) board_.SpawnRandomMarbleIfEmpty(neighbor);
    }
}

// In degrees from 0 to 360, from its centre to the cell's top left.
float BossLeafy::DirectionOf(GridPos cell) const {
    const Point toward = board_.toScreenF(cell) - GetCenterScreen();
    const float degrees = ToDegrees(VectorToAngle(toward.x, toward.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

bool BossLeafy::CanGrab(GridPos cell) const {
    const float degrees = DirectionOf(cell);
    return std::ranges::none_of(arms_, [&](const Arm& arm) { return std::abs(degrees - arm.degrees) < kDegreesApart; });
}

bool BossLeafy::HasArmThatHolds(GridPos cell) const { return std::ranges::count(arms_, cell, &Arm::cell) > 0; }

bool BossLeafy::AddArm() {
    std::vector<GridPos> candidates;
    for (GridPos offset : sGrabable) {
        const GridPos cell = CellAtOffset(base_, offset);
        const CellType type = board_.gridType(cell);
        // A cell that a vine already holds is turned down by CanGrab, since its direction equals
        // the one stored for that vine.
        if ((IsMarble(type) || type == CellType::EmptyBubble) && CanGrab(cell)) candidates.push_back(cell);
    }
    if (candidates.empty()) return false;
    const GridPos cell = RandomOf(candidates);
    arms_.push_back(
        {.cell = cell, .degrees = DirectionOf(cell), .left = board_.toScreenF(cell).x < GetCenterScreen().x});
    Board::PlaySound(SOUND_BOSS_LEAFY_REACH_OUT);
    return true;
}

void BossLeafy::DrawBehind(Graphics* g) const {
    constexpr float kRootRadius = 32;
    constexpr float kOvershoot = 30;  // A vine ends beyond the middle of its marble.
    const ScopedTint tint(g, HurtColor());
    const Point center = DrawnCenter();
    for (const Arm& arm : arms_) {
        PCImage** image = Piece(arm.left ? "boss_leafy_arm_left" : "boss_leafy_arm_right");
        const Point toward = board_.GetDrawCenter(arm.cell) - center;
        const float reach = toward.Length() + kOvershoot;
        // The pivot is the image's left edge, so stretching by growth pushes the tip outward from
        // a fixed root. For a marble 90 pixels away, reach is 120, the root sits 24 pixels out and
        // the full vine is 88 long.
        const Sprite vine{.image = image,
                          .at = center + toward * (kRootRadius / reach),
                          .degrees = -ToDegrees(VectorToAngle(toward.x, toward.y)),
                          .scale = {arm.growth * (reach - kRootRadius) / (*image)->GetWidth(), 1},
                          .pivot = {-HalfCel(*image).x, 0}};
        vine.Draw(g);
    }
}

Figure BossLeafy::Look() const {
    const Point body = DrawnTopLeft() + Point{-29, -10};
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(88),
            .sprites = {Sprite::AtTopLeft(Piece("boss_leafy"), body),
                        {Piece("boss_leafy_eye"), gaze_.Eye(body + Point{91, 86}, 6, /*sideways=*/1.25f)}}};
}
