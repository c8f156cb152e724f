/*
 * Drops the field's marbles and spinners to the ground after a lost level. Each update moves the
 * ball, applies gravity, turns it back at the walls and then checks the ground below it. A ball
 * that lands either hops once or reports its place and kind to the board and ends.
 */
#include "game/actors/particles/marbles/level_failed_ball_particle.h"

#include <utility>

#include "framework/graphics/draw_scopes.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kWallRebound = 0.9f;
constexpr float kFieldCenterX = 320;
constexpr float kGroundRiseAtWalls = 13;
constexpr float kSpinnerShadowOffset = 4;

}  // namespace

LevelFailedBallParticle::LevelFailedBallParticle(ShotKind kind, GameBoard& board, Point topLeft, PCImage** image,
                                                 int cel, Point velocity)
    : PCParticle(topLeft.x, topLeft.y),
      board_(board),
      landingKind_(kind),
      image_(image),
      cel_(cel),
      velocity_(velocity),
      hopsOnce_(OneIn(4)) {
    drawWhilePaused = true;
}

void LevelFailedBallParticle::setSpeed(float maxFallSpeed, float gravity) {
    maxFallSpeed_ = maxFallSpeed;
    gravity_ = gravity;
}

void LevelFailedBallParticle::SetOverlayImage(PCImage** overlay, Point offset) {
    overlay_ = overlay;
    overlayOffset_ = offset;
}

bool LevelFailedBallParticle::update(float dt) {
    moveBy(velocity_ * dt);
    // Only the downward speed is capped; sideways speed changes at the walls alone.
    velocity_.y = std::min(velocity_.y + gravity_ * dt, maxFallSpeed_);
    BounceOffWalls();

    groundY_ = GroundY();
    if (y <= groundY_) return true;
    // The exchange uses up the hop, so the next landing is final.
    if (std::exchange(hopsOnce_, false)) {
        y = groundY_;
        // Negative is upwards. A landing speed of 8 gives a hop of 2 to 2.2.
        velocity_.y = -(Rand(0.2f) + 0.25f * std::abs(velocity_.y));
        return true;
    }
    // Reports the ground height and not y, which may already have passed it in this step.
    board_.LevelFailedBallParticleDone({x, groundY_}, landingKind_);
    return false;
}

void LevelFailedBallParticle::BounceOffWalls() {
    const float left = kFieldMargin;
    // x is the ball's left edge, so the right limit also leaves room for one column.
    const float right = Board::GetWidth() - kFieldMargin - kColumnPitch;
    // Testing the direction too keeps a ball that is already heading back inside from being turned
    // again. One that hits the left wall at -10 leaves at 9.
    if ((velocity_.x < 0 && x < left) || (velocity_.x > 0 && x > right)) {
        x = velocity_.x < 0 ? left : right;
        velocity_.x *= -kWallRebound;
    }
}

float LevelFailedBallParticle::GroundY() const {
    const float centerX = x + HalfCel(image_ ? *image_ : nullptr).x;
    // Is 0 at the centre and 1 at x 0 or 640, so the ground rises by up to 13 towards the walls;
    // at 160 it rises by 6.5.
    const float towardsWall = std::abs(centerX - kFieldCenterX) / kFieldCenterX;
    return board_.GetGroundY(centerX) - kRowPitch - kGroundRiseAtWalls * towardsWall;
}

void LevelFailedBallParticle::draw(Graphics* g) {
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite.WithAlpha(alpha_));
    if (image_) g->DrawImageCelF(*image_, x, y, cel_);
    if (overlay_) g->DrawImageF(*overlay_, x + overlayOffset_.x, y + overlayOffset_.y);
}

// Hands the spinner's picture to the base class, whose ground check needs its width.
LevelFailedSpinnerParticle::LevelFailedSpinnerParticle(ShotKind kind, GameBoard& board, Point topLeft,
                                                       float spinnerAngle, float spiralAngle, Point velocity)
    : LevelFailedBallParticle(kind, board, topLeft, &IMAGE__GAME_SPINNER, 0, velocity),
      spinnerAngle_(spinnerAngle),
      spiralAngle_(spiralAngle) {}

// Replaces the base drawing, so an overlay is not shown. The order matters: the shadow lies under
// the spiral, and the spinner covers both.
void LevelFailedSpinnerParticle::draw(Graphics* g) {
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite.WithAlpha(alpha_));
    const Point center = Point{x, y} + HalfCel(IMAGE__GAME_SPINNER);
    g->DrawImageRotatedF(IMAGE__GAME_SPINNER_SHADOW, center.x + kSpinnerShadowOffset, center.y + kSpinnerShadowOffset,
                         spinnerAngle_);
    g->DrawImageRotatedF(IMAGE__GAME_SPINNER_SPIRAL, center.x, center.y, spiralAngle_);
    g->DrawImageRotatedF(IMAGE__GAME_SPINNER, center.x, center.y, spinnerAngle_);
}
