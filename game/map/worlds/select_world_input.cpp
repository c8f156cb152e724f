/*
 * Turns touches and keys on the world selection into scrolling, dives into a world, and dialogs.
 * The scroller works in screen coordinates and the island buttons in field coordinates, so the
 * handlers add the scroll to a point before the islands see it. A press only arms both; the
 * release decides whether it was a tap on an island or the end of a drag.
 */
#include "framework/bridges/analytics.h"
#include "game/assets/sounds.h"
#include "game/map/worlds/select_world_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/options/options_board.h"
#include "game/screens/stores/super_sale_dialog.h"

namespace {

constexpr float kTicksOfRattling = 50;  // Between a tap on a locked world and the explanation.

}  // namespace

void SelectWorldBoard::ScrollToWorld(int world) {
    // Stopping afterwards keeps leftover motion from carrying the view off the island again.
    scroller_.position = ScrollFor(world);
    scroller_.Stop();
}

bool SelectWorldBoard::AcceptsTouches() const {
    const bool introAllows = intro_ == Intro::Off || intro_ == Intro::PointingAtForest;
    // A locked notice that is still due blocks touches too, as do a pan, a ceremony and leaving.
    return introAllows && !lockedNoticeDelay_ && !pan_ && !ceremony_ && !leaving_;
}

bool SelectWorldBoard::AcceptsKeys() const {
    return buttons_.IsEnabled() && gPlayerProfile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED);
}

// The fraction is cut off: at a scroll of 120.7, a touch at x 100 lies at 220 in the field.
IntPoint SelectWorldBoard::WholeScroll() const {
    return {static_cast<int>(scroller_.position.x), static_cast<int>(scroller_.position.y)};
}

IntPoint SelectWorldBoard::ToField(IntPoint at) const { return {at.x + WholeScroll().x, at.y + WholeScroll().y}; }

void SelectWorldBoard::OnPress(IntPoint at, IntCode button) {
    scroller_.Press(at);
    // A corner button keeps the touch to itself, so an island behind it does not react.
    if (button != 0) return PlayClickSound();
    const IntPoint field = ToField(at);
    islands_.buttons.TouchBegan(field.x, field.y);
}

void SelectWorldBoard::OnMove(IntPoint at, IntCode) {
    const IntPoint field = ToField(at);
    islands_.buttons.TouchMoved(field.x, field.y);
    scroller_.Drag(at);
    if (!scroller_.LeftDeadZone(at)) return;
    scroller_.StartDrag(at);
    // The buttons stay off until the release, which checks them, so a drag that ends over a locked
    // island rattles nothing.
    EnableButtons(false);
}

void SelectWorldBoard::OnRelease(IntPoint at, IntCode button) {
    if (button != 0) return;
    const IntPoint field = ToField(at);
    // The countdown also makes AcceptsTouches refuse further touches until the notice has had its
    // turn.
    if (buttons_.IsEnabled() && islands_.ShakeLockAt(field)) lockedNoticeDelay_ = kTicksOfRattling;
    if (const auto world = WorldIslands::WorldOf(islands_.buttons.TouchEnded(field.x, field.y))) {
        PlaySound(SOUND_WORLD_ZOOM_IN);
        swell_ = Swell::Even;
        DiveInto(*world, WorldCenter(*world));
    } else if (scroller_.Dragging()) {
        scroller_.Release();
        EnableButtons(true);
    }
}

void SelectWorldBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::Back:
            swell_ = Swell::Eased;
            LeaveForMenu();
            break;
        case Button::Options: OpenOptions(); break;
        case Button::Video:
            IwAnalytics::SendEvent("button:world_video");
            video_.Request();
            break;
        case Button::Sale:
            IwAnalytics::SendEvent("button:world_supersale");
            Push<SuperSaleDialog>(/*automatic=*/false);
            break;
        case Button::Missions:
            IwAnalytics::SendEvent("button:dailymissions_world");
            Push<DailyMissionDialog>(/*openedByPlayer=*/1);
            break;
        case Button::Achievements: Push<AchievementDialog>(); break;
        case Button::Contests: StartPan(kAchievementWorld); break;
        default: break;
    }
}

void SelectWorldBoard::OpenOptions() { Push<OptionsBoard>(); }

void SelectWorldBoard::BackButtonPressed() {
    if (!AcceptsKeys() || video_.GiftPending()) return;
    PlaySound(SOUND_WORLD_ZOOM_OUT);
    LeaveForMenu();
}

void SelectWorldBoard::MenuButtonPressed() {
    if (AcceptsKeys()) OpenOptions();
}
