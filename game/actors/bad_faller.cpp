/*
 * Moves a blob in field coordinates and converts to the screen for drawing, for the trail and for
 * the line test. Each update moves it, turns it at the walls, sheds particles and then reports one
 * outcome. The blob does not act on the outcome itself; that is left to the caller.
 */
#include "game/actors/bad_faller.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/phase.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kTopSpeed = 3;
constexpr float kLeftWall = 15;
constexpr float kRightWall = 625;
constexpr float kTrailInterval = 2.5f;
// A reach of about 45 pixels, squared to spare a square root.
constexpr float kReachSquared = 2000;  // Between the centres of the blob and a ball that it burns.

}  // namespace

// The direction is normalized so that speed_ alone sets the length of each step.
BadFaller::BadFaller(GameBoard& board, Point fieldCenter, Point direction)
    : board_(board), center_(fieldCenter), direction_(direction.Normalized()) {}

Point BadFaller::ScreenCenter() const { return board_.descent.ToScreen(center_); }

float BadFaller::HeadingDegrees() const { return ToDegrees(VectorToAngle(direction_.x, direction_.y)); }

BadFaller::Outcome BadFaller::Update(float ticks, ShotKind flying, Point fieldBall) {
    center_ += direction_ * speed_;
    // Full speed takes 150 ticks from rest, and full size about 50.
    speed_ = std::min(speed_ + 0.02f * ticks, kTopSpeed);
    scale_ = std::min(scale_ + 0.02f * ticks, 1.0f);
    pulse_ = AdvancePhase(pulse_, 0.1f * ticks);
    // Testing the direction as well keeps a blob that is still beyond the wall from turning back
    // into it: at x 13 and already heading right, it goes on.
    if ((direction_.x < 0 && center_.x < kLeftWall) || (direction_.x > 0 && center_.x >= kRightWall)) {
        direction_.x = -direction_.x;
    }

    trailTimer_ -= ticks;
    if (trailTimer_ <= 0) {
        LeaveTrail();
        // Adding the interval keeps the overshoot: -0.5 becomes 2, so the average rate holds. The
        // timer starts at 0, so the first update already leaves a trail.
        trailTimer_ += kTrailInterval;
    }

    // Without a ball in flight fieldBall is not consulted, and a flying bomb does not stop the
    // blob.
    const bool ballInReach = !IsOneOf(flying, ShotKind::None, ShotKind::FlyingBomb);
    // Tested before the line, so a blob that does both in one update reports the ball.
    if (ballInReach && (center_ - fieldBall).LengthSquared() < kReachSquared) return Outcome::HitBall;
    return ScreenCenter().y + kCellCenterY > board_.GameOverY() ? Outcome::PassedLine : Outcome::Flying;
}

void BadFaller::LeaveTrail() const {
    const Point flameAt = ScreenCenter() + RandomHeading() * 16 - HalfCel(IMAGE__GAME_INTERFACE_FIRE_PARTICLE);
    auto& flame =
        board_.fieldLayer.addFirst<MovingFadingParticle>(flameAt.x, flameAt.y, &IMAGE__GAME_INTERFACE_FIRE_PARTICLE);
    flame.setRandomCel();
    flame.setAdditive(true);
    flame.setDstVector(0, -3);
    flame.setFadeInAndOut(true);
    flame.setSpeed(4);

    const Point dropAt = ScreenCenter() + RandomHeading() * 12;
    auto& drop = board_.fieldLayer.add<RMFParticle>(dropAt.x, dropAt.y, &IMAGE__GAME_INTERFACE_LAVA_BLOB_PARTICLES,
                                                    -HeadingDegrees(), 0);
    drop.setRandomCel();
    drop.setSrcVector(direction_ * 0.75f);
    drop.setDstVector(0, 0);
    drop.setFadeInAndOut(true);
    drop.setCombinedSpeed(0.01f);
}

void BadFaller::Draw(Graphics* g) const {
    const auto [x, y] = ScreenCenter();
    const float angle = -HeadingDegrees();
    const Point scale = Squash(pulse_) * scale_;
    g->DrawImageRotatedAndScaledF(IMAGE__GAME_INTERFACE_LAVA_BLOB_NEW, x, y, angle, scale.x, scale.y);
    {
        // Both scopes end with this block, so the last picture is drawn with the earlier mode and
        // tint.
        const ScopedDrawMode additive(g, DrawMode::Additive);
        const ScopedTint dim(g, {128, 128, 128});
        // The scales are swapped, so the glow bulges where the blob narrows.
        g->DrawImageRotatedAndScaledF(IMAGE__GAME_INTERFACE_LAVA_BLOB_NEW_GLOW, x, y, angle, scale.y, scale.x);
    }
    g->DrawImageRotatedAndScaledF(IMAGE__GAME_INTERFACE_LAVA_BLOB, x, y, angle, scale.x, scale.y);
}
