/*
 * Makes random moves in the game, one per call of Move. A move first restarts a game that asked to
 * quit, then notes the screen in front, and then either sets out for a level or performs a habit
 * drawn by weight. What can be tapped is read from the live screen each time, by Buttons and
 * Places. The random draws come from random_, so adding, dropping or reordering a draw or a habit
 * changes what a given seed does.
 */
#include "tools/autoplay/tours/monkey.h"

#include <fmt/core.h>

#include <cstdio>

#include "desktop/stand_ins/dialogs/dialog.h"
#include "desktop/stand_ins/stand_ins.h"
#include "framework/util/geometry_ops.h"
#include "game/map/scene/map_scene.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/options/restart_game_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/online.h"
#include "tools/autoplay/player/planner.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/stand_in_dialogs.h"
#include "tools/autoplay/tours/playthrough.h"

namespace autoplay {
namespace {

using desktop::DialogButton;

constexpr int kLongestStayFrames = 60 * kFramesPerSecond;
constexpr int kRestartOffersToOneTaken = 8;

// Good enough to win now and then, and quick to plan.
constexpr Skill kHasty{.name = "hasty",
                       .aims = 24,
                       .aimError = 0,
                       .leastWait = 0,
                       .extraWait = 0,
                       .overlooks = 0,
                       .swapShare = 0,
                       .bankShare = 0.3f,
                       .looksAhead = false};

bool InLevel() { return !ShownDialog() && Current<GameBoard>(); }

std::vector<Point> StandInButtons() {
    std::vector<Point> centers;
    for (const DialogButton button : {DialogButton::Accept, DialogButton::Cancel, DialogButton::Terms,
                                      DialogButton::AgeBox, DialogButton::PreviousPage, DialogButton::NextPage}) {
        if (const auto center = desktop::StandIns::Running()->ShownDialog()->ButtonCenter(button)) {
            centers.push_back(*center);
        }
    }
    return centers;
}

std::vector<Point> Buttons() { return ShownDialog() ? StandInButtons() : ButtonsInView(); }

// What can be tapped without being a button: dots, islands, rows and hot spots.
std::vector<Point> Places() {
    std::vector<Point> places;
    if (ShownDialog()) return places;
    if (const auto* map = Current<MapBoard>()) {
        const MapScene& scene = map->Scene();
        for (const LevelDot& dot : scene.dots.All())
            places.push_back(scene.camera.ToScreen(scene.dotPainter.Center(dot)));
    } else if (const auto* worlds = Current<SelectWorldBoard>()) {
        for (int world = 0; world < kWorldCount; ++world) places.push_back(worlds->WorldCenter(world));
    } else if (const auto* list = Current<AchievementDialog>()) {
        for (const AchievementId id : kAllAchievements) {
            if (const auto row = list->RowCenter(id)) places.push_back(*row);
        }
    } else if (const auto* message = Current<IntroDialog>()) {
        if (const auto spot = message->HotSpotCenter()) places.push_back(ToPoint(*spot));
    }
    std::erase_if(places, std::not_fn(InView));
    return places;
}

}  // namespace

// The two numbers are the weights in menus and in levels, and 0 rules a habit out there. In levels
// they add up to 962, so shooting with 700 makes up nearly three quarters of the habits drawn.
const Monkey::Habit Monkey::kHabits[] = {
    {"taps a button", &Monkey::TapButton, 400, 50},
    {"taps a place", &Monkey::TapPlace, 160, 0},
    {"taps anywhere", &Monkey::TapAnywhere, 80, 100},
    {"taps wildly", &Monkey::TapWildly, 50, 10},
    {"drags", &Monkey::Drag, 80, 50},
    {"holds a button", &Monkey::HoldButton, 25, 8},
    {"shoots", &Monkey::Shoot, 0, 700},
    {"throws the game", &Monkey::ThrowTheGame, 0, 14},
    {"presses back", &Monkey::PressBack, 50, 4},
    {"presses menu", &Monkey::PressMenu, 12, 2},
    {"types", &Monkey::Type, 5, 0},
    {"waits", &Monkey::Wait, 40, 15},
    {"looks away", &Monkey::LookAway, 20, 6},
    {"restarts", &Monkey::Restart, 3, 1},
    {"toggles the server", &Monkey::ToggleServer, 4, 1},
    {"meddles with purchases", &Monkey::MeddleWithPurchases, 8, 1},
    {"finds gold tickets", &Monkey::FindGoldTickets, 10, 0},
};

Monkey::Monkey(Playthrough& game, unsigned seed)
    : game_(game), driver_(game.driver), navigator_(game.driver), random_(seed) {}

bool Monkey::Move() {
    if (driver_.QuitRequested()) Restart();
    const std::int64_t now = driver_.FramesRun();
    if (std::string screen = FrontScreenName(); screen != screen_) {
        // insert gives back the stored name whether or not it is new, so a screen seen before
        // still becomes the current one.
        screen_ = *screensSeen_.insert(std::move(screen)).first;
        screenSince_ = now;
    }
    // Levels last longer, so they get four minutes where other screens get one.
    const bool overstayed = now - screenSince_ > kLongestStayFrames * (InLevel() ? 4 : 1);
    // A planned outing waits until the level is over, but an overstay breaks off a level too.
    if (overstayed || (now >= nextOuting_ && !InLevel())) return SetOutForLevel();

    // Or few profiles would last long enough to show their worlds.
    if (Current<RestartGameDialog>() && Below(kRestartOffersToOneTaken) != 0) {
        // Seven offers in eight are declined here, and a habit still follows in the same move.
        autoplay::TapButton(driver_, RestartGameDialog::Button::No);
    }
    const Habit& habit = ChooseHabit();
    if (printsMoves) fmt::print(stderr, "{:>7}  {}: {}\n", now, screen_, habit.name);
    (this->*habit.act)();
    // Mostly it lets a screen arrive first, as a person would.
    if (Below(3) != 0) driver_.RunUntil(ScreenIsReady, kFramesPerSecond);
    driver_.Step(Below(12));
    return true;
}

const Monkey::Habit& Monkey::ChooseHabit() {
    const int Habit::*weight = InLevel() ? &Habit::weightInLevels : &Habit::weightInMenus;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    const Habit* chosen = kHabits;
    // Walks the table, taking off each weight until the draw fits. A draw of 450 in menus loses
    // 400 for the first habit, and the 50 left is below 160, so it taps a place. The draw is below
    // the total, which stops the walk inside the table, and a weight of 0 is stepped over.
    for (int draw = Below(total); draw >= chosen->*weight; ++chosen) draw -= chosen->*weight;
    return *chosen;
}

bool Monkey::SetOutForLevel() {
    if (!driver_.RunUntil([] { return gPlayerProfile.TotalLevelCount() > 0; })) return false;  // It may be loading.
    const LevelNumber level = AnyOpenLevel();
    if (printsMoves) {
        fmt::print(stderr, "{:>7}  {}: sets out for {}-{}\n", driver_.FramesRun(), screen_, level.world, level.number);
    }
    const bool arrived = navigator_.OpenLevel(level);
    // Set by hand because the journey can end on a screen with the same name, which Move would not
    // see as a change. Both times count from the end of the journey.
    screenSince_ = driver_.FramesRun();
    nextOuting_ = screenSince_ + kFramesBetweenOutings;
    // A game that quit on the way is no trap: the next move restarts it.
    return arrived || driver_.QuitRequested();
}

// Half the time the furthest, since that is where the game has something new to say.
LevelNumber Monkey::AnyOpenLevel() {
    const PlayerProfile& profile = gPlayerProfile;
    const bool furthest = Below(2) == 0;
    const int lastWorld = std::max(profile.HighestUnlockedWorld(), kFirstWorld);
    const int world = furthest ? lastWorld : kFirstWorld + Below(lastWorld);
    // One past the levels won, but not past the end of the world. With 12 of 40 won, open is 13,
    // and a draw that is not for the furthest picks from 1 to 13; with all 40 won it stays 40.
    const int open = std::min(profile.CompletedLevels(world) + 1, profile.LevelCount(world));
    return {world, furthest ? open : 1 + Below(open)};
}

void Monkey::TapButton() { TapOneOf(Buttons()); }

void Monkey::TapPlace() {
    if (ShownDialog() == desktop::DialogKind::TextInput) return Type();
    const std::vector<Point> places = Places();
    TapOneOf(places.empty() ? Buttons() : places);
}

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

// Several things within a frame or two, before the screen has had time to react to the first.
void Monkey::TapWildly() {
    for (int taps = 2 + Below(4); taps > 0; --taps) {
        const std::vector<Point> targets = Below(3) == 0 ? Places() : Buttons();
        const Point at = targets.empty() ? AnyPoint() : targets[Below(targets.size())];
        driver_.Press(at.x, at.y);
        driver_.Release(at.x, at.y);
        // Stepping 0 frames is possible, so the next tap need not wait for a new frame.
        Below(6) == 0 ? driver_.Back() : driver_.Step(Below(2));
    }
}

void Monkey::Drag() {
    const Point from = AnyPoint();
    const Point to = AnyPoint();
    driver_.Drag({from.x, from.y}, {to.x, to.y}, 1 + Below(20));
}

// The screen may change under the finger.
void Monkey::HoldButton() {
    const std::vector<Point> buttons = Buttons();
    const Point at = buttons.empty() ? AnyPoint() : buttons[Below(buttons.size())];
    driver_.Press(at.x, at.y);
    // One of these runs while the finger is down. The release goes to the old point even if the
    // button has gone.
    constexpr void (Monkey::*kMeanwhile[])() = {&Monkey::Wait, &Monkey::PressBack, &Monkey::PressMenu,
                                                &Monkey::LookAway};
    (this->*kMeanwhile[Below(std::size(kMeanwhile))])();
    driver_.Step(Below(kFramesPerSecond));
    driver_.Release(at.x, at.y);
}

void Monkey::Shoot() {
    // The wait also ends when the level does, or after a second without a chance to shoot, so both
    // are tested again before the board is used.
    driver_.RunUntil([] { return !InLevel() || IsReadyToShoot(*Current<GameBoard>()); }, kFramesPerSecond);
    if (InLevel() && IsReadyToShoot(*Current<GameBoard>())) Tap(PlanShot(*Current<GameBoard>(), kHasty, random_).tap);
}

// Piles marbles up over the launcher until something comes of it.
void Monkey::ThrowTheGame() {
    constexpr int kMostFrames = 40 * kFramesPerSecond;
    for (int frame = 0; frame < kMostFrames && InLevel(); ++frame) {
        const GameBoard& field = *Current<GameBoard>();
        // The tap is straight in line with the launcher, at half its y. InLevel is asked each
        // round because a frame can end the level and leave no board to read.
        IsReadyToShoot(field) ? Tap(ToPoint({field.layout.launcherX, field.layout.launcherY / 2})) : driver_.Step();
    }
}

void Monkey::PressBack() { driver_.Back(); }

void Monkey::PressMenu() { driver_.Menu(); }

void Monkey::Type() {
    constexpr const char* kTexts[] = {
        "Zing", " ", "\u00c5sa \u00d6", "%s&x=|;\"", "\u732b\U0001F412", "a very long name indeed"};
    driver_.Type(kTexts[Below(std::size(kTexts))]);
}

void Monkey::Wait() { driver_.Step(Below(5 * kFramesPerSecond)); }

void Monkey::LookAway() {
    driver_.Background();
    // The clock moves while the game is in the background, so the time has gone by when it
    // returns.
    driver_.AdvanceClock(AnyAbsence());
    driver_.Foreground();
}

void Monkey::Restart() { game_.Start(AnyAbsence()); }

void Monkey::ToggleServer() {
    game_.server.SetDown(Below(4) == 0);
    game_.server.AddContestants(Below(4));
}

// It would seldom win all three in the time of one contest.
void Monkey::FindGoldTickets() { ClaimGoldTickets(TournamentManager::kTicketsToJoin); }

void Monkey::MeddleWithPurchases() {
    desktop::Store& store = desktop::StandIns::Running()->GetStore();
    // A held purchase can be approved by a later move that takes the other branch.
    Below(2) == 0 ? store.HoldNextPurchase() : store.ApprovePendingPurchases();
}

void Monkey::Tap(Point at) { driver_.Tap(at.x, at.y); }

void Monkey::TapOneOf(std::span<const Point> places) {
    Tap(places.empty() ? AnyPoint() : places[Below(places.size())]);
}

Point Monkey::AnyPoint() {
    const int x = Below(kVirtualWidth);
    return ToPoint({x, Below(driver_.Height())});
}

// Now and then the clock has been put back.
std::chrono::milliseconds Monkey::AnyAbsence() {
    using namespace std::chrono_literals;
    // Each entry is equally likely, and listing 24h twice makes it two in twelve. Going back 26
    // hours lands on an earlier date at any time of day.
    constexpr std::chrono::seconds kAbsences[] = {0s, 1s, 5s, 30s, 2min, 12min, 40min, 5h, 24h, 24h, 72h, -26h};
    return kAbsences[Below(std::size(kAbsences))];
}

}  // namespace autoplay
