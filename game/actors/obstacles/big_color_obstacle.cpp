/*
 * Draws a big marble and blends it from one colour to another. ChangeColor keeps the old kind in
 * previousKind_ and starts crossFade_, UpdateF runs that up to 1 and clears the old kind, and Draw
 * shows either the blend or the plain picture. Ordinary damage rules stay with BigObstacle; Hit
 * only narrows down what counts.
 */
#include "game/actors/obstacles/big_color_obstacle.h"

#include <utility>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

// Indexed by ColorOf, so the order has to match that of the marble colours.
constexpr PCImage** kImages[kMarbleColors] = {
    &IMAGE__GAME_BIG_RED_E,     &IMAGE__GAME_BIG_CYAN_E, &IMAGE__GAME_BIG_YELLOW_E, &IMAGE__GAME_BIG_GREEN_E,
    &IMAGE__GAME_BIG_MAGENTA_E, &IMAGE__GAME_BIG_BLUE_E, &IMAGE__GAME_BIG_ORANGE_E};

constexpr Point kImageCenter{78, 78};
constexpr float kHiddenAboveY = -100;  // What is left of it then is behind the top bar.
constexpr float kGhostScale = 2.75f;

}  // namespace

PCImage** BigColorObstacle::ImageOf(ObstacleKind kind) { return IsBigMarble(kind) ? kImages[ColorOf(kind)] : nullptr; }

CellImage BigColorObstacle::Picture() const { return {ImageOf(kind_), 0, {-17, 5}}; }

bool BigColorObstacle::UpdateF(float ticks) {
    const bool finished = BigObstacle::UpdateF(ticks);
    if (IsRecoloring()) {
        crossFade_ += 0.04f * ticks;
        // From 0 the fade takes 25 ticks. Clearing the old kind is what ends it.
        if (crossFade_ >= 1) previousKind_ = ObstacleKind::None;
    }
    return finished;
}

bool BigColorObstacle::Hit(HitType hit, bool force, GridPos) {
    return AcceptHit(force) && IsOneOf(hit, HitType::Bomb, HitType::Brick, HitType::Lightning, HitType::FireBall,
                                       HitType::FlyingBomb, HitType::Bump);
}

std::unique_ptr<PCParticle> BigColorObstacle::GetBallMeltParticle() { return MakeMeltParticle(); }

void BigColorObstacle::ChangeColor(ObstacleKind kind, float fade) {
    // A change asked for during a fade is dropped, not queued.
    if (IsRecoloring()) return;
    // kind_ is the new colour from the first moment, so the ghost test in Draw goes by it even
    // while the old one still shows.
    previousKind_ = std::exchange(kind_, kind);
    crossFade_ = fade;
}

void BigColorObstacle::DrawBall(Graphics* g, ObstacleKind kind, Point topLeft) {
    if (PCImage** image = ImageOf(kind)) g->DrawImageF(*image, topLeft.x, topLeft.y);
}

void BigColorObstacle::DrawCrossFade(Graphics* g, Point topLeft) const {
    // A fade that starts below 0 acts as a delay: from -0.4 the old colour stays whole for 10
    // ticks. After that the two alphas always add up to 255.
    const int alpha = std::max(ToAlpha(crossFade_), 0);
    const ScopedTint tint(g, kWhite.WithAlpha(255 - alpha));
    DrawBall(g, previousKind_, topLeft);
    g->SetColor(kWhite.WithAlpha(alpha));
    DrawBall(g, kind_, topLeft);
}

void BigColorObstacle::Draw(Graphics* g) {
    const Point topLeft = TopLeft();
    if (topLeft.y < kHiddenAboveY) return;
    if (IsRecoloring()) {
        DrawCrossFade(g, topLeft);
    } else {
        DrawBall(g, kind_, topLeft);
    }
    if (MarbleOfColor(ColorOf(kind_)) == board_.GridGhostType()) {
        board_.DrawGhostMarbleEffect(g, topLeft + kImageCenter, ColorOf(kind_), board_.GridGhostEffect(), kGhostScale,
                                     0);
    }
}
