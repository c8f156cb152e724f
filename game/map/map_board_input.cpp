/*
 * Turns touches, keys and button presses on the map into scrolling, dialogs or a way out. A press
 * goes to the camera first; moving far enough makes it a drag, and only a release that ends no
 * drag can be a tap on a dot or sign. Taps then split by map: world dots open a level dialog,
 * while bonus dots may first spend a ticket and contest dots first check the contest. Leaving, a
 * running fade, prompts and the opening focus each shut out some input, and the enabled state of
 * the shared buttons also decides whether a tap counts.
 */
#include "engine/log.h"
#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "framework/scene/transition.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/dialogs/dialog_board.h"
#include "game/map/map_board.h"
#include "game/map/map_buttons.h"
#include "game/map/scene/map_scene.h"
#include "game/online/contest_status.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/options/options_board.h"
#include "game/screens/stores/super_sale_dialog.h"

namespace {

constexpr int kNicknameInput = 1;
// With 39 levels completed, a tap on the dot of level 0 does nothing; from 40 on it brings the end
// notice.
constexpr int kLevelsBeforeEndNotice = 40;
constexpr float kUnlockFreezeTicks = 100;  // Lets the keyhole play before the dialog covers it.

// A notice whose OK must not be taken for level 1.
IntroDialog& Tell(IntroDialog::Panel panel, std::string_view headline, std::string_view text) {
    IntroDialog& notice = PushMessage(IntroDialog::Type::Ok, panel, headline, text);
    notice.SetOKMessage(MSG_CLOSED);
    return notice;
}

void TellEndOfLevels() {
    Tell(IntroDialog::Panel::Big, "Marbelous!",
         "You have completed all existing levels in the game, but please stay tuned because there will soon be more "
         "levels and challenges added!")
        .SetFont(FONT__OINGO_24);
}

void TellLevelLocked() {
    Tell(IntroDialog::Panel::Tutorial, "Level Locked", "You need to unlock the previous level to unlock this level.")
        .SetSilentPop(true);
}

void TellNoSilverTickets() {
    IntroDialog& notice = Tell(IntroDialog::Panel::Tutorial, "Silver Tickets",
                               "You do not have any Silver Tickets.\n\nEarn tickets by completing achievements.");
    notice.SetTextRectWidth(480);
    notice.SetTextAddY(-12);
    notice.SetSilentPop(true);
}

}  // namespace

// Touches stay allowed during the SilverTicket focus and while the guide points at the first
// level, because both wait for the player to tap a dot. The handlers below narrow down which dot
// may answer.
bool MapBoard::AcceptsTouches() const {
    if (leaving_ || GetTransition()->GetState() == Transition::State::FadingOut) return false;
    if (IsBonusMap() && !gPlayerProfile.TutorialCompleted(TUT_BONUS_MAP_ENTERED)) return false;
    return focusMode_ != FocusMode::ContestArea && !prompts_.BlocksInput();
}

// Stricter than AcceptsTouches: the keys lead to Back and Options, which would take the player out
// of a guide or focus, so any stage of either refuses them. Buttons disabled by a drag or by an
// opening level dialog refuse them too.
bool MapBoard::AcceptsKeys() const {
    return !leaving_ && buttons_.IsEnabled() && !prompts_.Guiding() && !prompts_.BlocksInput() &&
           !video_.GiftPending() && focusMode_ == FocusMode::None;
}

bool MapBoard::TakesInput() const { return effect_.IsIn() && ButtonScreen::TakesInput(); }

std::optional<Point> MapBoard::DotCenter(int code) const {
    const LevelDot* dot = scene_->dots.Find(code);
    if (!dot) return std::nullopt;
    return scene_->camera.ToScreen(scene_->dotPainter.Center(*dot));
}

void MapBoard::ScrollTo(IntPoint mapPoint) {
    // Movement still under way is stopped first, so that it cannot carry the view on past the new
    // place.
    scene_->camera.Stop();
    scene_->camera.CenterOn(mapPoint);
}

void MapBoard::ScrollToDot(int code) {
    // The view aims at the dot's foot, not at the painted centre that DotCenter reports. An
    // unknown code leaves the view where it is.
    if (const LevelDot* dot = scene_->dots.Find(code)) ScrollTo(dot->foot);
}

int MapBoard::LevelDotWasClicked(int x, int y) const {
    const LevelDot* dot = scene_->dotPainter.DotAt(scene_->camera.ToMap({x, y}));
    return dot ? dot->Code() : -1;
}

void MapBoard::OnPress(IntPoint at, IntCode button) {
    ButtonScreen::OnPress(at, button);
    scene_->camera.Press(at);
    touched_ = true;
}

// The move that leaves the dead zone starts the drag; other moves are passed to Drag. Disabling
// the buttons keeps a finger that began on one from pressing it at the end of a scroll.
void MapBoard::OnMove(IntPoint at, IntCode) {
    MapCamera& camera = scene_->camera;
    if (!camera.LeftDeadZone(at)) return camera.Drag(at);
    camera.StartDrag(at);
    buttons_.SetDisabled(true);
}

void MapBoard::EndDrag() {
    // Without this test, a call outside a drag would enable buttons that were disabled for another
    // reason, such as a level dialog about to open.
    if (!scene_->camera.Dragging()) return;
    scene_->camera.Release();
    buttons_.SetDisabled(false);
}

void MapBoard::OnRelease(IntPoint at, IntCode button) {
    // The release that ends a scroll must not also count as a tap on whatever lies under the
    // finger.
    if (scene_->camera.Dragging()) return EndDrag();
    // A nonzero code means the touch belongs to a button, so a dot behind it must not react.
    if (button != 0 || !buttons_.IsEnabled()) return;
    const IntPoint mapPoint = scene_->camera.ToMap(at);
    const LevelDot* dot = scene_->dotPainter.DotAt(mapPoint);
    // A world map answers to its dots alone. On the bonus map the numbered dots are tried even
    // during the SilverTicket focus, since one of them ends it, but contest dots and signs stay
    // dead until then.
    if (!IsBonusMap()) {
        if (dot) TapWorldDot(*dot);
    } else if (dot && !dot->contest) {
        TapBonusDot(*dot);
    } else if (focusMode_ != FocusMode::SilverTicket) {
        dot ? TapContestDot(*dot) : TapSigns(mapPoint);
    }
}

void MapBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::Back: return GoBack();
        case Button::Options: return OpenOptions();
        case Button::Video: IwAnalytics::SendEvent("button:map_video"); return video_.Request();
        case Button::Sale:
            IwAnalytics::SendEvent("button:map_supersale");
            Push<SuperSaleDialog>(/*automatic=*/false);
            return;
        case Button::Missions:
            IwAnalytics::SendEvent("button:dailymissions_map");
            Push<DailyMissionDialog>(/*openedByPlayer=*/1);
            return;
        case Button::Achievements: Push<AchievementDialog>(); return;
        case Button::Contests: BeginLeaving(); return GetTransition()->FadeOut(this, MSG_TO_CONTEST_AREA);
        case Button::Tournament: return OpenTournament();
        case Button::Leaderboard: return ShowLeaderboard();
        case Button::News: return mapButtons_->OpenNews();
    }
}

void MapBoard::BackButtonPressed() {
    if (AcceptsKeys()) GoBack();
}

void MapBoard::MenuButtonPressed() {
    if (AcceptsKeys()) OpenOptions();
}

void MapBoard::GoBack() {
    PlaySound(SOUND_WORLD_ZOOM_OUT);
    ZoomOut(MSG_CLOSED);
}

void MapBoard::TapWorldDot(const LevelDot& dot) {
    // Level 0 is no playable level but the dot that may show the end notice. Until the first level
    // has been started, level 1 is the only other dot that answers.
    if (dot.level == 0) {
        if (gPlayerProfile.CompletedLevels(world_) >= kLevelsBeforeEndNotice) TellEndOfLevels();
    } else if (dot.level == 1 || gPlayerProfile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED)) {
        // OnRelease drops taps while the buttons are disabled, so a quick second tap cannot open a
        // second dialog.
        buttons_.SetDisabled(true);
        OpenLevelDialog(dot);
    }
}

void MapBoard::TapBonusDot(const LevelDot& dot) {
    // Levels count from 1 but AchievementLevel takes an index from 0, so level - 2 is the level
    // before: dot 5 asks about index 3, which is level 4. Level 1 has none before it and is tested
    // first, which keeps index -1 from being asked for.
    const bool nextToUnlock = dot.locked && (dot.level == 1 || gPlayerProfile.AchievementLevel(dot.level - 2) >= 0);
    if (nextToUnlock) {
        // The focus ends with this tap even if no ticket turns out to be left. Only the
        // SilverTicket focus needs the buttons switched on again.
        if (std::exchange(focusMode_, FocusMode::None) == FocusMode::SilverTicket) buttons_.EnableAll();
        return SpendSilverTicket();
    }
    // During a focus, taps on other bonus dots are ignored without a notice.
    if (focusMode_ != FocusMode::None) return;
    if (dot.locked) return TellLevelLocked();
    engine::Trace("Achievement level not locked");
    OpenLevelDialog(dot);
}

// The unlock is saved before anything is shown, and the dots are updated before one is looked up,
// so that the effect and the dialog work with its new state. When the profile refuses the unlock,
// nothing changes.
void MapBoard::SpendSilverTicket() {
    if (gPlayerProfile.AchievementTicketCount() < 1) return TellNoSilverTickets();
    if (!gPlayerProfile.UnlockNextAchievementLevel()) return;
    gPlayerProfile.SaveAchievements();
    scene_->dots.UpdateAchievementLevels();
    ++bonusUnlocks_;

    // Levels unlock in order, so the new count is also the newest level: after the third unlock
    // the count is 3 and dot 3 is found.
    const LevelDot* dot = scene_->dots.Find(gPlayerProfile.AchievementLevelsUnlocked());
    if (!dot) return;
    scene_->dotEffects.AddLevelUnlockEffect(*dot);
    // A player who came with a single ticket came to play this level.
    if (bonusUnlocks_ == 1 && gPlayerProfile.AchievementTicketCount() < 1) OpenLevelDialog(*dot, kUnlockFreezeTicks);
}

// The checks run from general to particular: tournaments available, contest running, player
// joined, level playable. Someone who has not joined is led to the tournament dialog; outside a
// running contest the tap does nothing, and a locked level only leaves a trace.
void MapBoard::TapContestDot(const LevelDot& dot) {
    if (!TournamentManager::TournamentsAvailable()) {
        Push<TMLockedDialog>();
        return;
    }
    if (!ContestRunning()) return;
    if (!ContestJoined()) return OpenTournament();
    if (!scene_->dots.Playable(dot)) return engine::Trace("Contest level locked");
    engine::Trace("Contest level not locked");
    OpenLevelDialog(dot);
}

void MapBoard::TapSigns(IntPoint mapPoint) {
    // A tap beside the signs gives an empty optional, which equals neither value below, so a miss
    // needs no test of its own. Signs other than these two have no action.
    const std::optional<MapSign> sign = MapSigns::SignAt(mapPoint);
    if (sign == MapSign::Tournament && TournamentManager::TournamentsAvailable()) OpenTournament();
    if (sign == MapSign::Leaderboard) ShowLeaderboard();
}

// The bonus map passes playable as true because its tap handlers have already turned locked dots
// away. World dots arrive unfiltered, so their dialog is told whether the level can be played.
// World 0 asks for the scores of map 1.
void MapBoard::OpenLevelDialog(const LevelDot& dot, float freezeTicks) {
    MapArt& art = scene_->art;
    if (IsBonusMap()) {
        Push<AchWorldDialogBoard>(dot.level, dot.contest, art.shared, /*playable=*/true, &art.font).Freeze(freezeTicks);
        return;
    }
    Push<DialogBoard>(dot.level, CreateLevelScores(world_ + 1, dot.level), art.shared, scene_->dots.Playable(dot),
                      /*playerPortrait=*/nullptr, &art.font)
        .Freeze(freezeTicks);
}

// A player who has joined sees the standings; otherwise the dialog opens only for an announced or
// running contest, and without one nothing happens.
void MapBoard::OpenTournament() {
    if (ContestJoined()) return TournamentResultsDialog::ShowStandings();
    if (ContestAnnouncedOrRunning()) Push<TournamentDialog>();
}

void MapBoard::OpenOptions() { Push<OptionsBoard>(); }

void MapBoard::ShowLeaderboard() {
    // The scores need a real name, so the first visit asks for a nickname and returns. InputEnded
    // takes the answer later.
    if (!TournamentManager::PlayerNameIsReal())
        return ShowInputDialog(this, kNicknameInput, "Choose your nickname", "");
    Push<HighscoreBoard>();
}

// A cancelled input brings no text, and a name that SetPlayerName refuses leaves the flag alone.
// Accepting one only marks the scores as due; they are not opened from inside this callback.
void MapBoard::InputEnded(int, std::optional<std::string_view> text) {
    if (text && TournamentManager::SetPlayerName(*text)) highScoresDue_ = true;
}
