/*
 * Runs the screen on which a world is chosen from a field of islands. The constructor scrolls to
 * the profile's world and may start a pan to another; at its end ArriveAt frees the buttons, dives
 * into the world, or bursts its lock and starts a ceremony that ends in a dive. DiveInto and
 * LeaveForMenu only start the closing effect, and UpdateF opens the next screen once that effect
 * is out. Until a first level has been started an intro runs as well, and it goes on in Popped
 * when its dialog closes.
 */
#include "game/map/worlds/select_world_board.h"

#include "framework/bridges/iap_manager.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/board_ids.h"
#include "game/map/map_prompts.h"
#include "game/map/worlds/world_sites.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/stores/super_sale_dialog.h"

namespace {

constexpr CubicBezierCurve1D kPanCurve{0, 0, 1, 1};
constexpr float kTicksBeforeFirstLockBursts = 75;
constexpr float kTicksBeforeWelcome = 100;

// Finds the lowest world that is still locked although the one before it is complete, which is the
// world whose opening is yet to be shown.
std::optional<int> FirstUncelebratedWorld() {
    for (int world = kMysticalJungle; world <= kLastWorld; ++world) {
        if (gPlayerProfile.LevelPackCompleted(world - 1) && !gPlayerProfile.WorldUnlocked(world)) return world;
    }
    return std::nullopt;
}

void MoveToFurthestWorld() {
    const int world = gPlayerProfile.HighestUnlockedWorld();
    gPlayerProfile.SetLevelPack(world);
    gPlayerProfile.focus.world = world;
    // The focus is an index from 0: with 5 levels completed it is 4, and with none the max keeps
    // it at 0 instead of -1.
    gPlayerProfile.focus.level = std::max(gPlayerProfile.CompletedLevels(world), 1) - 1;
}

}  // namespace

SelectWorldBoard::SelectWorldBoard(bool fromMenu, int showWorld, bool toTicketLevel, FocusMode mapMode)
    : corners_(
          buttons_, [this](std::string_view name) { return atlas_.Handle(name); }, Align::Left),
      video_("admob world_rew", [this](bool enabled) { EnableButtons(enabled); }),
      zoomIn_(!fromMenu),
      swell_(fromMenu ? Swell::Eased : Swell::Even),
      zoomCenter_(ScreenCenter()),
      toTicketLevel_(toTicketLevel),
      mapMode_(mapMode) {
    boardId_ = kSelectWorldBoardId;
    MapBoard::SetShouldShowStarsEffect(false);
    IAPManager::LoadProducts(IAPManager::kProductIds);
    if (!gPlayerProfile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED)) {
        intro_ = Intro::ForestLocked;
        introTimer_ = kTicksBeforeFirstLockBursts;
        gPlayerProfile.SetLevelPack(kFirstWorld);
    }
    RefreshClaims();
    AddCornerButtons();
    entry_.SetDuration(0.4f);
    entry_.In();

    // Has to come before ScrollToWorld, which is given the level pack that this sets.
    if (fromMenu) MoveToFurthestWorld();
    // The limits must stand before StartPan, whose target is clamped to them by ScrollFor.
    scroller_.SetLimits(
        {}, {static_cast<float>(kWorldFieldSize.x - mWidth), static_cast<float>(kWorldFieldSize.y - mHeight)});
    ScrollToWorld(gPlayerProfile.LevelPack());
    // When any new world is asked for and none is due, there is no destination and the screen
    // stays where it scrolled to.
    const std::optional<int> destination = showWorld == kAnyNewWorld ? FirstUncelebratedWorld() : showWorld;
    if (destination && IsWorld(*destination)) StartPan(*destination);

    // Needs the final scroll position, so it follows ScrollToWorld.
    weather_.WarmUp(scroller_.position);
    PlayMusic("music/menu.mp4", /*fade=*/1, /*loop=*/true);
}

void SelectWorldBoard::AddCornerButtons() {
    constexpr int kInset = CornerButtons::kInset;
    corners_.AddStandardButtons("level_selection_button_back", "world_selection_button_achievement");
    corners_.Add(Button::Contests, "world_selection_button_contests", {mWidth - kInset, mHeight - kInset});
    corners_.AddSaleButton({mWidth - kInset, mHeight - 216});
    corners_.AddVideoButton({mWidth - CornerButtons::kSecondInset, mHeight - kInset});
    // This one effect times the whole screen, not just the corner buttons: Draw takes its zoom and
    // fade from it, pans wait for it, and its end opens the next screen.
    effect_.SetDuration(0.5f);
    effect_.SetTranslate(true);
    effect_.SetScale(0);
    effect_.In();
}

void SelectWorldBoard::RefreshClaims() {
    achievementToClaim_ = gPlayerProfile.UnclaimedAchievements() > 0;
    missionToClaim_ = DailyMissionDialog::Claimable();
}

void SelectWorldBoard::EnableButtons(bool enabled) {
    buttons_.SetDisabled(!enabled);
    islands_.buttons.SetDisabled(!enabled);
}

Point SelectWorldBoard::ScreenCenter() const {
    return {static_cast<float>(mWidth / 2), static_cast<float>(mHeight / 2)};
}

Point SelectWorldBoard::ScrollFor(int world) const {
    return scroller_.Clamped(islands_.Center(world) - ScreenCenter());
}

// Each step that opens a dialog ends the update, so the scroll, the pan and the buttons don't move
// on in that same call. The particles come first and therefore move in any case.
Board* SelectWorldBoard::UpdateF(float ticks) {
    weather_.UpdateParticles(ticks, scroller_.position);
    TournamentManager::UpdateContestInfo();
    if (ShowLockedNotice(ticks)) return nullptr;
    UpdateCeremony(ticks);
    if (ShowTournamentNotice()) return nullptr;
    corners_.Refresh();
    if (video_.ShowPendingGift()) return nullptr;
    handPhase_ = AdvancePhase(handPhase_, 0.05f * ticks);
    UpdatePan(ticks);
    if (UpdateIntro(ticks)) return nullptr;

    scroller_.Update(ticks);
    effect_.UpdateF(ticks);
    entry_.UpdateF(ticks);
    UpdateSuperSaleButton(ticks);
    if (effect_.IsOut()) {
        // The return follows at once, so the buttons and islands are not updated after the change
        // of screen.
        OpenNextScreen();
        return nullptr;
    }
    buttons_.UpdateF(ticks);
    islands_.Update(ticks);
    return nullptr;
}

void SelectWorldBoard::UpdateIdleF(float ticks) {
    weather_.UpdateParticles(ticks, scroller_.position);
    buttons_.UpdateF(ticks);
    UpdateSuperSaleButton(ticks);
}

void SelectWorldBoard::UpdateSuperSaleButton(float ticks) {
    effect_.PositionButtons();
    corners_.Slide(ticks, /*saleAway=*/SuperSaleDialog::IsShowing(), /*videoAway=*/false);
}

bool SelectWorldBoard::ShowLockedNotice(float ticks) {
    if (!lockedNoticeDelay_) return false;
    *lockedNoticeDelay_ -= ticks;
    if (*lockedNoticeDelay_ > 0) return false;
    // Cleared before the message goes up, so one tap on a locked world gives one notice.
    lockedNoticeDelay_.reset();
    PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "World is Locked",
                "Please complete all levels\nin the previous world to\nunlock this world.")
        .SetOKMessage(MSG_CLOSED);
    return true;
}

bool SelectWorldBoard::ShowTournamentNotice() {
    // Contest news waits until the screen has come in, takes input, and has neither an intro nor a
    // gift under way.
    const bool idle = entry_.IsIn() && intro_ == Intro::Off && ButtonScreen::TakesInput() && !video_.GiftPending();
    if (!idle) return false;
    if (TournamentManager::ShouldShowResults()) {
        TournamentResultsDialog::ShowFinal();
    } else if (TournamentManager::ShouldPromoteNewContest()) {
        AnnounceContest();
    }
    // Neither branch tells whether it opened something, so the top board is asked: if it is
    // another one, UpdateF stops.
    return GetTopBoard() != this;
}

// True when it has opened its dialog.
bool SelectWorldBoard::UpdateIntro(float ticks) {
    // While the lock bursts, the timer stands still until the opening effect is fully in.
    const bool waiting = intro_ == Intro::ForestLocked || (intro_ == Intro::LockBursting && effect_.IsIn());
    if (!waiting) return false;
    introTimer_ -= ticks;
    if (introTimer_ >= 0) return false;

    // The timer runs out twice. The first time the lock bursts, the timer restarts at 100 and the
    // update goes on; the second time the welcome opens. The intro stays at LockBursting
    // meanwhile, which is how Popped recognises that dialog.
    if (intro_ == Intro::ForestLocked) {
        intro_ = Intro::LockBursting;
        introTimer_ = kTicksBeforeWelcome;
        islands_.BurstLock(kFirstWorld, weather_.front);
        return false;
    }
    PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "Rainbow Forest",
                "Click on the first world, Rainbow Forest, to get started!")
        .SetTopY(mHeight - 500);
    return true;
}

void SelectWorldBoard::PointAtForest() {
    buttons_.DisableAll();
    islands_.buttons.DisableAll();
    // Must follow DisableAll, which would otherwise switch off the one island the player is to
    // tap.
    islands_.Island(kFirstWorld).setDisabled(false);
    intro_ = Intro::PointingAtForest;
}

// Stopping the scroller ends its own motion, so that UpdatePan alone sets the position. The
// buttons stay off until ArriveAt decides what comes next.
void SelectWorldBoard::StartPan(int world) {
    pan_ = Pan{world, scroller_.position, ScrollFor(world)};
    scroller_.Stop();
    EnableButtons(false);
}

void SelectWorldBoard::UpdatePan(float ticks) {
    // The pan waits for the opening effect to finish; at 0.01 a tick it then takes 100 ticks.
    if (!pan_ || effect_.GetParam() < 1) return;
    pan_->progress += 0.01f * ticks;
    scroller_.position = Blend(pan_->from, pan_->to, kPanCurve.evaluate(pan_->progress));
    // The pan is emptied before ArriveAt runs, so the next update does not arrive a second time.
    if (pan_->progress >= 1) ArriveAt(std::exchange(pan_, std::nullopt)->world);
}

// Buttons come back only for a world that was already unlocked. In the other cases they stay off,
// because a dive follows now or after the ceremony.
void SelectWorldBoard::ArriveAt(int world) {
    if (world == kAchievementWorld || toTicketLevel_) return DiveInto(world, ScreenCenter());
    if (gPlayerProfile.WorldUnlocked(world)) return EnableButtons(true);
    gPlayerProfile.CompleteTutorial(WorldUnlockedFlag(world));
    gPlayerProfile.RevealWorldAchievements(world);
    islands_.BurstLock(world, weather_.front);
    ceremony_ = Ceremony{world};
}

void SelectWorldBoard::UpdateCeremony(float ticks) {
    if (!ceremony_) return;
    ceremony_->ticksLeft -= ticks;
    // Emptied in the same step as the dive begins, so the closing effect is started once and not
    // again in each update.
    if (ceremony_->ticksLeft <= 0) DiveInto(std::exchange(ceremony_, std::nullopt)->world, ScreenCenter());
}

void SelectWorldBoard::DiveInto(int world, Point zoomCenter) {
    chosenWorld_ = world;
    zoomIn_ = true;
    zoomCenter_ = zoomCenter;
    leaving_ = true;
    EnableButtons(false);
    effect_.Out();
}

// Leaves chosenWorld_ alone: while it is empty, OpenNextScreen goes to the menu.
void SelectWorldBoard::LeaveForMenu() {
    zoomIn_ = false;
    leaving_ = true;
    EnableButtons(false);
    effect_.Out();
}

void SelectWorldBoard::OpenNextScreen() {
    if (!chosenWorld_) {
        SetBoard<MainMenuBoard>(true);
        return;
    }
    // The wish for a ticket level does not apply to the achievement world, which opens with
    // mapMode_ instead.
    const bool toTicket = toTicketLevel_ && *chosenWorld_ != kAchievementWorld;
    SetBoard<MapBoard>(*chosenWorld_ + 1, /*centreOnNextLevel=*/false, toTicket, toTicket ? FocusMode::None : mapMode_);
}

void SelectWorldBoard::Popped(IntCode message) {
    RefreshClaims();
    // Comes before the switch, so the intro goes on whatever message its dialog closed with.
    if (intro_ == Intro::LockBursting) return PointAtForest();
    switch (message) {
        case MSG_PLAY_VIDEO: video_.Play(); break;
        case MSG_TO_BONUS_LEVELS:
        case MSG_TO_CONTEST_AREA:
            // The mode has to be set before the trip, since OpenNextScreen hands it to the map
            // after the pan and the dive.
            mapMode_ = message == MSG_TO_BONUS_LEVELS ? FocusMode::SilverTicket : FocusMode::ContestArea;
            StartPan(kAchievementWorld);
            break;
        default: islands_.RefreshLocks();
    }
}

// Names the world whose lock is about to burst, for the islands to draw. It is empty again once
// the intro has moved on or the pan has arrived.
std::optional<int> SelectWorldBoard::WorldAboutToOpen() const {
    if (intro_ == Intro::ForestLocked) return kFirstWorld;
    if (pan_ && !gPlayerProfile.WorldUnlocked(pan_->world)) return pan_->world;
    return std::nullopt;
}

void SelectWorldBoard::Draw(Graphics* g) {
    const float away = 1 - effect_.GetParam();
    // With the even swell the size follows the effect directly: an away of 0.4 gives 1 + 2.25 *
    // 0.4 = 1.9.
    const float swell = 1 + 2.25f * (swell_ == Swell::Even ? away : QuadraticBezierCurve1D::zeroToOneReverse(away));
    const Point center = ScreenCenter();
    {
        const ScopedScale scale(g, swell, swell, center.x, center.y);
        DrawMenuBackground(g);
        weather_.DrawMarbles(g, scroller_.position);
    }
    DrawField(g, away);
    DrawCorners(g);
    if (away <= 0) return;

    // The sky closes over everything as the zoom runs out.
    const ScopedScale scale(g, swell, swell, center.x, center.y);
    // Repeats the backdrop at the same swell and centre, so it covers the first one exactly while
    // its alpha rises with away.
    const ScopedTint fade(g, kWhite.WithAlpha(ToAlpha(away)));
    DrawMenuBackground(g);
}

void SelectWorldBoard::DrawField(Graphics* g, float away) {
    // As the curve goes from 0 to 1, the field grows to 3 times its size for a dive, or shrinks to
    // half for the menu.
    const float zoom = 1 + (zoomIn_ ? 2 : -0.5f) * QuadraticBezierCurve1D::zeroToOneReverse(away);
    const ScopedScale scale(g, zoom, zoom, zoomCenter_.x, zoomCenter_.y);
    const ScopedTranslate scroll(g, -WholeScroll().x, -WholeScroll().y);
    g->SetColorizeImages(false);
    islands_.Draw(g, WorldAboutToOpen());
    weather_.front.draw(g);
    if (intro_ == Intro::PointingAtForest && effect_.IsIn())
        DrawPointingHand(g, islands_.Center(kFirstWorld), handPhase_);
}

void SelectWorldBoard::DrawCorners(Graphics* g) {
    // Keeps the effect's transform to the corners, so the fading sky drawn afterwards is not moved
    // by it.
    const ScopedState state(g);
    effect_.Execute(g);
    corners_.DrawBehind(g);
    buttons_.Draw(g);
    corners_.DrawTimers(g);
    if (achievementToClaim_) corners_.DrawClaimMarker(g, Button::Achievements);
    if (missionToClaim_) corners_.DrawClaimMarker(g, Button::Missions);
    g->ResetScale();
}
