// The flight of a marble, a bomb or a rainbow, from the launcher to the cell where it comes to rest.

#include <climits>
#include <cmath>

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/actors/particles/marbles/moley_ball_particle.h"
#include "game/actors/particles/wobbling_text_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/shots/flight.h"
#include "game/profile/progress_reports.h"

namespace {

// Moves the ball in flight by one frame and settles how that frame ends. UpdateFlyingBall hands
// the frame to FlyFrame, which runs SubStep until an Outcome other than Flying turns up. A
// sub-step moves the ball, applies a special in the cell it has reached, reflects it at the walls
// and then tests for contact, so that test works on the position the walls have corrected. Landed
// leads to Land, which looks for a free cell and puts the ball there, while Lost clears the shot
// and asks for the next ball. All steps share board.shot.
constexpr int kExplodingBallPops = 6;
constexpr float kBounceVolume = 0.8f;
constexpr int kSubStepsPerFlame = 9;  // A multiplied ball trails fire.
constexpr float kBallRadius = 30;
constexpr float kBankHoldTicks = 10;

// Transformed ends the frame like Landed and Lost, but the shot lives on under its new kind:
// UpdateFlyingBall neither lands nor replaces it.
enum class Outcome { Flying, Landed, Lost, Transformed };

void LeaveMultiplierTrail(GameBoard& board) {
    const Shot& shot = board.shot;
    const float power = 1 + Rand(2.0f);
    board.fieldLayer.addPoffEffect(shot.position.x, shot.position.y, &IMAGE__GAME_INTERFACE_FIRE_PARTICLE,
                                   /*count=*/8, power, 255, 255, 255, shot.velocity.x * 4, shot.velocity.y * 4,
                                   /*radius=*/16, /*rotating=*/false, /*additive=*/true);
}

void SparkFuse(GameBoard& board) {
    constexpr float kFuseLength = 45;
    const Point fuse = Heading(-ToRadians(board.effects.spinAngle + 45));
    const Point tip = board.shot.position + Point{-4, -1} + fuse * kFuseLength;
    auto& spark = board.fieldLayer.add<MovingFadingParticle>(tip.x, tip.y, &IMAGE__GAME_INTERFACE_FIRE_PARTICLE);
    spark.cel = Rand(4);
    const Point scatter = RandomHeading();
    spark.setAdditive(true);
    // The speed is the product of both headings on each axis, so a fuse with no sideways part
    // gives its sparks no sideways drift.
    spark.setSrcVector(2 * fuse.x * scatter.x, 2 * fuse.y * scatter.y);
    spark.setDstVector(0, 0);
    spark.setVectorSpd(0.015f);
    spark.setSpeed(4);
}

void PassMultiplier(GameBoard& board, GridPos pos, bool triple) {
    Board::PlaySound(triple ? SOUND_3X_HIT : SOUND_2X_HIT);
    ++board.shot.multiplierHits;
    CountAchievement(AchievementId::MultiplicationMaster);
    // Factors multiply rather than add: a multiplier of 2 becomes 6 at a triple cell.
    board.shot.multiplier *= triple ? 3 : 2;
    board.RemoveChanger(pos);

    const Point at = board.toScreenF(pos) + Point{12, 16};
    auto& text =
        board.hudLayer.add<WobblingTextParticle>(at.x, at.y, triple ? &IMAGE__GAME_X3_TEXT : &IMAGE__GAME_X2_TEXT);
    text.setDstVector(0, -1);
    text.setCombinedSpeed(0.005f);
    if (!triple) board.AddPopEffect(board.CellCenter(pos), ShotOf(CellType::EmptyBubble), /*sound=*/true);
}

void PassFireInTheHole(GameBoard& board, GridPos pos) {
    CountMission(MissionId::MarbleIgniter);
    CountAchievement(AchievementId::AvidBurner);
    board.shot.kind = ShotKind::ExplodingBall;
    board.shot.popsLeft = kExplodingBallPops;
    board.RemoveChanger(pos);
    // Smash pops cells under shot.chain, so a chain is reserved now, before the exploding ball
    // breaks its first cell.
    board.shot.chain = board.scoring.ReserveChain();
    board.SetBallInfoFireInTheHoleFlag(board.scoring.shotId, true);
    Board::PlaySound(SOUND_FIRE_IN_THE_HOLE_HIT);
}

void PassColorizer(GameBoard& board, GridPos pos) {
    const ShotKind painted = ShotOfColor(ColorOf(board.cells[pos].special));
    // Compared before the kind is overwritten, and or-ed in, so that a later colorizer of the same
    // colour doesn't clear the mark.
    board.shot.recolored |= painted != board.shot.kind;
    board.shot.kind = painted;
    Board::PlaySound(SOUND_SMALL_MARBLE_COLORIZER);
    board.RemoveChanger(pos);
}

Outcome PassSpecial(GameBoard& board) {
    Shot& shot = board.shot;
    const GridPos pos = board.toGrid(shot.position);
    const CellType special = board.cells[pos].special;
    if (special == CellType::Empty) return Outcome::Flying;

    // These three pass fire-in-the-hole and colorizer cells unchanged and leave them in place.
    // Multipliers and mole holes act on them all the same.
    const bool keepsItsKind = IsOneOf(shot.kind, ShotKind::Bomb, ShotKind::SteelBall, ShotKind::FireBall);
    if (IsOneOf(special, CellType::Times2, CellType::Times3)) {
        PassMultiplier(board, pos, special == CellType::Times3);
    } else if (special == CellType::MoleHole) {
        board.fieldLayer.add<MoleyBallParticle>(board, CellOf(shot.kind), shot.position - Point{30, 30}, pos);
        return Outcome::Lost;
    } else if (special == CellType::FireInTheHole && !keepsItsKind) {
        PassFireInTheHole(board, pos);
        return Outcome::Transformed;
    } else if (IsColorizer(special) && !keepsItsKind) {
        PassColorizer(board, pos);
    }
    return Outcome::Flying;
}

void BounceOffWalls(GameBoard& board) {
    Shot& shot = board.shot;
    // ReflectAtWalls rewrites the velocity in place, so the direction of impact is kept here for
    // the effect.
    const Point incoming = shot.velocity;
    const int side = ReflectAtWalls(shot.position, shot.velocity);
    if (side == 0) return;
    const auto wallX = static_cast<float>(side < 0 ? kFieldMargin : Board::mWidth - kFieldMargin);
    board.AddWallBounceEffect({wallX, shot.position.y}, incoming, SOUND_MARBLE_BOUNCE, kBounceVolume);
    shot.position.x = WallX(side);
    shot.wallSide = side;
    shot.bounceDx = shot.velocity.x;
    // A wall overrides a hold begun by BankOffMarble: bounceDx has just taken the new direction,
    // and no later countdown needs to refresh it.
    shot.bounceHold = 0;
    shot.clearPath.active = false;
}

void BankOffMarble(GameBoard& board) {
    Shot& shot = board.shot;
    Jolt(board, shot.cell, shot.velocity);
    const Point contact = shot.position + Point{std::copysign(kBallRadius, shot.velocity.x), 0};
    board.AddWallBounceEffect(contact, shot.velocity, SOUND_MARBLE_BOUNCE, kBounceVolume);
    // During a hold, further banks leave bounceDx at the direction of the first. A ball rattling
    // between two marbles with velocity.x at 3, -3, 3 keeps bounceDx at 3 until UpdateFlyingBall
    // has counted off the 10 ticks.
    if (shot.bounceHold <= 0) {
        shot.bounceDx = shot.velocity.x;
        shot.bounceHold = kBankHoldTicks;
    }
    // Turned last, because the jolt, the contact point and bounceDx need the incoming direction.
    // With velocity.x at -2 the contact lies 30 to the left of the ball.
    shot.velocity.x = -shot.velocity.x;
}

Outcome SubStep(GameBoard& board, int step, float ticks, float descent) {
    Shot& shot = board.shot;
    // The velocity is a distance per tick and sub-step, so it isn't divided by kSubSteps, whereas
    // `descent` arrives here already divided.
    shot.position += shot.velocity * ticks + Point{0, descent};
    if (step % kSubStepsPerFlame == 0 && shot.multiplier > 1) LeaveMultiplierTrail(board);
    if (const Outcome outcome = PassSpecial(board); outcome != Outcome::Flying) return outcome;
    BounceOffWalls(board);

    shot.cell = CollisionCell(board, shot.position);
    // gridBallTest pops cells while it tests them and can cost the ball its flight. The check in
    // front keeps a ball that is gone from popping more cells.
    const auto stops = [&](GridPos pos) { return shot.IsFlying() && board.gridBallTest(pos); };
    const Contact contact = FindContact(board, shot, /*testSide=*/true, stops);
    if (!shot.IsFlying()) return Outcome::Lost;  // A fire bubble has burnt it.
    if (contact == Contact::Bank) BankOffMarble(board);
    return contact == Contact::Land ? Outcome::Landed : Outcome::Flying;
}

// Many small steps, so that the ball never skips a cell. It keeps pace with the descending field.
Outcome FlyFrame(GameBoard& board, float ticks) {
    Shot& shot = board.shot;
    const float descent = board.descent.speed * ticks;
    shot.frameStart = shot.position;
    // The clear path sinks by the whole frame's descent at once, while the ball takes the same
    // distance in portions.
    if (shot.clearPath.active) shot.clearPath.y += descent;

    Outcome outcome = Outcome::Flying;
    for (int step = 0; step < Shot::kSubSteps && outcome == Outcome::Flying; ++step) {
        outcome = SubStep(board, step, ticks, descent / Shot::kSubSteps);
    }
    return outcome;
}

void Land(GameBoard& board) {
    Shot& shot = board.shot;
    board.census.Add(CellOf(shot.kind));
    // The contact cell may already be settled, and the ball then moves to a free neighbour.
    if (board.cells.IsSettled(shot.cell)) shot.cell = board.MakeSafePos(shot.cell, shot.position);
    board.PutBall(shot.cell, 0, /*place=*/true);
    board.RefreshLowestRow();
}

}  // namespace

void GameBoard::UpdateFlyingBall(float ticks) {
    if (shot.firePath.active) return UpdateSearchBall(ticks);
    if (shot.bounceHold > 0) {
        shot.bounceHold -= ticks;
        if (shot.bounceHold <= 0) shot.bounceDx = shot.velocity.x;
    }

    // A ball held by a teleporter counts as Flying without moving, so it neither lands nor gets
    // lost, and a bomb's fuse goes on sparking.
    const Outcome outcome = shot.heldByTeleporter ? Outcome::Flying : FlyFrame(*this, ticks);
    if (outcome == Outcome::Lost) {
        shot.kind = ShotKind::None;
        return GetNextBall();
    }
    if (shot.kind == ShotKind::Bomb) SparkFuse(*this);
    if (outcome == Outcome::Landed) Land(*this);
}

// True means that the cell stops the ball. A settled cell that doesn't stop it is popped on the
// spot and the fall is counted, so this is no mere query: calling it twice or out of turn changes
// the field.
bool GameBoard::gridBallTest(GridPos pos) {
    if (gridBallTest2(pos)) return true;
    if (!cells.IsSettled(pos)) return false;

    cells[pos].StartPop(0, kNoChain);
    if (cells[pos].type == CellType::FireBubble) {
        PlaySound(SOUND_METEORITE_BUBBLE_HIT);
        RecursiveUndirectionalBounce(pos, 320, 96, 1);
        AddBadFallerEffect(CellCenter(pos), /*hitsShot=*/true);
    }
    IncScoreChain();
    countFall(/*openChain=*/true, 0);
    return false;
}

// Picks the empty neighbour nearest to the ball. At equal distance the earlier one in the list
// wins, so West beats East. With no neighbour empty it returns `taken` itself.
GridPos GameBoard::MakeSafePos(GridPos taken, Point ball) const {
    GridPos nearest = taken;
    int nearestDistance = INT_MAX;
    for (GridPos pos :
         {taken.West(), taken.East(), taken.NorthWest(), taken.NorthEast(), taken.SouthWest(), taken.SouthEast()}) {
        if (!gridEmptyAt(pos) || distance(ball, pos) >= nearestDistance) continue;
        nearest = pos;
        nearestDistance = distance(ball, pos);
    }
    return nearest;
}
