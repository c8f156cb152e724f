/*
 * Drives simulated boss fights frame by frame and checks what hurts a boss, how it answers, and
 * what it leaves behind when it goes. A table pairs a boss with a trick, which checks its special
 * behaviour, and an attack, which fires at most one shot that can hurt it; the parameterized
 * fixture repeats that attack until a condition holds. Later tests build their own fights for
 * damage values, hints, missions, delayed hits and death effects. A fight's opponent turns null
 * once the boss is gone, so code that steps frames has to look again before it uses the boss.
 * Tests that run several fights relaunch the game before each one, and those that compare random
 * results seed the generator first.
 */
#include <algorithm>
#include <set>

#include "framework/util/random.h"
#include "framework/util/time_units.h"
#include "game/actors/bosses/boss_table.h"
#include "game/actors/bosses/desert/boss_moley.h"
#include "game/actors/bosses/forest/boss_foamy.h"
#include "game/actors/bosses/forest/boss_painty.h"
#include "game/actors/bosses/jungle/boss_leafy.h"
#include "game/actors/bosses/jungle/boss_shieldy.h"
#include "game/actors/bosses/jungle/boss_smokey.h"
#include "game/actors/bosses/mini/boss_spikey.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/bosses/parts/gaze.h"
#include "game/actors/bosses/water/boss_scary.h"
#include "game/actors/particles/boss_implode_particle.h"
#include "game/actors/particles/marbles/moley_ball_particle.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/daily_missions.h"
#include "tests/support/game_test.h"
#include "tests/support/point_matchers.h"
#include "tools/autoplay/boss_fight.h"

namespace {

using autoplay::BossFight;

// Counted in frames, for driver.Step. Waits written as kHalfSecond + 1 add a frame so that
// something due at exactly half a second has happened by then.
constexpr int kHalfSecond = autoplay::kFramesPerSecond / 2;
constexpr GridPos kBase = BossFight::kBase;
constexpr GridPos kUnderBody = HexUnderside(kBase)[1];
// Turns a number of frames into the ticks that HitLater takes as its delay.
constexpr float kTicksPerFrame = kTicksPerSecond / autoplay::kFramesPerSecond;

// ---- Attacks: one shot each, of a sort that can hurt the boss.

// At its lowest cell, once it has stopped moving.
void ShootBodyWith(BossFight& fight, ShotKind kind) {
    fight.driver.Step(autoplay::kFramesPerSecond);
    // While it moves, the boss may hold no cells at all, and it may also be gone by now, so either
    // state ends the wait.
    fight.WaitUntil([&] { return !fight.Opponent() || !fight.Opponent()->GetGridTraverser().empty(); });
    // The wait can also run out with the boss still off the grid. Without a cell to aim at, no
    // shot is fired, and the caller's loop simply tries again.
    if (!fight.Opponent() || fight.Opponent()->GetGridTraverser().empty()) return;
    // Rows count downward, so the greatest row is the lowest on screen. Where several cells share
    // that row, the first one in the traverser's order is taken.
    const GridPos lowest = std::ranges::max(fight.Opponent()->GetGridTraverser(), {}, &GridPos::row);
    // Clearing starts one row below the target: for a lowest cell in row 6, from row 7 on. The
    // target's own row is left as it is.
    fight.ClearFrom(lowest.row + 1);
    fight.Shoot(kind, lowest);
}

void ShootBody(BossFight& fight) { ShootBodyWith(fight, ShotKind::Blue); }

// BouncyThrowsOffBallsFromBelow shows that a ball from underneath does Bouncy no harm, so this
// aims two cells west of its middle instead.
void ShootFlank(BossFight& fight) {
    fight.ClearFrom(kBase.row + 1);
    fight.Shoot(ShotKind::Blue, HexMiddle(kBase).West().West());
}

// Needs a live opponent, which AttackUntil checks before each attack. When the boss wears no
// marble colour, a blue ball stands in, since ShotOf is asked only about marbles.
void ShootItsColor(BossFight& fight) {
    const CellType color = fight.Opponent()->MarbleColor();
    ShootBodyWith(fight, IsMarble(color) ? ShotOf(color) : ShotKind::Blue);
}

void BombAHeldMarble(BossFight& fight) {
    // The cast to a reference throws if the boss is of another type, so a wrong pairing in
    // kBossCases fails at once. The other attacks and tricks that cast this way rely on the same.
    const auto& leafy = dynamic_cast<BossLeafy&>(*fight.Opponent());
    const auto isHeld = [&](GridPos pos) { return leafy.HasArmThatHolds(pos); };
    // A failed ASSERT leaves only this helper, not the test that called it. When it passes, some
    // cell is held, so the search on the next line has a result to dereference.
    ASSERT_TRUE(fight.WaitUntil([&] { return std::ranges::any_of(Grid::All(), isHeld); }));
    const GridPos held = *std::ranges::find_if(Grid::All(), isHeld);
    fight.board.TotallyRemoveMarble(held.Below());  // The bomb needs a free cell to come down on.
    fight.Shoot(ShotKind::FlyingBomb, held);
    fight.driver.Step(autoplay::kFramesPerSecond);
}

void ShootOnceSurfaced(BossFight& fight) {
    const auto& moley = dynamic_cast<BossMoley&>(*fight.Opponent());
    ASSERT_TRUE(fight.WaitUntil([&] { return moley.GetState() == BossMoley::State::Up; }));
    // Taken only now that Moley is up, because it may surface somewhere other than where it went
    // down.
    const GridPos middle = HexMiddle(moley.Base());
    fight.board.TotallyRemoveMarble(middle.West().West());
    fight.board.TotallyRemoveMarble(middle.East().East());
    // Aims two cells to the side of the middle, in one of the cells just freed. A middle in column
    // 3 or more is bombed on its west side, one in column 2 or less on its east side.
    fight.Shoot(ShotKind::FlyingBomb, middle.col > 2 ? middle.West().West() : middle.East().East());
    // It needs rows of marbles to come up in.
    for (GridPos pos : Grid::Rows(0, kBase.row + 2)) fight.board.SpawnRandomMarbleIfEmpty(pos);
}

void ShootAnEye(BossFight& fight) {
    // Clears from the top row down, so that no marble catches the ball on its way to the eye.
    fight.ClearFrom(0);
    const Point eye = dynamic_cast<BossScary&>(*fight.Opponent()).EyePosition(BossScary::kLeft);
    // EyePosition gives a point, while Shoot wants a cell, so the point is turned into the cell
    // that contains it.
    fight.Shoot(ShotKind::Blue, fight.board.toGrid(eye));
    fight.driver.Step();
}

// Puts marbles back in its reach, and answers the one on which a cloud settles.
std::optional<GridPos> WaitForCloud(BossFight& fight) {
    for (GridPos pos : Grid::Rows(0, kBase.row)) fight.board.SpawnRandomMarbleIfEmpty(pos);
    // Looks the boss up afresh at each call. Once it is gone, the pointer cast gives null and the
    // answer is no cloud, so nothing reads a destroyed boss.
    const auto cloud = [&] {
        const auto* smokey = dynamic_cast<BossSmokey*>(fight.Opponent());
        return smokey ? smokey->SettledCloud() : std::nullopt;
    };
    fight.WaitUntil([&] { return !fight.Opponent() || cloud(); });
    // Asks again, since the wait also ends when the boss goes or time runs out. In those cases the
    // caller gets nullopt, or a cloud only if one has settled by now.
    return cloud();
}

void BombACloud(BossFight& fight) {
    const std::optional<GridPos> cloud = WaitForCloud(fight);
    // Coming back without a shot still uses up one of the attempts that AttackUntil allows.
    if (!cloud) return;
    constexpr int kFirstRowBelowTopBar = 4;
    // One row below the cloud, but never above row 4: a cloud in row 1 gives row 4, one in row 6
    // gives row 7.
    const GridPos target{cloud->col, std::max(cloud->row + 1, kFirstRowBelowTopBar)};
    // The bomb needs a free cell there. Only a marble is taken away; a cell that holds anything
    // else is left alone.
    if (IsMarble(fight.board.gridType(target))) fight.board.TotallyRemoveMarble(target);
    fight.Shoot(ShotKind::FlyingBomb, target);
    fight.driver.Step(autoplay::kFramesPerSecond);
}

void ShootWhileSpikesAreIn(BossFight& fight) {
    const auto& spikey = dynamic_cast<BossSpikey&>(*fight.Opponent());
    ASSERT_TRUE(fight.WaitUntil([&] { return !spikey.HasSpikesOut(); }));
    ShootBody(fight);
}

void ShootSteel(BossFight& fight) { ShootBodyWith(fight, ShotKind::SteelBall); }

// ---- Tricks, and what does no harm.

void BouncyThrowsOffBallsFromBelow(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    // Had the blue ball stuck, the count below would be one higher; had either ball knocked
    // marbles off, it would be lower.
    fight.Shoot(ShotKind::Blue, kUnderBody);
    fight.Shoot(ShotKind::SteelBall, kUnderBody);
    EXPECT_EQ(fight.CountMarbles(), marbles);
    EXPECT_EQ(fight.Damage(), 0);
}

void ConfettiSpitsMarbles(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    fight.Strike();
    fight.driver.Step(90);
    // Compared as a difference, because the board already holds marbles before the hit.
    EXPECT_THAT(fight.CountMarbles() - marbles, testing::AnyOf(3, 4, 5));
}

void FlameyAnswersAHitWithLava(BossFight& fight) {
    fight.Strike();
    // The last argument is a limit in frames: lava must show within 101 of them.
    EXPECT_TRUE(fight.driver.RunUntil([&] { return !fight.board.actors.lavaBlobs.empty(); }, 101));
}

void FoamyThrowsFoamThatFades(BossFight& fight) {
    const auto& foamy = dynamic_cast<BossFoamy&>(*fight.Opponent());
    // Foam may already be out before the hit, so the hit is judged by the difference and not by
    // the total.
    const int before = foamy.FoamCount();
    fight.Strike();
    EXPECT_EQ(foamy.FoamCount(), before + 1);
    EXPECT_TRUE(fight.WaitUntil([&] { return foamy.FoamCount() == 0; }));
}

void HeavySlidesAndIsSafeMeanwhile(BossFight& fight) {
    fight.Strike();
    // The second strike comes while Heavy is already on its way, and must add nothing to the
    // damage of the first.
    fight.Strike();
    EXPECT_EQ(fight.Damage(), 1);
    fight.driver.Step(autoplay::kFramesPerSecond);

    const Boss& heavy = *fight.Opponent();
    // It may end up on either side, but not in columns 3 to 5.
    EXPECT_THAT(heavy.Base().col, testing::AnyOf(1, 2, 6, 7));
    for (GridPos pos : Grid::Rows(kBase.row, kBase.row + 1)) {
        // In the two rows checked, a cell is either part of the body, and then owned by Heavy, or
        // it holds a marble. A gap left behind by the slide would fail here.
        const bool body = std::ranges::count(heavy.Footprint(), pos) > 0;
        EXPECT_TRUE(body ? fight.board.cells[pos].owner == &heavy : IsMarble(fight.board.gridType(pos)))
            << pos.col << ", " << pos.row;
    }
}

void HueyIsHurtOnlyByItsColor(BossFight& fight) {
    // This first hit hurts whatever its colour, and the colour read next is what Huey wears
    // afterwards. That colour can't be blue, or the blue hit in the loop would raise the damage
    // above 1.
    fight.Strike(HitBy(CellType::Blue));
    const CellType first = fight.Opponent()->MarbleColor();
    for (HitType hit : {HitBy(CellType::Blue), HitType::Bomb, HitType::SteelBall, HitType::FlyingBomb})
        fight.Strike(hit);
    EXPECT_EQ(fight.Damage(), 1);

    fight.Strike(HitBy(first));
    EXPECT_NE(fight.Opponent()->MarbleColor(), first);

    // With no colour left to wear, any ball must do.
    fight.board.census = {};
    fight.Strike(HitType::Rainbow);
    fight.Strike(HitBy(CellType::Blue));
    // One from the opening hit, none from the four in the loop, then one each from the matching
    // colour, the rainbow and the blue ball: 1 + 3 = 4.
    EXPECT_EQ(fight.Damage(), 4);
}

void JumpyTradesPlacesWithAMarble(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    fight.Strike();
    // The strike moves Base to the landing cell at once, while Jumpy is still in the air. The
    // marble there has to be read now, before the landing replaces it.
    const GridPos target = fight.Opponent()->Base();
    const CellType swallowed = fight.board.gridType(target);
    // The swallowed marble turns up in the cell that Jumpy left, which marks the end of the trade.
    // One marble has changed places, so the total stays the same.
    EXPECT_TRUE(fight.WaitUntil([&] { return IsMarble(fight.board.gridType(kBase)); }));
    EXPECT_EQ(fight.board.gridType(kBase), swallowed);
    EXPECT_EQ(fight.board.cells[target].owner, fight.Opponent());
    EXPECT_EQ(fight.CountMarbles(), marbles);
}

void LeafyIsHurtOnlyThroughItsVines(BossFight& fight) {
    // Ten seconds let the vines take hold of marbles. The direct steel hit that follows must still
    // do nothing.
    fight.driver.Step(10 * autoplay::kFramesPerSecond);
    fight.Strike(HitType::SteelBall);
    EXPECT_EQ(fight.Damage(), 0);
    fight.ClearFrom(kBase.row);
    // Counted after the clearing, so that a rise in the next frame can come only from marbles that
    // were added since.
    const int marbles = fight.CountMarbles();
    fight.driver.Step();
    // The harm shows one frame after the marbles were cleared away, without any strike on the
    // body.
    EXPECT_EQ(fight.Damage(), 4);
    EXPECT_GT(fight.CountMarbles(), marbles);
}

// Taking a std::function lets callers pass either a lambda or a pointer to a member such as
// &GridPiece::HasSpecial.
int CountCells(const BossFight& fight, const std::function<bool(const GridPiece&)>& matches) {
    return std::ranges::count_if(Grid::All(), [&](GridPos pos) { return matches(fight.board.cells[pos]); });
}

void MoleyLeavesAHoleThatSwallowsShots(BossFight& fight) {
    const auto& moley = dynamic_cast<BossMoley&>(*fight.Opponent());
    const int marbles = fight.CountMarbles();
    fight.Strike();
    // Moley is already going under from the first strike, so this one must not count.
    fight.Strike();
    EXPECT_EQ(fight.Damage(), 1);
    EXPECT_EQ(fight.CountMarbles(), marbles + 6);

    fight.ClearFrom(kBase.row + 2);
    // Opens the cells on both sides of the hole's middle, so that no marble there stops the ball
    // before it reaches the hole.
    fight.board.TotallyRemoveMarble(HexMiddle(kBase).West());
    fight.board.TotallyRemoveMarble(HexMiddle(kBase).East());
    const int left = fight.CountMarbles();
    fight.Shoot(ShotKind::Blue, HexMiddle(kBase));
    // The ball neither stays on the board nor takes marbles with it. The single sinking particle
    // counted below shows that the hole took it.
    EXPECT_EQ(fight.CountMarbles(), left);
    int sinking = 0;
    for (const auto& particle : fight.board.fieldLayer)
        sinking += dynamic_cast<MoleyBallParticle*>(particle.get()) != nullptr;
    EXPECT_EQ(sinking, 1);

    ASSERT_TRUE(fight.WaitUntil([&] { return moley.GetState() == BossMoley::State::Up; }));
    EXPECT_NE(moley.Base(), kBase);
    // The middle cell and the six around it.
    EXPECT_EQ(CountCells(fight, [&](const GridPiece& piece) { return piece.owner == &moley; }), 7);
    fight.Strike(HitType::SteelBall);
    ASSERT_TRUE(fight.WaitUntil([&] { return moley.GetState() == BossMoley::State::Up; }));
    fight.Strike(HitType::SteelBall);
    // Neither the boss nor any hole may still hold a cell after the second steel hit.
    EXPECT_EQ(CountCells(fight, &GridPiece::HasSpecial), 0);
}

void PaintyRecolorsTheMarblesInReach(BossFight& fight) {
    // Asks for as many blobs as there are marbles on the board, so that each marble in reach can
    // get its turn.
    dynamic_cast<BossPainty&>(*fight.Opponent()).Spit(fight.CountMarbles());
    std::set<int> painted;
    for (int frame = 0; frame < 8 * autoplay::kFramesPerSecond; ++frame) {
        fight.driver.Step();
        for (GridPos pos : Grid::Rows(0, kUnderBody.row)) {
            // A saved marble type shows up only while a cell is being recoloured, so the cells are
            // sampled in each frame and the hits gathered in a set.
            if (IsMarble(fight.board.cells[pos].savedType)) painted.insert(pos.Index());
        }
    }
    for (GridPos pos : Grid::All()) {
        // Reach goes from three rows above the base downward and ends four columns to its right.
        // Painted cells were gathered only down to kUnderBody's row, so the check counts on there
        // being no marbles in reach below that row.
        const bool inReach = pos.row >= kBase.row - 3 && pos.col <= kBase.col + 4;
        EXPECT_EQ(painted.contains(pos.Index()), inReach && IsMarble(fight.board.gridType(pos)))
            << pos.col << ", " << pos.row;
    }
}

void ScaryIsHurtOnlyInTheEyes(BossFight& fight) {
    // Neither a ball at the underside nor a steel hit on the body may do harm; the bomb set off at
    // an eye afterwards does 2.
    fight.Shoot(ShotKind::Blue, kUnderBody);
    fight.Strike(HitType::SteelBall);
    EXPECT_EQ(fight.Damage(), 0);

    const Point eye = dynamic_cast<BossScary&>(*fight.Opponent()).EyePosition(BossScary::kRight);
    fight.board.bombEm(fight.board.toGrid(eye), HitType::Bomb, 0, 0);
    EXPECT_EQ(fight.Damage(), 2);
}

void ShieldysShieldsBreakAndGrowBackOnce(BossFight& fight) {
    auto& shieldy = dynamic_cast<BossShieldy&>(*fight.Opponent());
    EXPECT_FALSE(shieldy.ShieldHit(kUnderBody.Below(), {}));
    // A flying bomb isn't turned away at any cell of the ring, and asking must not cost a shield
    // either.
    for (GridPos pos : HexRing(kBase)) EXPECT_FALSE(shieldy.Deflect(pos, ShotKind::FlyingBomb, {}, {}));
    EXPECT_EQ(shieldy.ShieldCount(), 5);

    // The two passes differ only in what comes back: broken once, the five shields are there again
    // after five and a half seconds; broken a second time, they stay away.
    for (const int regrown : {5, 0}) {
        for (GridPos pos : HexRing(kBase)) shieldy.Deflect(pos, ShotKind::Blue, fight.board.CellCenter(pos), {0, -1});
        EXPECT_EQ(shieldy.ShieldCount(), 0);
        fight.driver.Step(11 * kHalfSecond);
        EXPECT_EQ(shieldy.ShieldCount(), regrown);
    }
    EXPECT_EQ(fight.Damage(), 0);
}

void ShrinkyGivesUpRingAfterRing(BossFight& fight) {
    const Boss* shrinky = fight.Opponent();
    // Counts settled cells of one type, to follow what fills the space that Shrinky gives up.
    const auto countOf = [&](CellType type) {
        return CountCells(fight, [type](const GridPiece& piece) { return piece.IsSettled(type); });
    };
    const auto isSettled = [](const GridPiece& piece) { return piece.IsSettled(); };
    const int filled = CountCells(fight, isSettled);
    // Cells expected before each round of hits. 61, 37, 19 and 7 are full hexagons of four, three,
    // two and one rings around a middle cell. 19 stands twice because a single steel hit at that
    // size isn't yet enough to shrink it, and 7 twice because a bump there doesn't shrink it
    // further.
    for (const int cells : {61, 37, 19, 19, 7, 7}) {
        EXPECT_EQ(CountCells(fight, [&](const GridPiece& piece) { return piece.owner == shrinky; }), cells);
        // Cells given up are filled at once, so the number of settled cells never changes.
        EXPECT_EQ(CountCells(fight, isSettled), filled);
        // Wood appears with the first shrink, to 37 cells, and fire bubbles join it with the
        // second, to 19.
        EXPECT_EQ(countOf(CellType::Wood) > 0, cells <= 37);
        EXPECT_EQ(countOf(CellType::FireBubble) > 0, cells <= 19);
        // The larger sizes need this extra strike on top of the steel ball to lose a ring within
        // one round.
        if (cells > 19) fight.Strike();
        fight.Strike(cells > 7 ? HitType::SteelBall : HitType::Bump);
    }
}

void SmokeyIsHurtOnlyThroughItsClouds(BossFight& fight) {
    fight.Strike(HitType::SteelBall);
    const std::optional<GridPos> cloud = WaitForCloud(fight);
    ASSERT_TRUE(cloud);
    const auto neighbors = cloud->Neighbors();
    // Needs at least one marble next to the cloud. WaitForCloud has filled the empty cells around
    // it for that.
    const GridPos neighbor =
        *std::ranges::find_if(neighbors, [&](GridPos pos) { return IsMarble(fight.board.gridType(pos)); });
    fight.board.TotallyRemoveMarble(neighbor);
    fight.driver.Step();
    EXPECT_EQ(fight.Damage(), 0);
    // The same cell is emptied and filled again: taking a marble away from beside the cloud does
    // nothing, while a new one arriving there costs Smokey a point.
    fight.board.SpawnRandomMarbleIfEmpty(neighbor);
    fight.driver.Step();
    EXPECT_EQ(fight.Damage(), 1);
}

void SpikeyIsHurtOnceEachTimeItsSpikesAreIn(BossFight& fight) {
    const auto& spikey = dynamic_cast<BossSpikey&>(*fight.Opponent());
    // The spikes are still out here, so even steel does nothing.
    fight.Strike(HitType::SteelBall);
    EXPECT_EQ(fight.Damage(), 0);

    // It lets go of what hung from its spikes.
    fight.board.SpawnRandomMarbleIfEmpty(kUnderBody);
    ASSERT_TRUE(fight.WaitUntil([&] { return !spikey.HasSpikesOut(); }));
    EXPECT_EQ(fight.board.gridType(kUnderBody), CellType::Empty);
    // With its spikes in, Spikey gives up its hold on the grid, its own base cell included.
    EXPECT_EQ(fight.board.gridType(kBase), CellType::Empty);

    fight.Strike();
    // Only one hit gets through each time the spikes are in, so the second one is lost.
    fight.Strike();
    EXPECT_EQ(fight.Damage(), 1);
    fight.driver.Step(kHalfSecond + 1);
    // The base cell belongs to Spikey again, half a second after the hit.
    EXPECT_EQ(fight.board.cells[kBase].owner, &spikey);
}

void WindyBlowsShotsAside(BossFight& fight) {
    fight.driver.Step(autoplay::kFramesPerSecond);
    for (const ShotKind kind : {ShotKind::Blue, ShotKind::FireBall}) {
        for (const float side : {-1.0f, 1.0f}) {
            Shot& shot = fight.board.shot;
            // A shot flying straight up, 200 below the boss and 100 to one side. Assigning a whole
            // new shot also drops the sideways speed from the pass before.
            shot = {.kind = kind,
                    .position = fight.Opponent()->GetCenterScreen() + Point{100 * side, 200},
                    .velocity = {0, -1}};
            fight.Opponent()->UpdateF(1);
            // Blown away from the boss means that the sideways speed has the same sign as the
            // side: left of it, -1 times a negative speed is above 0. The fire ball keeps a
            // sideways speed of 0, so its product isn't.
            EXPECT_EQ(shot.velocity.x * side > 0, kind == ShotKind::Blue);
            // The wind turns the shot without making it faster or slower.
            EXPECT_FLOAT_EQ(shot.velocity.Length(), 1);
        }
    }
}

void YetiFillsAndFreezesItsRingAfterAHit(BossFight& fight) {
    fight.Strike();
    fight.driver.Step(kHalfSecond + 1);
    for (GridPos pos : HexRing(kBase)) EXPECT_EQ(fight.board.GetBigObstacleType(pos), ObstacleKind::YetiIce);
}

// One row of the table. A row that names no attack gets ShootBody, which fires a blue ball at the
// lowest cell.
struct BossCase {
    BossId id;
    void (*trick)(BossFight&);
    void (*attack)(BossFight&) = ShootBody;
};

// Each row runs through the four EachBossTest tests, so a boss added here needs an attack that can
// beat it within the limit of AttackUntil as well as a trick.
constexpr BossCase kBossCases[] = {
    {BossId::Bouncy, BouncyThrowsOffBallsFromBelow, ShootFlank},
    {BossId::Confetti, ConfettiSpitsMarbles},
    {BossId::Flamey, FlameyAnswersAHitWithLava},
    {BossId::Foamy, FoamyThrowsFoamThatFades},
    {BossId::Heavy, HeavySlidesAndIsSafeMeanwhile},
    {BossId::Huey, HueyIsHurtOnlyByItsColor, ShootItsColor},
    {BossId::Jumpy, JumpyTradesPlacesWithAMarble},
    {BossId::Leafy, LeafyIsHurtOnlyThroughItsVines, BombAHeldMarble},
    {BossId::Moley, MoleyLeavesAHoleThatSwallowsShots, ShootOnceSurfaced},
    {BossId::Painty, PaintyRecolorsTheMarblesInReach},
    {BossId::Scary, ScaryIsHurtOnlyInTheEyes, ShootAnEye},
    {BossId::Shieldy, ShieldysShieldsBreakAndGrowBackOnce},
    {BossId::Shrinky, ShrinkyGivesUpRingAfterRing},
    {BossId::Smokey, SmokeyIsHurtOnlyThroughItsClouds, BombACloud},
    {BossId::Spikey, SpikeyIsHurtOnceEachTimeItsSpikesAreIn, ShootWhileSpikesAreIn},
    {BossId::Windy, WindyBlowsShotsAside},
    {BossId::Yeti, YetiFillsAndFreezesItsRingAfterAHit, ShootSteel},
};

class EachBossTest : public GameTest, public testing::WithParamInterface<BossCase> {
protected:
    // False if it took too many shots.
    bool AttackUntil(const std::function<bool()>& done) {
        constexpr int kMostShots = 60;
        // The condition is tested before each shot, so none is fired once it holds. A boss that
        // disappears ends the loop too, and the final done() then decides.
        for (int shots = 0; shots < kMostShots && fight.Opponent() && !done(); ++shots) GetParam().attack(fight);
        return done();
    }

    bool Wound() {
        return AttackUntil([this] { return fight.Damage() > 0; });
    }

    const BossKind& kind = GetBossKind(GetParam().id);
    // Built anew for each test from the base fixture's driver, which exists before the members of
    // this class do.
    BossFight fight{driver, GetParam().id};
};

TEST_P(EachBossTest, DoesItsTrick) { GetParam().trick(fight); }

TEST_P(EachBossTest, IsBeatenByShots) {
    constexpr int kDeathBonus = 10000;
    ASSERT_TRUE(AttackUntil([this] { return !fight.Opponent(); })) << fight.Damage() << " damage done";
    // Smokey goes with its last puff, even if some of them found their marble gone and did it no harm.
    EXPECT_GE(fight.Damage(), kind.id == BossId::Smokey ? kind.hitPoints / 2 : kind.hitPoints);
    EXPECT_GE(fight.board.scoring.score, kDeathBonus);
    // Only a full boss marks the attempt as having seen a boss and wins the level with its death.
    // After a mini boss, play goes on.
    EXPECT_EQ(fight.board.attempt.bossSeen, !kind.IsMini());
    EXPECT_EQ(fight.board.attempt.state, kind.IsMini() ? GameState::Playing : GameState::Won);
    driver.Step(5 * autoplay::kFramesPerSecond);  // The implosion outlives the boss.
}

TEST_P(EachBossTest, GoesWithAReplayInMidFight) {
    ASSERT_TRUE(Wound());
    // Loading the level again must take the wounded boss along at once. The second of play that
    // follows would bring out anything that still refers to it.
    fight.board.LoadLevel();
    EXPECT_EQ(Boss::LiveBosses(), 0);
    driver.Step(autoplay::kFramesPerSecond);
}

TEST_P(EachBossTest, GoesWithTheBoardAfterALoss) {
    ASSERT_TRUE(Wound());
    fight.board.GameOver(kBase.row, /*continueOffer=*/false, /*keepMotion=*/false);
    driver.Step(10);
    // The loss alone isn't expected to remove the boss: the count is taken only after the game has
    // closed.
    driver.Close();
    EXPECT_EQ(Boss::LiveBosses(), 0);
}

// The empty first argument leaves out the prefix, and the lambda names each test after its boss
// instead of a number.
INSTANTIATE_TEST_SUITE_P(, EachBossTest, testing::ValuesIn(kBossCases),
                         [](const auto& test) { return BossName(test.param.id); });

using BossTest = GameTest;

TEST_F(BossTest, SpecialsDoMoreDamageAndOneBlastCountsOnce) {
    const std::pair<HitType, int> cases[] = {{HitBy(CellType::Red), 1}, {HitType::Bump, 1},
                                             {HitType::Bomb, 2},        {HitType::FireBall, 2},
                                             {HitType::SteelBall, 3},   {HitType::FlyingBomb, 3}};
    for (const auto& [hit, damage] : cases) {
        Relaunch();
        const BossFight fight(driver, BossId::Foamy);
        // Hits each cell of the body with the same blast, as a wide explosion would. A bomb must
        // still cost 2 in total, not 2 for each cell.
        for (GridPos pos : fight.Opponent()->Footprint()) fight.board.HitBigObstacle(pos, hit, kUnderBody);
        EXPECT_EQ(fight.Damage(), damage) << "hit " << Code(hit);
    }
}

TEST_F(BossTest, TheHintComesOnceAfterEnoughMisses) {
    BossFight fight(driver, BossId::Bouncy);
    // The hint shows only while its tutorial counts as unseen, so it is reset before the misses
    // begin.
    profile.ResetTutorial(TUT_BOSS_BOUNCY);
    for (int miss = 1; miss <= 5; ++miss) {
        fight.Shoot(ShotKind::Blue, kUnderBody);
        driver.Step(2);
        // Exactly the fourth miss brings the dialog. It is then closed, so that the fifth can show
        // that it doesn't come back.
        ASSERT_EQ(autoplay::Current<IntroDialog>() != nullptr, miss == 4) << "miss " << miss;
        if (miss == 4) Tap(IntroDialog::Button::Ok);
    }
}

TEST_F(BossTest, MoleyComesUpAgainWhenOnlyItsHolesAreInTheWay) {
    BossFight fight(driver, BossId::Moley);
    const auto& moley = dynamic_cast<BossMoley&>(*fight.Opponent());
    fight.Strike();
    // With the marbles gone, nothing but the holes added below can stand in Moley's way.
    fight.ClearFrom(0);
    fight.board.descent.scroll = fight.board.descent.wantedScroll = -3 * kRowPitch;  // The ceiling is in full view.
    for (const int col : {2, 5, 8}) fight.board.AddMoleyHole({col, 1});
    // Confirms the setup: the holes in row 1 rule out each cell of row 0 as a base. Coming up in
    // row 0 further down therefore means that a hole gave way.
    for (GridPos pos : Grid::Rows(0, 0)) ASSERT_FALSE(moley.CanGoto(pos)) << pos.col;

    ASSERT_TRUE(fight.WaitUntil([&] { return moley.GetState() == BossMoley::State::Up; }));
    EXPECT_EQ(moley.Base().row, 0);
}

TEST_F(BossTest, AShieldTakesABlastInShieldysPlace) {
    BossFight fight(driver, BossId::Shieldy);
    auto& shieldy = dynamic_cast<BossShieldy&>(*fight.Opponent());
    for (GridPos pos : HexRing(kBase)) {
        const int shields = shieldy.ShieldCount();
        const int damage = fight.Damage();
        shieldy.Hit(HitType::Bomb, /*force=*/true, pos);
        // A cell with a shield loses it and spares the boss; one without lets the bomb's 2 points
        // through. Whichever cells are covered, the ring ends with no shields.
        EXPECT_EQ(fight.Damage() - damage, shieldy.ShieldCount() < shields ? 0 : 2);
    }
    EXPECT_EQ(shieldy.ShieldCount(), 0);
}

// The ball right on an eye, or a hop onto its own cell, must leave them where they are.
TEST(BossPartsTest, NoDistanceMovesNothing) {
    const Point socket{100, 200};
    Gaze gaze;
    gaze.EaseToward(socket, 1);
    // Start and end are the same point, so a direction worked out from the distance between them
    // would be zero divided by zero.
    EXPECT_EQ(gaze.Eye(socket, /*reach=*/4), socket);
    EXPECT_EQ(FlightStep(socket, socket, /*speed=*/6), 1);
}

// Foamy measures its way down the screen in whole pixels.
TEST_F(BossTest, FoamyActsOnceItsRowIsAWholePixelPastEachLine) {
    // Values lie on both sides of each line. 50.5 counts as pixel 50, which isn't past 50, while
    // 51 is.
    const struct {
        float screenY;
        bool splats;     // Past 50.
        bool bubbles;    // Past 0.
        bool announces;  // Past 100.
    } cases[] = {{0.5f, false, false, false}, {1, false, true, false},     {50.5f, false, true, false},
                 {51, true, true, false},     {100.5f, true, true, false}, {101, true, true, true}};
    autoplay::SkipTutorials();
    GameBoard& board = autoplay::OpenField(autoplay::SketchLevel({"R C Y G M B O R C 29", "", "", ""}));
    ASSERT_TRUE(autoplay::WaitUntilReady(driver, board));
    constexpr GridPos kFoamyBase{4, 4};
    for (const auto& [screenY, splats, bubbles, announces] : cases) {
        // Scrolls the field so that Foamy's base row stands exactly screenY below the top of the
        // screen.
        board.descent.scroll = board.toWorldY(kFoamyBase.row) - screenY;
        // Particles and the flag from the case before would pass for Foamy's own, so both are
        // reset before it is made.
        board.fieldLayer.clear();
        board.attempt.bossSeen = false;
        BossFoamy foamy(board, kFoamyBase);
        foamy.UpdateF(200);  // Past the wait for its first foam.
        EXPECT_EQ(foamy.FoamCount() > 0, splats) << "at " << screenY;
        EXPECT_EQ(!board.fieldLayer.empty(), bubbles) << "at " << screenY;
        EXPECT_EQ(board.attempt.bossSeen, announces) << "at " << screenY;
    }
}

// A delayed hit that beats a mini boss leaves the rest of its frame to run.
TEST_F(BossTest, AMarbleThatJumpySpatLandsEvenInTheFrameInWhichJumpyIsBeaten) {
    struct Hop {
        GridPos target;
        CellType swallowed;
        int frames = 0;  // Until the marble came down where it took off.
        CellType landed = CellType::Empty;
        bool beaten = false;
    };
    // Hurt into a hop, it loses all but one hit point in the air. The last hit falls due `killAfter` ticks later.
    const auto hop = [this](float killAfter, int most) {
        Relaunch();
        BossFight fight(driver, BossId::Jumpy);
        Boss& jumpy = *fight.Opponent();
        // The same seed just before the strike makes both runs hop to the same cell; the
        // comparison of targets below checks that.
        SeedRand(7);
        fight.Strike();
        Hop hop{.target = jumpy.Base(), .swallowed = fight.board.gridType(jumpy.Base())};
        for (int hit = 0; hit < 3; ++hit) fight.Strike();
        // Waits in the air with Jumpy and falls due during the driver's steps.
        jumpy.HitLater(HitBy(CellType::Red), killAfter, /*force=*/true);
        // Stops as soon as the marble is down on the take-off cell, or after `most` frames if it
        // never lands.
        while (!IsMarble(fight.board.gridType(kBase)) && hop.frames < most) {
            driver.Step();
            ++hop.frames;
        }
        hop.landed = fight.board.gridType(kBase);
        hop.beaten = !fight.Opponent();
        return hop;
    };
    // The first run only measures: its last hit is due after ten seconds, but it watches for five
    // at most, so Jumpy lives through the landing.
    const Hop unbeaten = hop(10 * kTicksPerSecond, 5 * autoplay::kFramesPerSecond);
    ASSERT_FALSE(unbeaten.beaten);
    ASSERT_TRUE(IsMarble(unbeaten.swallowed));
    ASSERT_EQ(unbeaten.landed, unbeaten.swallowed);

    // Half a frame less puts the hit inside the landing frame. If the landing took 30 frames, the
    // hit is due after 29.5: not yet in frame 29, but in frame 30. The limit of 30 frames then
    // demands the marble in that very frame.
    const Hop beaten = hop((static_cast<float>(unbeaten.frames) - 0.5f) * kTicksPerFrame, unbeaten.frames);
    ASSERT_EQ(beaten.target, unbeaten.target);
    EXPECT_TRUE(beaten.beaten);
    EXPECT_EQ(beaten.landed, unbeaten.swallowed);
}

TEST_F(BossTest, SpikeyBeatenAsItsSpikesAreDueOutPutsThemOutAndStillCountsAsBeaten) {
    SetDailyMission(0, MissionId::NailIt);
    BossFight fight(driver, BossId::Spikey);
    auto& spikey = dynamic_cast<BossSpikey&>(*fight.Opponent());
    ASSERT_TRUE(fight.WaitUntil([&] { return !spikey.HasSpikesOut(); }));
    fight.Strike(HitType::SteelBall);
    // Waits through a full round of spikes out and in again, so that the 400 ticks below start as
    // the spikes have just gone in.
    ASSERT_TRUE(fight.WaitUntil([&] { return spikey.HasSpikesOut(); }));
    ASSERT_TRUE(fight.WaitUntil([&] { return !spikey.HasSpikesOut(); }));

    // The spikes stay in for 400 ticks, and the last hit falls due in the frame in which they are to come out.
    constexpr std::string_view kExtend = "boss_spikey_extend";
    spikey.HitLater(HitType::SteelBall, 400, /*force=*/true);
    bool spikesWereIn = false;
    int extended = 0;
    ASSERT_TRUE(fight.WaitUntil([&] {
        // Must come first, since `spikey` may not be touched once the boss is gone. It also leaves
        // the two variables as they were at the last look before the end, so one more play of the
        // sound must belong to the final frame.
        if (!fight.Opponent()) return true;
        spikesWereIn = !spikey.HasSpikesOut();
        extended = driver.TimesPlayed(kExtend);
        return false;
    }));
    EXPECT_TRUE(spikesWereIn);
    EXPECT_EQ(driver.TimesPlayed(kExtend), extended + 1);
    EXPECT_EQ(profile.DailyMissionGetCountByIndex(0), 1);
}

// Spikey counts for its mission when it is beaten, whatever its spikes, and when a won level's clear-out takes it with
// its spikes in; taken with its spikes out, it was never beaten.
TEST_F(BossTest, SpikeyCountsWhenBeatenOrClearedOutWithItsSpikesIn) {
    struct Case {
        const char* name;
        bool beaten;
        bool spikesOut;
        int counted;
    };
    constexpr Case kCases[] = {
        {"beaten, spikes in", true, false, 1},
        {"beaten, spikes out", true, true, 1},
        {"cleared out, spikes in", false, false, 1},
        {"cleared out, spikes out", false, true, 0},
    };
    for (const auto& [name, beaten, spikesOut, counted] : kCases) {
        SCOPED_TRACE(name);
        Relaunch();
        SetDailyMission(0, MissionId::NailIt);  // Afresh: a won level keeps what the case before counted.
        BossFight fight(driver, BossId::Spikey);
        auto& spikey = dynamic_cast<BossSpikey&>(*fight.Opponent());
        // Hits are repeated until Hit answers true, with the spikes drawn in before each, because
        // otherwise only the first would count.
        if (beaten) {
            // Each drawing in of its spikes lets one hit through.
            do {
                spikey.SpikesIn();
            } while (!spikey.Hit(HitType::SteelBall, /*force=*/true, kNoCell));
        }
        // Sets the spikes as the case wants them only after the hits, which themselves need them
        // in.
        spikesOut ? spikey.SpikesOut() : spikey.SpikesIn();
        beaten ? fight.board.DestroyBigObstacle(&spikey) : fight.board.BossLevelComplete();
        ASSERT_TRUE(fight.WaitUntil([&] { return !fight.Opponent(); }));
        EXPECT_EQ(profile.DailyMissionGetCountByIndex(0), counted);
    }
}

// ---- Death effects and the wobble of the cells under a boss.

constexpr unsigned kSeed = 11;
// Its two parts differ in size and sign, so an axis that is swapped or flipped shows in the
// result.
constexpr Point kWobble{3, -2};

// The pieces of an implosion, by where their pictures stand, and the bonuses that the death scatters.
struct DeathEffect {
    Point center;  // Of the implosion.
    std::vector<Point> pieces;
    std::vector<Point> bonuses;
};

// Gives the boss's cells one common wobble, runs only its death effect and gathers what that adds.
// Particles and texts already there are cleared first, and the seed is set again so that two calls
// make the same random draws and can be compared piece by piece.
DeathEffect AddDeathEffect(GameBoard& board, Boss& boss, Point wobble) {
    for (GridPos pos : boss.GetGridTraverser()) board.cells[pos].wobble.offset = wobble;
    board.fieldLayer.clear();
    for (FlyingText& text : board.texts->images) text.reset();
    SeedRand(kSeed);
    boss.AddDeathEffect();

    DeathEffect effect;
    for (const auto& particle : board.fieldLayer) {
        const auto* piece = dynamic_cast<const BossImplodeParticle*>(particle.get());
        if (!piece) continue;
        // The first piece found stands for the middle of the implosion. This is its own position,
        // whereas `pieces` holds where each picture is drawn.
        if (effect.pieces.empty()) effect.center = {piece->x, piece->y};
        effect.pieces.push_back(piece->PictureAt());
    }
    for (FlyingText& text : board.texts->images) {
        // The texts live in a fixed set of slots, and those that are done are empty ones.
        if (!text.IsDone()) effect.bonuses.push_back(text.Position());
    }
    return effect;
}

struct WobbleCase {
    BossId id;
    bool follows;  // Whatever the case tests moves with the wobble.
};

class DeathEffectTest : public GameTest, public testing::WithParamInterface<WobbleCase> {
protected:
    BossFight fight{driver, GetParam().id};
    // Refers into `fight`, so it has to be declared after it.
    Boss& boss = *fight.Opponent();
};

using ImplosionTest = DeathEffectTest;

// Some bosses break up where they are drawn, and some with the wobble of their cells.
TEST_P(ImplosionTest, PiecesStandWhereTheBossIsDrawnOrWobbleWithIt) {
    const DeathEffect still = AddDeathEffect(fight.board, boss, {});
    const DeathEffect wobbling = AddDeathEffect(fight.board, boss, kWobble);
    ASSERT_FALSE(still.pieces.empty());
    ASSERT_EQ(wobbling.pieces.size(), still.pieces.size());
    // The second run differs from the first only in the wobble, so pieces must move by exactly
    // that or not at all.
    const Point shift = GetParam().follows ? kWobble : Point{};
    for (size_t i = 0; i < still.pieces.size(); ++i) {
        // An eye looks from its new place, so it may turn a little.
        EXPECT_NEAR(wobbling.pieces[i].x - still.pieces[i].x, shift.x, 0.1f) << "piece " << i;
        EXPECT_NEAR(wobbling.pieces[i].y - still.pieces[i].y, shift.y, 0.1f) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, ImplosionTest,
                         testing::Values(WobbleCase{BossId::Confetti, true}, WobbleCase{BossId::Spikey, true},
                                         WobbleCase{BossId::Jumpy, true}, WobbleCase{BossId::Moley, false}),
                         [](const auto& test) { return BossName(test.param.id); });

using BonusTest = DeathEffectTest;

// The ten bonuses land about the middle of the implosion, or about that and the wobble.
TEST_P(BonusTest, ScatterAboutTheMiddleOfTheImplosion) {
    // A mini boss is first hit until Hit answers true, since its bonuses belong to being beaten. A
    // full boss skips the loop.
    while (boss.IsMiniBoss() && !boss.Hit(HitBy(CellType::Red), /*force=*/true, kNoCell)) {
    }
    const DeathEffect effect = AddDeathEffect(fight.board, boss, kWobble);
    EXPECT_EQ(effect.bonuses.size(), 10u);
    // The first bonus takes the first two draws.
    const Point center = effect.center + (GetParam().follows ? kWobble : Point{});
    // Bonuses land in a square around the middle: for a reach of 100, each axis is offset by
    // Rand(200) - 100.
    const float reach = boss.IsMiniBoss() ? 100 : 150;
    // Starting again from the seed that AddDeathEffect used repeats the effect's draws, so x has
    // to be drawn before y, just as for the first bonus.
    SeedRand(kSeed);
    const float x = Rand(2 * reach) - reach;
    const float y = Rand(2 * reach) - reach;
    EXPECT_THAT(effect.bonuses, testing::Contains(IsNear(center.x + x, center.y + y)));
}

INSTANTIATE_TEST_SUITE_P(, BonusTest,
                         testing::Values(WobbleCase{BossId::Confetti, true}, WobbleCase{BossId::Jumpy, false},
                                         WobbleCase{BossId::Moley, false}),
                         [](const auto& test) { return BossName(test.param.id); });

struct MiniBossCase {
    BossId id;
    MissionId mission;
};

class MiniBossTest : public GameTest, public testing::WithParamInterface<MiniBossCase> {};

TEST_P(MiniBossTest, OutlivingTheLevelImplodesItOnceAndEarnsNothing) {
    // Filled in the order of the loop: the outlived boss first, then the beaten one.
    std::vector<int> implosionPieces;
    for (const bool beaten : {false, true}) {
        SCOPED_TRACE(beaten ? "beaten" : "outlived");
        Relaunch();
        SetDailyMission(0, GetParam().mission);
        BossFight fight(driver, GetParam().id);
        if (beaten) {
            // Spikey is hurt only while its spikes are in.
            driver.RunUntil(
                [&] {
                    // Strikes anew at each check. The test for null matters because the boss may
                    // disappear between two of them.
                    if (fight.Opponent()) fight.Strike();
                    return !fight.Opponent();
                },
                60 * autoplay::kFramesPerSecond);
        } else {
            fight.board.GameOver(kBase.row, /*continueOffer=*/false, /*keepMotion=*/false);
        }
        driver.Step(2);
        EXPECT_EQ(fight.Opponent(), nullptr);
        // A boss that merely goes down with a lost level adds nothing to its mission.
        EXPECT_EQ(profile.DailyMissionGetCountByIndex(0), beaten ? 1 : 0);

        int pieces = 0;
        for (const auto& particle : fight.board.fieldLayer)
            pieces += dynamic_cast<BossImplodeParticle*>(particle.get()) != nullptr;
        implosionPieces.push_back(pieces);
    }
    // Each of its sprites implodes once, as when it is beaten.
    EXPECT_GT(implosionPieces[1], 0);
    // More pieces in the lost level would mean that a sprite imploded twice, fewer that one was
    // left out.
    EXPECT_EQ(implosionPieces[0], implosionPieces[1]);
}

INSTANTIATE_TEST_SUITE_P(, MiniBossTest,
                         testing::Values(MiniBossCase{BossId::Jumpy, MissionId::ScaredyCat},
                                         MiniBossCase{BossId::Spikey, MissionId::NailIt},
                                         MiniBossCase{BossId::Confetti, MissionId::PartyPooper}),
                         [](const auto& test) { return BossName(test.param.id); });

}  // namespace
