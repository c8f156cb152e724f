/*
 * Assembles one map from its art, model, camera and dots, then moves and draws them. The art is
 * built first, because the model is read with it and the painters borrow from it. FollowContest
 * compares the tournament's state with the last one seen and refreshes the dots on a change, while
 * Update and Draw pass time and view down to the parts.
 */
#include "game/map/scene/map_scene.h"

#include "framework/graphics/draw_scopes.h"
#include "game/online/tournament_manager.h"
#include "game/screens/common/screen_layout.h"

namespace {

constexpr float kTicksPerContestUnlock = 50;
constexpr Point kFootToFingertip{2, -32};
constexpr int kContestBossDot = ContestDotCode(TournamentManager::kContestLevels);

}  // namespace

MapScene::MapScene(int world)
    : art(MapThemeOf(world)),
      model(art.LoadLevel()),
      camera(model.maxScroll),
      dots(model, world),
      dotPainter(dots, dotEffects, art),
      marker(art.shared),
      signs(model, art.world),
      landscape_(model),
      bosses_(model, art),
      ambience_(art),
      contestState_(TournamentManager::GetContestState()) {
    if (dots.OnBonusMap()) PlaceContestBoss();
}

void MapScene::FollowContest(float ticks) {
    UpdateContestUnlockEffect(ticks);
    const int before = std::exchange(contestState_, TournamentManager::GetContestState());
    if (contestState_ == before) return;
    if (!dots.OnBonusMap()) return dots.UpdateTicketLevels();
    // Only the step from announced to running forces the ticket levels, and it does so before the
    // dots are refreshed.
    if (before == CONTEST_ANNOUNCED && contestState_ == CONTEST_RUNNING) TournamentManager::ForceCreateTicketLevels();
    dots.UpdateTournamentLevels();
    PlaceContestBoss();
}

void MapScene::UpdateContestUnlockEffect(float ticks) {
    if (contestUnlockTimer_ <= 0) return;
    contestUnlockTimer_ -= ticks;
    // StartContestUnlockEffect sets the timer to 1, so the first dot lights up almost at once and
    // the next ones 50 ticks apart. After the boss dot, or when no dot is left to reveal, the
    // timer is not set again and the chain ends.
    if (contestUnlockTimer_ > 0) return;
    const LevelDot* dot = dots.RevealContestDot();
    if (!dot) return;
    if (dot->Code() == kContestBossDot) {
        PlaceContestBoss();
    } else {
        contestUnlockTimer_ = kTicksPerContestUnlock;
    }
    dotEffects.AddLevelUnlockEffect(*dot);
}

void MapScene::PlaceContestBoss() {
    const LevelDot* dot = dots.Find(kContestBossDot);
    bosses_.ShowContestBoss(dot && dot->IsBoss() ? std::optional(dot->foot) : std::nullopt);
}

void MapScene::Update(float ticks) {
    camera.Update(ticks);
    landscape_.UpdateDecors(ticks);
    bosses_.Update(ticks);
    marker.UpdateSparkles(ticks);
    handPhase_ = AdvancePhase(handPhase_, 0.05f * ticks);
    UpdateIdle(ticks);
}

void MapScene::UpdateIdle(float ticks) {
    dotPainter.Update(ticks);
    dotEffects.Update(ticks);
    ambience_.UpdateParticles(ticks, camera.position);
    time_ += ticks;
}

void MapScene::Draw(Graphics* g, float away) {
    g->DrawScreen(&art.background);
    {
        const float zoom = camera.Zoom(away);
        const IntPoint scroll = ToIntPoint(camera.position);
        const ScopedState state(g);
        const ScopedScale zoomed(g, zoom, zoom, camera.ZoomCenter().x, camera.ZoomCenter().y);
        // The scroll is made whole here just as in MapCamera::View, so the culling rectangle
        // matches what is drawn.
        g->Translate(-scroll.x, -scroll.y);
        DrawWorld(g, camera.View(zoom));
    }
    // Drawn after the scopes have closed, so neither zoom nor scroll moves it.
    ambience_.DrawOverlay(g, time_);
}

void MapScene::DrawWorld(Graphics* g, const Rect& view) {
    landscape_.DrawTiles(g, view, time_);
    landscape_.DrawDecorations(g, view, time_);
    dotPainter.DrawLevels(g, view, time_);
    bosses_.DrawBosses(g, view);
    dotPainter.DrawOverlays(g, view, time_);
    if (dots.OnBonusMap()) signs.Draw(g, view);
    marker.Draw(g, time_);
    dotEffects.Draw(g);
    ambience_.DrawParticles(g);
    if (handDot_) DrawPointingHand(g, ToPoint(handDot_->foot) + kFootToFingertip, handPhase_);
}
