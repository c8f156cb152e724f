/*
 * Encases a marble in ice that fades in over it, and gives the marble back when hit. Hit does the
 * release at once but leaves the shell's own end to broken_, which makes the next UpdateF report
 * it as finished.
 */
#include "game/actors/obstacles/boss_yeti_ice_obstacle.h"

#include "framework/graphics/draw_scopes.h"
#include "game/actors/particles/particle_math.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kFullIceAlpha = 192;  // The marble shows through.

}  // namespace

BossYetiIceObstacle::BossYetiIceObstacle(GameBoard& board, CellType frozen, GridPos pos, bool grow)
    : PicturedObstacle(board, ObstacleKind::YetiIce, Shape::Single, pos),
      frozen_(frozen),
      marbleScale_(grow ? 0.05f : 1) {}

CellImage BossYetiIceObstacle::Picture() const { return board_.cellImages[CellType::Ice]; }

bool BossYetiIceObstacle::UpdateF(float ticks) {
    const bool finished = BigObstacle::UpdateF(ticks);
    // From 0.05 the marble takes 47.5 ticks to reach full size, while the ice takes 40 to reach
    // full strength.
    marbleScale_ = MoveTowards(marbleScale_, 1, 0.02f * ticks);
    iceAlpha_ = MoveTowards(iceAlpha_, 1, 0.025f * ticks);
    return finished || broken_;
}

// Never answers destroyed, which would pop the marble along with the shell.
bool BossYetiIceObstacle::Hit(HitType, bool force, GridPos) {
    // The broken_ test keeps a second hit before the next update from releasing the marble twice.
    if (!AcceptHit(force) || broken_) return false;
    broken_ = true;
    board_.UnreferenceBigObstacle(this, true);
    board_.UnfreezeBall(base_, frozen_);
    return false;
}

void BossYetiIceObstacle::DrawMarble(Graphics* g) const {
    const CellImage& marble = board_.cellImages[frozen_];
    const PCImage* image = marble.Image();
    if (!image) return;
    const Rect cel = image->GetCelRect(marble.cel);
    // Placed by its middle, so a growing marble swells in place instead of out of its corner.
    const Point center = board_.GetDrawPos(base_) + marble.offset + Point{cel.width, cel.height} / 2;
    g->DrawImageScaledF(image, center.x, center.y, marbleScale_, marbleScale_, cel);
}

void BossYetiIceObstacle::Draw(Graphics* g) {
    DrawMarble(g);
    // Made after the marble is drawn, so the tint covers the ice alone. Halfway through the fade
    // its alpha is 96.
    const ScopedTint frost(g, kWhite.WithAlpha(static_cast<int>(iceAlpha_ * kFullIceAlpha)));
    PicturedObstacle::Draw(g);
}
