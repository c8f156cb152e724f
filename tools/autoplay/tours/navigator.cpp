/*
 * Steers the running game to a level or a map, one touch or key at a time, by looking at whatever
 * screen is in front. Both public calls store the goal and give MoveUntil a test of arrival; it
 * alternates Move with a few frames until the test holds or the time is up. Move keeps no plan and
 * chooses afresh from the screen it finds, so an unexpected dialog is just one more step. Only the
 * goal, the last place aimed at and the count of back keys carry over between moves.
 */
#include "tools/autoplay/tours/navigator.h"

#include <algorithm>
#include <cmath>

#include "framework/scene/transition.h"
#include "game/board_ids.h"
#include "game/map/dialogs/level_start_dialog.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace autoplay {
namespace {

constexpr int kLongestWayFrames = 5 * 60 * kFramesPerSecond;
constexpr int kFramesBetweenMoves = 10;
constexpr int kBackKeysBeforeButtons = 20;
// Drags are centred on the middle of the screen, so a finger strays at most 110 sideways and 130
// up or down from it.
constexpr Point kLongestScroll{220, 260};

Point ScreenMiddle() { return {Board::mWidth / 2.0f, Board::mHeight / 2.0f}; }

// Whether the current screen has the input, and is neither on its way in nor out.
bool Settled() {
    return !ShownDialog() && FrontScreen() == Board::GetTopBoard() && ScreenIsReady() &&
           Board::GetTransition()->GetState() != Transition::State::FadingOut;
}

bool AttemptIsOn(const GameBoard& field) { return IsOneOf(field.attempt.state, GameState::Intro, GameState::Playing); }

bool Claimable(AchievementId id) {
    return gPlayerProfile.AchievementCompleted(id) && !gPlayerProfile.AchievementClaimed(id);
}

// Once the profile's count reaches kFreeRevives, Move closes the revive dialog instead.
bool RevivesAreFree() { return gPlayerProfile.ExtraData(ExtraSlot::FreeRevivesTaken) < ReviveDialog::kFreeRevives; }

}  // namespace

// Front screens of any other kind give an empty list, which LeaveOtherScreen has to expect.
std::vector<Point> ButtonsInView() {
    std::vector<Point> centers;
    if (const auto* screen = dynamic_cast<const ButtonScreen*>(FrontScreen())) {
        for (const auto& button : screen->Buttons().GetButtonTraverser()) {
            if (const auto center = screen->ButtonCenter(button->id())) centers.push_back(*center);
        }
    } else if (const auto* field = dynamic_cast<const GameBoard*>(FrontScreen())) {
        for (const auto& button : field->buttons.GetButtonTraverser()) centers.push_back(button->touchRect().Center());
    }
    std::erase_if(centers, std::not_fn(InView));
    return centers;
}

// A field whose attempt is over does not count as arrival, even at the right level; Move then goes
// on through the result screens.
bool Navigator::OpenLevel(LevelNumber level) {
    goal_ = level;
    return MoveUntil([&] { return Current<GameBoard>() && AttemptIsOn(*Current<GameBoard>()) && FieldIsGoal(); });
}

bool Navigator::OpenMap(int world) {
    // With number 0, FieldIsGoal is false for every field, so the pause and failure screens lead
    // to the levels and not back into play.
    goal_ = {world, 0};
    return MoveUntil([&] { return Current<MapBoard>() && Current<MapBoard>()->World() == world; });
}

bool Navigator::MoveUntil(const std::function<bool()>& arrived) {
    const std::int64_t deadline = driver_.FramesRun() + kLongestWayFrames;
    vainBackKeys_ = 0;
    // Arrival is asked only of a settled screen, so a goal that is still fading in does not end
    // the way. If it is there already, nothing is touched.
    while (!Settled() || !arrived()) {
        if (driver_.FramesRun() > deadline) return false;
        Move();
        driver_.Step(kFramesBetweenMoves);
    }
    return true;
}

void Navigator::Move() {
    if (ShownDialog()) return LeaveStandIn();
    if (FrontScreen() != Board::GetTopBoard()) return LeaveOtherScreen();
    // The screen is not ready or is fading out, so this move is skipped and the frames after it
    // give it time.
    if (!Settled()) return;

    if (const auto* worlds = Current<SelectWorldBoard>()) {
        CrossWorldSelection(*worlds);
    } else if (const auto* map = Current<MapBoard>()) {
        CrossMap(*map);
    } else if (const auto* field = Current<GameBoard>()) {
        // The goal's own attempt would have ended MoveUntil before this, so one that is on here is
        // unwanted. One that is over gets no key, only more frames.
        if (AttemptIsOn(*field)) driver_.Back();
    } else if (Current<MainMenuBoard>()) {
        TapButton(driver_, MainMenuBoard::Button::Play);
    } else if (const auto* start = Current<LevelStartDialog>()) {
        // The dialog tells only the level's code, so the world is taken from the map beneath.
        // Level 5 over the map of world 2 is closed when the goal is level 5 of world 3.
        const auto* below = dynamic_cast<const MapBoard*>(Board::GetBoard(kMapBoardId));
        const bool wanted = below && below->World() == goal_.world && start->LevelCode() == goal_.number;
        TapButton(driver_, wanted ? LevelStartDialog::Button::Play : LevelStartDialog::Button::Close);
    } else if (Current<PauseBoard>()) {
        TapButton(driver_, FieldIsGoal() ? PauseBoard::Button::Resume : PauseBoard::Button::Levels);
    } else if (Current<ReviveDialog>()) {
        TapButton(driver_, RevivesAreFree() ? ReviveDialog::Button::Revive : ReviveDialog::Button::Close);
    } else if (Current<LevelFailedBoard>()) {
        TapButton(driver_, FieldIsGoal() ? LevelFailedBoard::Button::Replay : LevelFailedBoard::Button::Levels);
    } else if (Current<LevelCompletedBoard>()) {
        if (!TapButton(driver_, LevelCompletedBoard::Button::Continue)) {
            TapButton(driver_, LevelCompletedBoard::Button::Levels);
        }
    } else if (Current<TournamentTutorialDialog>()) {
        if (!TapButton(driver_, TournamentTutorialDialog::Button::Close)) LeaveOtherScreen();
    } else if (const auto* list = Current<AchievementDialog>()) {
        ClaimAchievement(*list);
    } else if (Current<DailyMissionDialog>()) {
        ClaimMission();
    } else if (const auto* message = Current<IntroDialog>()) {
        AnswerMessage(*message);
    } else {
        LeaveOtherScreen();
    }
}

void Navigator::LeaveStandIn() {
    if (ShownDialog() == desktop::DialogKind::Terms) {
        // One that was ticked before is unticked by the first try.
        AcceptTerms(driver_);
    } else if (!TapDialogButton(driver_, desktop::DialogButton::Cancel)) {
        AcceptDialog(driver_);
    }
}

void Navigator::CrossWorldSelection(const SelectWorldBoard& worlds) { ScrollOrTap(worlds.WorldCenter(goal_.world)); }

void Navigator::CrossMap(const MapBoard& map) {
    // While the map points at a dot, nothing else responds.
    if (!map.ButtonCenter(MapBoard::Button::Back)) {
        // Back without a center is the sign of that. The dot is then 1, or on the achievement
        // world's map the one after those unlocked: with 3 unlocked, dot 4.
        return TapDotOnMap(map, map.World() == kAchievementWorld ? gPlayerProfile.AchievementLevelsUnlocked() + 1 : 1);
    }
    if (claimsRewards && OpenRewards()) return;
    if (map.World() == goal_.world) return TapDotOnMap(map, goal_.number);
    TapButton(driver_, MapBoard::Button::Back);
}

// True means that a tap was made and the move is spent. Missions get their turn when no
// achievement is unclaimed or its button could not be tapped.
bool Navigator::OpenRewards() {
    if (gPlayerProfile.UnclaimedAchievements() > 0 && TapButton(driver_, MapBoard::Button::Achievements)) return true;
    return DailyMissionDialog::Claimable() && TapButton(driver_, MapBoard::Button::Missions);
}

void Navigator::ClaimAchievement(const AchievementDialog& list) {
    const auto first = std::ranges::find_if(kAllAchievements, Claimable);
    if (first == std::ranges::end(kAllAchievements)) return driver_.Back();
    // A highlighted achievement goes before the first claimable one.
    const AchievementId wanted = list.Highlighted().value_or(*first);
    if (const auto row = list.RowCenter(wanted)) return driver_.Tap(row->x, row->y);

    // Any achievement with a row tells where the list stands. If the first claimable is at index 2
    // and the rows begin at 5, the drag is 260 down, towards the start; without any row, `shown`
    // is the end and the drag is the same.
    const auto shown =
        std::ranges::find_if(kAllAchievements, [&](AchievementId id) { return list.RowCenter(id).has_value(); });
    Scroll({0, first < shown ? kLongestScroll.y : -kLongestScroll.y});
}

void Navigator::ClaimMission() {
    using Button = DailyMissionDialog::Button;
    if (!DailyMissionDialog::Claimable()) return driver_.Back();
    // The rows are not asked which of them is claimable. A later move presses back once none is.
    for (const Button row : {Button::Row1, Button::Row2, Button::Row3}) TapButton(driver_, row);
}

void Navigator::AnswerMessage(const IntroDialog& message) {
    if (message.GetType() == IntroDialog::Type::PassThrough) {
        if (const auto spot = message.HotSpotCenter()) driver_.Tap(spot->x, spot->y);
    } else if (!GameBoard::Current() || !TapButton(driver_, IntroDialog::Button::Ok)) {
        driver_.Back();  // Outside a level, OK could quit the game.
    }
}

// Tries the back key and, once that has long been in vain, each button in turn.
void Navigator::LeaveOtherScreen() {
    driver_.Back();
    const std::vector<Point> buttons = ButtonsInView();
    // The count goes up on every call and starts afresh only in MoveUntil. With three buttons, the
    // 20th call taps index 1, the 40th index 2 and the 60th index 0.
    if (++vainBackKeys_ % kBackKeysBeforeButtons != 0 || buttons.empty()) return;
    const Point button = buttons[vainBackKeys_ / kBackKeysBeforeButtons % buttons.size()];
    driver_.Tap(button.x, button.y);
}

bool Navigator::FieldIsGoal() const {
    const GameBoard* field = GameBoard::Current();
    // Ruling out number 0 here also keeps the index below from becoming -1.
    if (!field || field->tournament || goal_.number == 0 || gPlayerProfile.LevelPack() != goal_.world) return false;
    const int index = goal_.number - 1;
    // The profile counts levels from 0, so goal number 5 matches level 4. In the achievement world
    // the dot's index is first translated into the level behind it.
    return gPlayerProfile.Level() ==
           (goal_.world == kAchievementWorld ? gPlayerProfile.AchievementLevel(index) : index);
}

void Navigator::TapDotOnMap(const MapBoard& map, int code) {
    if (const auto center = map.DotCenter(code)) ScrollOrTap(*center);
}

// A place is tapped when it is clear of the corner buttons, or when scrolling brings it no nearer.
void Navigator::ScrollOrTap(Point place) {
    // This is the drag that would bring the place to the middle. A place 100 to the right needs no
    // clamping and is tapped at once; one 300 to the right is cut to a drag of 220, and looked at
    // again on the next move.
    const Point wanted = ScreenMiddle() - place;
    const Point by{std::clamp(wanted.x, -kLongestScroll.x, kLongestScroll.x),
                   std::clamp(wanted.y, -kLongestScroll.y, kLongestScroll.y)};
    // Having moved less than 22 since the last call means that the map has reached its edge. A
    // place still out of view is scrolled for all the same, never tapped.
    const Point moved = place - std::exchange(lastPlace_, place);
    const bool atEdge = std::hypot(moved.x, moved.y) < kLongestScroll.x / 10 && InView(place);
    if (by != wanted && !atEdge) return Scroll(by);
    driver_.Tap(place.x, place.y);
}

// The finger rests before it lifts, so that nothing glides on.
void Navigator::Scroll(Point by) {
    constexpr int kMovingFrames = 6;
    const Point from = ScreenMiddle() - by * 0.5f;
    driver_.Press(from.x, from.y);
    // Frame 3 is half way and frame 6 the end; the factor then stays at 1 for the six frames of
    // rest.
    for (int frame = 1; frame <= 2 * kMovingFrames; ++frame) {
        driver_.Step();
        const Point at = from + by * std::min(static_cast<float>(frame) / kMovingFrames, 1.0f);
        driver_.Move(at.x, at.y);
    }
    driver_.Release(from.x + by.x, from.y + by.y);
}

}  // namespace autoplay
