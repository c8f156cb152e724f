/*
 * Runs one portal through fading in, standing open, closing and becoming free for its next use.
 * Update() drives all of this and, while the portal is open, lets Pull() change the caller's ball
 * position directly. When the ball is close to the centre, the portal hides and the board takes
 * over. SetBoard() has to come before an activated portal is updated or drawn.
 */
#include "game/actors/teleporter.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/particles/fading_particles.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kClosingTicks = 75;
constexpr float kFadeInSpeed = 0.04f;
constexpr float kFadeOutSpeed = 0.01f;
constexpr float kPullRadius = 64;
constexpr float kCaptureDistance = 8;  // On each axis.

}  // namespace

void Teleporter::Activate(GridPos pos, float life) {
    pos_ = pos;
    life_ = life;
    alpha_ = 0;
    angle_ = RandomRadians();
    shown_ = true;
}

bool Teleporter::IsClosing() const { return life_ <= kClosingTicks; }

bool Teleporter::Update(float ticks, Point* ballOnScreen) {
    if (!shown_) return false;
    angle_ = std::fmod(angle_ + 4, 720.0f);
    // Reached when the life has run out or Close() was called: what is left of the opacity fades,
    // and then the portal is hidden.
    if (IsFree()) {
        alpha_ = MoveTowards(alpha_, 0, kFadeOutSpeed * ticks);
        shown_ = alpha_ > 0;
        return false;
    }

    // Neither end of a pair may close while the ball is on its way in.
    if (!board_->shot.heldByTeleporter) life_ -= ticks;
    // The last 75 ticks take the opacity from 1 to 0.25 at 0.01 per tick, and the branch for a
    // free portal fades the rest in about 25 more.
    alpha_ = IsClosing() ? MoveTowards(alpha_, 0, kFadeOutSpeed * ticks) : MoveTowards(alpha_, 1, kFadeInSpeed * ticks);
    if (OneIn(2)) AddSpark();

    const bool open = IsClosing() ? alpha_ > 0.1f : alpha_ >= 1;
    return open && ballOnScreen && Pull(ticks, *ballOnScreen);
}

bool Teleporter::Pull(float ticks, Point& ballOnScreen) {
    const Point center = board_->CellCenter(pos_);
    const Point away = ballOnScreen - center;
    if (away.LengthSquared() >= kPullRadius * kPullRadius) return false;

    // Covers a tenth of the remaining way per tick, so a ball 40 pixels off moves 4 and the next
    // step is smaller.
    ballOnScreen = Blend(ballOnScreen, center, 0.1f * ticks);
    // The distance was measured before the step above, so a ball that this step brings within
    // reach is caught at the next update.
    if (std::abs(away.x) >= kCaptureDistance || std::abs(away.y) >= kCaptureDistance) return true;

    // Cleared before the board is called, which therefore finds this portal already free and
    // hidden.
    life_ = 0;
    shown_ = false;
    board_->TeleportFrom(pos_);
    return false;
}

// It sets off along the rim and curls in.
void Teleporter::AddSpark() const {
    const Point heading = RandomHeading();
    const Point away = heading * (32 + Rand(64.0f));
    const float angle = Rand(360.0f);
    const float spin = 2 + Rand(2.0f);
    const Point at = board_->CellCenter(pos_) + away;
    auto& spark = board_->fieldLayer.add<RMFParticle>(at.x, at.y, &IMAGE__GAME_INTERFACE_PARTICLE_STAR, angle, spin);
    spark.cel = Rand(4);
    spark.setSrcVector(Point{-away.y, away.x} * 0.02f);
    spark.setDstVector(-away * 0.02f);
    spark.setVectorSpd(0.02f);
    spark.setSpeed(4);
    spark.setFadeInAndOut(true);
    spark.setAdditive(true);
}

void Teleporter::Draw(Graphics* g) const {
    if (!shown_) return;
    const auto [x, y] = board_->CellCenter(pos_);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(alpha_)));
    g->DrawImageRotatedF(IMAGE__GAME_SINGLE_TELEPORTER, x, y, -angle_);
    const ScopedDrawMode additive(g, DrawMode::Additive);
    g->SetColor(64, 64, 64, ToAlpha(alpha_));
    g->DrawImageRotatedF(IMAGE__GAME_SINGLE_TELEPORTER, x, y, -angle_);
}
