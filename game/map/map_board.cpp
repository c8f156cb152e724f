/*
 * Runs a map from its zoom in until the player leaves it. The constructor builds the scene and
 * buttons and picks the opening view; UpdateF then moves them on and opens the dialogs that come
 * by themselves. A closing dialog reports to Popped, which may start a level, zoom out or free the
 * buttons again. ZoomOut leads to ReturnToWorldSelection once the effect is out, while StartLevel
 * leads through the transition to FadeOutCompleted. Both set leaving_, which keeps further dialogs
 * from opening by themselves on the way.
 */
#include "game/map/map_board.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "framework/bridges/ad_manager.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/scene/transition.h"
#include "game/assets/menu_assets.h"
#include "game/board_ids.h"
#include "game/map/dots/opening_view.h"
#include "game/map/map_buttons.h"
#include "game/map/scene/map_scene.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/contest_status.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/daily/daily_reward_dialog.h"
#include "game/screens/results/revive_dialog.h"

namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kBackdropZoom = 3.25f;
constexpr float kNoticeDelayDuringJump = 100;
constexpr float kOfferFreezeTicks = 25;  // A dialog that opens by itself must not catch a tap meant for the map.
constexpr int kDivingIntoLevel = 1;      // The effect's message; all that lead to the world selection are 0 or less.

void CountPlayDay() {
    const int today = Board::GetDate();
    // Runs whenever a map opens, so the stored date keeps a second visit on the same day from
    // being counted.
    if (gPlayerProfile.ExtraData(ExtraSlot::LastMapVisitDay) != today) {
        gPlayerProfile.SetExtraData(ExtraSlot::LastMapVisitDay, today);
        gPlayerProfile.IncExtraData(ExtraSlot::MapVisitDays);
    }
    gPlayerProfile.SuperSaleUpdateUniquePlayDays(today);
    gPlayerProfile.ReviveSuperSaleUpdatePlayDays(today);
}

// Makes the level of a dot the profile's current one.
void SelectLevel(int world, int code) {
    // Codes above 100 are contest dots: 101 is index 0. The contest borrows its levels from other
    // worlds, so the pack has to change along with the level.
    if (code > kContestDotBase) {
        const int index = code - ContestDotCode(1);
        gPlayerProfile.SetLevelPack(TournamentManager::GetContestWorld(index));
        gPlayerProfile.SetLevel(TournamentManager::GetContestLevel(index));
    } else if (world == kAchievementWorld) {
        // A bonus dot stands for a place in a row; the profile knows which level was opened there.
        const int level = gPlayerProfile.AchievementLevel(code - 1);
        engine::Trace("MAPPING play level from {} to {}", code - 1, level);
        gPlayerProfile.SetLevelPack(kAchievementWorld);
        gPlayerProfile.SetLevel(level);
    } else {
        // The pack needs no change, as the constructor has already set it to this world.
        gPlayerProfile.SetLevel(code - 1);
    }
}

// The world selection's sky, which the map comes out of and sinks back into.
void DrawBackdrop(Graphics* g, float opacity) {
    const ScopedScale zoom(g, kBackdropZoom, kBackdropZoom, Board::mWidth * 0.5f, Board::mHeight * 0.5f);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(opacity)));
    DrawMenuBackground(g);
}

}  // namespace

MapBoard::MapBoard(int map, bool centreOnNextLevel, bool centreOnTicketLevel, FocusMode focusMode)
    : world_(map - 1), video_("admob map_rew", [this](bool enabled) { buttons_.SetDisabled(!enabled); }) {
    boardId_ = kMapBoardId;
    CountPlayDay();
    SetDialogHasVideoButton(false);
    // Must come before SetOpeningView, which compares the world played last with the current pack.
    gPlayerProfile.SetLevelPack(world_);

    scene_ = std::make_unique<MapScene>(world_);
    // Uses the scene's art, so the scene has to exist first.
    mapButtons_ = std::make_unique<MapButtons>(buttons_, scene_->art, IsBonusMap());
    effect_.SetDuration(kZoomSeconds);
    effect_.SetTranslate(true);
    effect_.SetScale(0);
    effect_.In();

    // The flag is cleared as it is read, so the stars drop on one opening only.
    if (std::exchange(sShouldShowStarsEffect, false)) {
        const LevelDot* won = scene_->dots.Find(LastPlayedDotCode(scene_->dots));
        if (won) scene_->dotEffects.StartStarsEffect(*won);
    }
    SetOpeningView(centreOnNextLevel, centreOnTicketLevel);
    PlaceMarker(/*jump=*/centreOnNextLevel);
    PlayMusic("music/menu.mp4", 1, /*loop=*/true);
    if (ReviveDialog::TimeForRewardedAd() || gPlayerProfile.TimeToLoadRewardedAd())
        AdManager::StartLoadRewardedAd(engine::settings().rewardedUnitId.c_str());

    // Has to follow SetOpeningView: a focus scrolls away from the opening view, and the guide
    // shifts the camera from it.
    if (IsBonusMap() && focusMode != FocusMode::None) {
        StartFocus(focusMode);
    } else if (gPlayerProfile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED)) {
        touched_ =
            prompts_.ScheduleNotice(IsBonusMap(), *mapButtons_, scene_->marker.Busy() ? kNoticeDelayDuringJump : 0);
    } else if (!IsBonusMap()) {
        StartFirstLevelGuide();
    }
}

MapBoard::~MapBoard() { DeleteResources(); }

// Buttons go before the scene whose art they were given. The destructor may run this again after
// FadeOutCompleted, which does no harm since the pointers are then null.
void MapBoard::DeleteResources() {
    buttons_.Clear();
    mapButtons_.reset();
    scene_.reset();
}

PCImage* MapBoard::GetPlayerImage() { return IMAGE__PERM_PORTRAIT_MASCOT; }

bool MapBoard::IsBonusMap() const { return world_ == kAchievementWorld; }

void MapBoard::SetOpeningView(bool centreOnNextLevel, bool centreOnTicketLevel) {
    const std::optional<IntPoint> view =
        IsBonusMap() ? BonusMapOpeningView(scene_->dots)
                     : WorldMapOpeningView(scene_->dots, centreOnNextLevel, centreOnTicketLevel);
    if (view) ScrollTo(*view);
}

void MapBoard::PlaceMarker(bool jump) {
    const LevelDots& dots = scene_->dots;
    // The bonus map has no next level, so its marker is not placed below and can only wait.
    if (IsBonusMap() && jump) scene_->marker.Wait();
    const LevelDot* next = dots.HasNextLevel() ? dots.Find(dots.NextLevel()) : nullptr;
    if (!next) return;
    if (!jump) return scene_->marker.RestAt(next->foot);
    // For level 1 there is no dot before it, and the marker jumps on the spot.
    const LevelDot* last = dots.Find(next->level - 1);
    scene_->marker.Jump((last ? last : next)->foot, next->foot);
}

void MapBoard::StartFirstLevelGuide() {
    prompts_.StartGuide();
    // Keeps the first dot clear of the guide's dialog.
    scene_->camera.position.y -= GetScreenAspect() >= 1.7f ? 100 : 164;
}

void MapBoard::StartFocus(FocusMode mode) {
    if (mode == FocusMode::ContestArea) {
        ScrollTo(kContestArea);
    } else {
        ScrollToDot(BonusLevelInFocus(scene_->dots));
        // Only a tap on the next locked level ends this focus, so there has to be one.
        if (!scene_->dots.Find(scene_->dots.UnlockedBonusLevels() + 1)) return;
        buttons_.DisableAll();
    }
    // Set last, so that the return above leaves the map scrolled but starts no focus.
    focusMode_ = mode;
}

// Answers the board to show instead of this one, or null to stay. Whether a dialog covers the map
// is asked after each step that may open one, so nothing below moves on under it.
Board* MapBoard::UpdateF(float ticks) {
    TournamentManager::UpdateContestInfo();
    scene_->FollowContest(ticks);
    // A dialog that opened while the map is leaving would take the end of the fade away from it.
    if (!leaving_) OpenUrgentDialog();
    if (Covered()) return nullptr;

    scene_->Update(ticks);
    effect_.UpdateF(ticks);
    mapButtons_->Update(ticks);
    UpdateHand();
    if (IsBonusMap() && effect_.IsIn()) gPlayerProfile.CompleteTutorial(TUT_BONUS_MAP_ENTERED);
    // A dive into a level is left out, because its end comes through FadeOutCompleted.
    if (effect_.IsOut() && effect_.Message() != kDivingIntoLevel) return ReturnToWorldSelection();

    if (!leaving_) OpenScheduledDialog(ticks);
    if (Covered()) return nullptr;
    // Advance stands first in the test, so that the marker moves on even when no offer may follow
    // its landing.
    if (scene_->marker.Advance(ticks) && !touched_ && !leaving_) OfferNextLevel();
    return nullptr;
}

void MapBoard::UpdateIdleF(float ticks) {
    EndDrag();  // The dialog gets the release.
    scene_->UpdateIdle(ticks);
    prompts_.EndGuideOnceFollowed();
    UpdateHand();
    effect_.PositionButtons();
    mapButtons_->Update(ticks);
}

void MapBoard::UpdateHand() {
    const LevelDot* target = nullptr;
    if (prompts_.PointsAtFirstLevel() && effect_.IsIn()) target = scene_->dots.Find(1);
    // Overrides the first level as the target. With neither reason, the target stays null.
    if (focusMode_ == FocusMode::SilverTicket) target = scene_->dots.Find(BonusLevelInFocus(scene_->dots));
    scene_->PointAt(target);
}

// The order is the priority, and each of the first three ends the call when it applies, so that
// dialogs do not pile up. They may open during the zoom in; the news waits for a settled map,
// enabled buttons, no guide and at least a day since installation.
void MapBoard::OpenUrgentDialog() {
    if (std::exchange(highScoresDue_, false)) return ShowLeaderboard();
    if (TournamentManager::ShouldShowResults()) return TournamentResultsDialog::ShowFinal();
    if (video_.ShowPendingGift()) return;
    if (gPlayerProfile.DaysSinceInstall() >= 1 && effect_.IsIn() && !prompts_.Guiding() && buttons_.IsEnabled()) {
        if (NewsManager::ShouldShowSplash()) NewsManager::ShowSplash(/*fromButton=*/false);
    }
}

void MapBoard::OpenScheduledDialog(float ticks) {
    if (focusMode_ == FocusMode::ContestArea && effect_.IsIn()) {
        // Dropped before the dialog opens, so that it opens once and the prompts get their turn on
        // later ticks.
        focusMode_ = FocusMode::None;
        if (ContestAnnouncedOrRunning()) Push<TournamentDialog>().SetPause(25);
    } else {
        prompts_.Update(ticks, effect_.IsIn());
    }
    // Asked again because a dialog may have opened just above.
    if (!Covered() && effect_.IsIn() && !prompts_.Guiding() && buttons_.IsEnabled() &&
        DailyRewardDialog::ShouldShow()) {
        // Keeps the marker's landing from offering a level right after the reward.
        touched_ = true;
        Push<DailyRewardDialog>();
    }
}

void MapBoard::OfferNextLevel() {
    const LevelDots& dots = scene_->dots;
    if (!IsBonusMap()) return OpenLevelDialog(*dots.Find(dots.NextLevel()), kOfferFreezeTicks);
    if (!ContestJoined()) return;
    // The contest's boss is never sprung on the player.
    for (int level = TournamentManager::kContestLevels - 1; level >= 1; --level) {
        const LevelDot* dot = dots.Find(ContestDotCode(level));
        if (!dot || dot->locked) continue;
        if (dot->stars == 0 && dots.Playable(*dot)) OpenLevelDialog(*dot);
        return;
    }
}

void MapBoard::Draw(Graphics* g) {
    // 0 with the map fully open and 1 with it gone. The backdrop is drawn last with this as its
    // opacity, so it hides the map and its buttons as they sink.
    const float away = 1 - effect_.GetParam();
    scene_->Draw(g, away);
    {
        const ScopedState state(g);
        // Inside the scope, so that the effect's transform moves the buttons and is undone before
        // the backdrop.
        effect_.Execute(g);
        g->SetColorizeImages(true);
        mapButtons_->Draw(g);
        g->ResetScale();
    }
    if (away > 0) DrawBackdrop(g, away);
}

void MapBoard::AppDidBecomeActive() { scene_->signs.RefreshConnection(); }

// Handles the message of a closed dialog, which is either one of the named ones or the code of a
// dot to play. The guide's own dialog is dealt with first and goes no further.
void MapBoard::Popped(IntCode message) {
    scene_->signs.RefreshConnection();
    mapButtons_->RefreshClaims();
    if (prompts_.GuideDialogClosed()) return;
    switch (message) {
        case MSG_PLAY_VIDEO: return video_.Play();
        case MSG_DAILY_MISSIONS_CLOSED: return;
        case MSG_CONTEST_JOINED: return scene_->StartContestUnlockEffect();
        case MSG_TO_TICKET_LEVEL:
        case MSG_TO_BONUS_LEVELS:
        case MSG_TO_CONTEST_AREA:
        // The message travels with the effect, and ReturnToWorldSelection reads it there to choose
        // the world.
        case MSG_DISMISSED: return ZoomOut(message);
        default:
            if (const LevelDot* dot = scene_->dots.Find(message); dot && scene_->dots.Playable(*dot)) {
                return StartLevel(*dot);
            }
            // No level is started, so the player stays on the map and needs its buttons back.
            buttons_.SetDisabled(false);
    }
}

void MapBoard::BeginLeaving() {
    leaving_ = true;
    buttons_.SetDisabled(true);
}

void MapBoard::ZoomOut(IntCode message) {
    BeginLeaving();
    effect_.Out(message);
}

void MapBoard::StartLevel(const LevelDot& dot) {
    BeginLeaving();
    scene_->camera.DiveAt(dot.foot);
    effect_.Out(kDivingIntoLevel);
    // The dot's code comes back as the message of FadeOutCompleted, which selects the level by it.
    GetTransition()->FadeOut(this, dot.Code());
}

Board* MapBoard::ReturnToWorldSelection() {
    const auto showWorld = [this](int world, FocusMode mode = FocusMode::None, bool toTicketLevel = false) {
        return ReplaceWith<SelectWorldBoard>(/*fromMenu=*/false, world, toTicketLevel, mode);
    };
    switch (effect_.Message()) {
        case MSG_DISMISSED: return showWorld(kAchievementWorld);
        case MSG_TO_BONUS_LEVELS: return showWorld(kAchievementWorld, FocusMode::SilverTicket);
        case MSG_TO_CONTEST_AREA: return showWorld(kAchievementWorld, FocusMode::ContestArea);
        case MSG_TO_TICKET_LEVEL:
            // Asked anew, as the ticket level may lie in another world. If there is none, the
            // selection opens as for an unknown message.
            if (int world = 0, level = 0; TournamentManager::GetNextTicketLevel(&world, &level)) {
                return showWorld(world, FocusMode::None, /*toTicketLevel=*/true);
            }
            break;
        default: break;
    }
    return showWorld(SelectWorldBoard::kAnyNewWorld);
}

void MapBoard::FadeOutCompleted(IntCode message) {
    // Frees this map's scene before the next board is built, so the two are not held together.
    // world_ is a plain member and can still be read below.
    DeleteResources();
    // Goes straight to the bonus map, so no level is selected and the music plays on.
    if (message == MSG_TO_CONTEST_AREA) {
        SetBoard<MapBoard>(kBonusMap, /*centreOnNextLevel=*/true);
        return;
    }
    StopMusic();
    // Comes before the game board is made, so that the profile already names the level to play.
    SelectLevel(world_, message);
    SetBoard<GameBoard>(/*tournament=*/message > kContestLevelBase);
}
