// The balls that fly their own way: steel, exploding, lobbed, ghost and fire.

#include <algorithm>
#include <utility>

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/shots/flight.h"

namespace {

// Moves the balls that don't follow the plain rules, with one Update method for each way of
// flying. Steel and exploding balls share PloughForward, MeetWalls and TouchedCell and differ in
// what a touched cell does to them. The ghost tries a match in the cells it enters, the lobbed
// ball follows a curve to its target cell, and the fire ball steers along the cells of firePath.
// All of them work on board.shot. A flight that isn't cut short finishes through PutBall or
// through EndWithoutLanding, which fetches the next ball unless the shot came from a power-up.
void EndWithoutLanding(GameBoard& board) {
    board.CheckStamps();
    if (!std::exchange(board.shot.fromPowerUp, false)) board.GetNextBall();
    board.shot.kind = ShotKind::None;
}

bool IsBehindHud(const GameBoard& board) { return board.shot.position.y < 70; }

// Measured in field coordinates, so this limit sinks with the field, while the HUD line stays at a
// fixed height on the screen.
bool IsAtCeiling(const GameBoard& board) { return board.descent.ToField(board.shot.position).y < kCellCenterY; }

void StyleAsTrail(MovingFadingParticle& flame, const Shot& shot, int cel) {
    flame.cel = cel;
    flame.setSpeed(10);
    // The flame starts against the flight at twice its speed: a ball moving by (3, -4) throws it
    // off at (-6, 8), and it ends in a slow rise.
    flame.setSrcVector(shot.velocity * -2);
    flame.setDstVector(0, -1);
    flame.setScale(1, 0.1f);
}

int RandomFlameCel() { return Rand(24); }

// ---- The steel ball and the exploding ball plough through what they touch

void PloughForward(GameBoard& board, float ticks) { board.shot.position += board.shot.velocity * ticks; }

// Turns the ball at a wall, where it stays, and finds the cell that it is tested from.
void MeetWalls(GameBoard& board) {
    Shot& shot = board.shot;
    ReflectAtWalls(shot.position, shot.velocity);
    shot.cell = CollisionCell(board, shot.position);
}

// Tries the cell above, the one above aslant and the one to the side ahead, in that order. The
// first occupied one within kTouchDistance decides, so a sub-step deals with one cell at most. If
// that one lies outside the grid, the result is empty and later candidates aren't tried.
std::optional<GridPos> TouchedCell(const GameBoard& board) {
    const Shot& shot = board.shot;
    const GridPos side = SideAhead(shot.cell, shot.velocity).value_or(kNoCell);
    for (GridPos pos : {shot.cell.Above(), shot.cell.AboveAslant(), side}) {
        if (!board.grid(pos) || board.distance(shot.position, pos) >= kTouchDistance) continue;
        return pos.IsInside() ? std::optional(pos) : std::nullopt;
    }
    return std::nullopt;
}

void Smash(GameBoard& board, GridPos pos, float radius, float strength) {
    GridPiece& piece = board.cells[pos];
    board.CountPops(1);
    if (IsLightningOrb(piece.type)) piece.savedType = GridPiece::kArmed;
    piece.StartPop(0, board.shot.chain);
    board.RecursiveUndirectionalBounce(pos, radius, strength);
    board.IncScoreChain();
    // The + 1 is the smashed cell itself: if countFall returns 3, StampPops gets 4.
    board.StampPops(board.countFall(/*openChain=*/true, board.scoring.chains[board.shot.chain].ballInfoId) + 1);
}

// True means that the hit finished the obstacle and that it has been destroyed, so callers must
// not use it afterwards. SteelBallBreaks asks for its Kind only after a false.
bool SmashObstacle(GameBoard& board, BigObstacle& obstacle) {
    if (!obstacle.Hit(HitType::SteelBall, /*force=*/true, kNoCell)) return false;
    board.DestroyBigObstacle(&obstacle);
    return true;
}

void Clank(GameBoard& board) {
    const Point at = board.shot.position;
    Board::PlaySound(SOUND_UNBREAKABLE_STEEL_COLLIDE, 0.2f);
    auto& ball = board.fieldLayer.add<MovingFadingParticle>(at.x, at.y, board.cellImages[CellType::SteelBall].handle);
    ball.setScale(1, 0.05f);
    // Starts at the speed of the descending field, so that the shrinking ball keeps to the cell it
    // struck.
    ball.setSrcVector(0, board.descent.speed);
    ball.setDstVector(0, 0);
    ball.setSpeed(8);
    board.fieldLayer.addPoffEffect(at.x, at.y, &IMAGE__GAME_INTERFACE_PARTICLE_STAR, /*count=*/16,
                                   /*power=*/3, 255, 255, 255, 0, 0, /*radius=*/0, /*rotating=*/false,
                                   /*additive=*/true);
}

// False when the cell stops the ball.
bool SteelBallBreaks(GameBoard& board, GridPos pos) {
    GridPiece& piece = board.cells[pos];
    // An obstacle cell without an owner has nothing to hit, so it falls through to the tests for
    // ordinary cells.
    if (BigObstacle* obstacle = piece.type == CellType::Obstacle ? piece.owner : nullptr) {
        if (SmashObstacle(board, *obstacle)) return true;
        obstacle->Kind() == ObstacleKind::Fire ? board.AddLavaBurst(board.shot.position) : Clank(board);
        return false;
    }
    if (IsUnbreakable(piece.type)) {
        if (piece.type == CellType::Unbreakable) piece.pulseAngle = kPi;
        Clank(board);
        return false;
    }
    Smash(board, pos, 400, 256);
    return true;
}

// False when an obstacle withstands it.
bool ExplodingBallBreaks(GameBoard& board, GridPos pos) {
    const GridPiece& piece = board.cells[pos];
    if (piece.type == CellType::Obstacle && piece.owner) return SmashObstacle(board, *piece.owner);
    if (IsUnbreakable(piece.type)) {
        // An unbreakable cell uses the ball up instead of stopping it. The result is true, so the
        // sub-steps run on, and with popsLeft at 0 UpdateFlyingSuperBall puts the ball down after
        // its loop, unless it has vanished.
        board.shot.popsLeft = 0;
        return true;
    }
    Smash(board, pos, 256, 128);
    // These types break without using up a pop. With 6 pops left, smashing two marbles and a key
    // leaves 4.
    if (!IsOneOf(piece.type, CellType::EmptyBubble, CellType::SmallKey, CellType::Key, CellType::BumperOrb,
                 CellType::MoleHole)) {
        --board.shot.popsLeft;
    }
    return true;
}

void LeaveExplodingTrail(GameBoard& board) {
    const Shot& shot = board.shot;
    // Both layers take the same cel, so that the additive glow covers the same flame shape as the
    // layer beneath it.
    const int cel = RandomFlameCel();
    for (const bool glow : {false, true}) {
        auto& flame =
            board.fieldLayer.add<MovingFadingParticle>(shot.position.x, shot.position.y, &IMAGE__GAME_FIRE_BALL);
        StyleAsTrail(flame, shot, cel);
        flame.setColor(glow ? Color{255, 128, 64, 192} : Color{255, 192, 0, 128});
        flame.setAdditive(glow);
    }
}

// ---- The ghost marble

void BurstGhost(GameBoard& board) {
    const Shot& shot = board.shot;
    for (const bool glow : {false, true}) {
        auto& burst =
            board.fieldLayer.add<RMFParticle>(shot.position.x, shot.position.y, &IMAGE__GAME_GHOST_MARBLE, 0, 4);
        burst.setColor(sGhostBallColors[ColorOf(shot.kind)].WithAlpha(glow ? 255 : 64));
        burst.setScale(0.25f, 3);
        burst.setCombinedSpeed(0.03f);
        burst.setAdditive(glow);
    }
}

// The ghost poses as a marble in the cell for as long as it takes to try a match.
bool GhostMatches(GameBoard& board, GridPos pos) {
    const CellType marble = MarbleOfColor(ColorOf(board.shot.kind));
    GridPiece& piece = board.cells[pos];
    // The whole piece is copied, because posing changes its owner as well as its type.
    const GridPiece before = piece;
    piece.Settle(marble);
    piece.owner = nullptr;
    board.scoring.popSum = {};

    const int popped = board.popEm(pos, 0);
    if (popped > 0) {
        // Read before IncScoreChain, so that GoodShot gets the id of the chain in which the match
        // was made.
        const int shotId = board.scoring.CurrentChain().ballInfoId;
        board.IncScoreChain();
        board.GoodShot(popped, 0, /*skullHit=*/false, shotId);
    }
    if (popped > 0 && before.type == marble) return true;  // It was that marble, and goes with its group.

    // In other cases the cell gets its former content back, whether or not anything popped: a
    // ghost that matches from an empty cell leaves that cell empty.
    piece = before;
    // An obstacle that has left the field meanwhile can no longer hold the cell.
    const auto& obstacles = board.actors.obstacles;
    // The owner is compared with the listed obstacles but not followed, since the pops may have
    // destroyed the obstacle it points to.
    if (piece.owner &&
        std::ranges::find(obstacles, piece.owner, &std::unique_ptr<BigObstacle>::get) == obstacles.end()) {
        piece.owner = nullptr;
        piece.type = CellType::Empty;
    }
    return popped > 0;
}

// ---- The fire ball

void SteerFireBall(GameBoard& board, float ticks) {
    constexpr float kWaypointReach = 48;
    Shot& shot = board.shot;
    FirePath& path = shot.firePath;
    const Point way = board.toScreen(path.cells[path.index]) - shot.position;
    shot.velocity = Blend(shot.velocity, way.Normalized(), 0.01f * ticks);
    shot.position += shot.velocity * ticks;
    if (way.Length() >= kWaypointReach) return;

    // The index needs no range check here, because UpdateSearchBall steers only while index + 1 is
    // below the size of the path. The next cell is struck as soon as the ball was within 48 of the
    // current one, so before the ball arrives there.
    const GridPos next = path.cells[++path.index];
    board.RecursiveUndirectionalBounce(next, 256, 128);
    board.gridBallTest(next);
}

void HomeFireBall(GameBoard& board) {
    Shot& shot = board.shot;
    const GridPos target = shot.firePath.cells.back();
    // One unit per sub-step, whatever `ticks` is, so the ball can't leap over the reach of 4
    // around its target. From 36 units away, with the field at rest, 33 sub-steps bring it to 3,
    // which happens in the third frame.
    shot.position += (board.toScreen(target) - shot.position).Normalized();
    if ((board.toScreen(target) - shot.position).Length() >= 4) return;

    // UpdateSearchBall tests this flag before another sub-step, so clearing it ends the flight in
    // mid-frame.
    shot.firePath.active = false;
    board.PutBall(target, 0, /*place=*/false);
    board.AddSearcherBoom(shot.position);
}

}  // namespace

void GameBoard::UpdateFlyingDank(float ticks) {
    // The ball is gone in mid-frame when it has won the level.
    for (int step = 0; step < Shot::kSubSteps && shot.IsFlying(); ++step) {
        PloughForward(*this, ticks);
        // The flame trails the way the ball came, even where a wall turns it.
        if (step % 9 == 0 && shot.multiplier > 1) {
            auto& flame =
                fieldLayer.addFirst<RMFParticle>(shot.position.x, shot.position.y, &IMAGE__GAME_FIRE_BALL, 0, 0);
            StyleAsTrail(flame, shot, RandomFlameCel());
            flame.setAdditive(true);
            flame.setColor(kWhite.WithAlpha(128));
        }
        MeetWalls(*this);
        // The boss comes before the touched cell, so a deflected ball breaks nothing in this
        // sub-step.
        if (DeflectedByBoss(*this, shot.cell)) return EndWithoutLanding(*this);
        const std::optional<GridPos> touched = TouchedCell(*this);
        const bool stopped = touched && !SteelBallBreaks(*this, *touched);
        if (stopped || IsBehindHud(*this) || IsAtCeiling(*this)) return EndWithoutLanding(*this);
    }
}

void GameBoard::UpdateFlyingSuperBall(float ticks) {
    bool vanishes = false;
    for (int step = 0; step < Shot::kSubSteps; ++step) {
        PloughForward(*this, ticks);
        MeetWalls(*this);
        const std::optional<GridPos> touched = TouchedCell(*this);
        const bool stopped = touched && !ExplodingBallBreaks(*this, *touched);
        // Breaking a cell can end the flight. The return keeps the code below from ending or
        // landing that shot a second time.
        if (!shot.IsFlying()) return;
        // Going behind the HUD doesn't end the loop: the ball can break more cells for the rest of
        // the frame and is removed afterwards. The flag sticks, so it outranks a landing at the
        // ceiling in the same frame.
        vanishes |= !stopped && IsBehindHud(*this);
        if (stopped || IsAtCeiling(*this)) {
            shot.popsLeft = 0;
            break;
        }
        if (step % 6 == 0) LeaveExplodingTrail(*this);
    }
    if (vanishes) return EndWithoutLanding(*this);
    if (shot.popsLeft <= 0) PutBall(shot.cell, 0, /*place=*/false);
}

void GameBoard::UpdateFlyingGrenade(float ticks) {
    Lob& lob = shot.lob;
    lob.progress += lob.speed * ticks;
    // Progress runs to 1 at the target cell. From 0, with a speed of 0.25 and one tick per frame,
    // the ball is placed at 0.25, 0.5 and 0.75, and the fourth frame lands and explodes it.
    if (lob.progress >= 1) {
        PutBall(lob.target, 0, /*place=*/false);
        return AddExplosion(BlastCenter(*this, lob.target));
    }
    const Point target = toScreen(lob.target);  // It comes down with the field.
    lob.curve.setEndPoint(target.x, target.y, 1.0f);
    shot.frameStart = shot.position;
    shot.position = {lob.curve.x(lob.progress), lob.curve.y(lob.progress)};
}

void GameBoard::UpdateFlyingGhostBall(float ticks) {
    const float fall = descent.speed * ticks / Shot::kSubSteps;
    GridPos previous = toGrid(shot.position);
    for (int step = 0; step < Shot::kSubSteps; ++step) {
        shot.position += shot.velocity * ticks + Point{0, fall};
        if (const int side = ReflectAtWalls(shot.position, shot.velocity)) shot.position.x = WallX(side);
        if (IsBehindHud(*this) || IsAtCeiling(*this)) return EndWithoutLanding(*this);

        const GridPos pos = toGrid(shot.position);
        // The exchange stores the new cell and yields the old one, so a match is tried once on
        // entering a cell: sub-steps in cells A, A, B, B try B a single time. The cell in which
        // the frame begins isn't tried.
        if (std::exchange(previous, pos) != pos && GhostMatches(*this, pos)) {
            BurstGhost(*this);
            return EndWithoutLanding(*this);
        }
    }
}

void GameBoard::UpdateSearchBall(float ticks) {
    constexpr int kSubSteps = 12;
    const FirePath& path = shot.firePath;
    for (int step = 0; step < kSubSteps && path.active; ++step) {
        if (step % 6 == 0) {
            auto& flame =
                fieldLayer.addFirst<MovingFadingParticle>(shot.position.x, shot.position.y, &IMAGE__GAME_FIRE_BALL);
            StyleAsTrail(flame, shot, RandomFlameCel());
            flame.setAdditive(true);
        }
        // A path of three cells is steered at index 0 and 1 and homed in on at 2. A path of one
        // cell goes straight to homing.
        path.index + 1 < std::ssize(path.cells) ? SteerFireBall(*this, ticks) : HomeFireBall(*this);
    }
}
