/*
 * Sets up map scenes: first visits, maps at various stages of progress, offers, ticket levels,
 * bonus signs and the zooms between screens. Most start in PlayUpTo, which loads the game and
 * gives the profile its progress, and go on to OpenMap, which puts up the map and lets it settle
 * for three seconds. Progress, offers and focus are put in place before the board is created.
 * Scenes caught in mid-movement count their frames from the moment the movement starts.
 */
#include "game/map/dialogs/level_start_dialog.h"
#include "game/map/scene/map_scene.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/local_server.h"
#include "tools/autoplay/maps.h"

namespace autoplay {
namespace {

// With one, two and three stars in turn on the last world's levels.
void PlayUpTo(Driver& driver, LevelNumber last) {
    LoadGame(driver);
    ReachQuietly(last);
    // SetStars gets an index but no world, so the last world must be current by now. With a
    // maximum of three, indices 0, 1, 2 and 3 get 1, 2, 3 and 1 stars.
    for (int level = 0; level < last.number; ++level) gPlayerProfile.SetStars(1 + level % kMaxStars, level);
}

MapBoard& OpenMap(Driver& driver, int world, FocusMode focus = FocusMode::None) {
    // The board is given the world plus one, as in the other places that create a MapBoard.
    auto& map = Board::SetBoard<MapBoard>(world + 1, /*centreOnNextLevel=*/false, /*centreOnTicketLevel=*/false, focus);
    driver.Step(3 * kFramesPerSecond);
    return map;
}

auto WorldMap(LevelNumber lastWon) {
    return [lastWon](Driver& driver) {
        PlayUpTo(driver, lastWon);
        OpenMap(driver, lastWon.world);
    };
}

void ShowFirstVisit(Driver& driver) {
    LoadGame(driver);
    OpenMap(driver, kFirstWorld);
}

void ShowFirstLevelHand(Driver& driver) {
    ShowFirstVisit(driver);
    // The first visit ends with a dialog over the map, which must be answered before the map is
    // the current screen again.
    TapButton(driver, IntroDialog::Button::Ok);
    WaitFor<MapBoard>(driver);
    driver.Step();
}

void ShowJumpAfterWin(Driver& driver) {
    PlayUpTo(driver, {kRainbowForest, 3});
    // Index 2 is level 3, the last one won. Focus and star effect are both set before the new
    // board is created.
    gPlayerProfile.focus = {.world = kRainbowForest, .level = 2};
    MapBoard::SetShouldShowStarsEffect(true);
    // OpenMap won't do here: it passes false for centring and runs for three seconds, while this
    // scene stops after one.
    Board::SetBoard<MapBoard>(kRainbowForest + 1, /*centreOnNextLevel=*/true);
    driver.Step(kFramesPerSecond);
}

void ShowSilverTicketFocus(Driver& driver) {
    PlayUpTo(driver, {kMysticalJungle, 5});
    EarnSilverTickets(4);
    for (int i = 0; i < 3; ++i) gPlayerProfile.UnlockNextAchievementLevel();
    OpenMap(driver, kAchievementWorld, FocusMode::SilverTicket);
}

auto BonusMapAt(MapSign sign) {
    return [sign](Driver& driver) {
        PlayUpTo(driver, {kRainbowForest, 12});
        const MapScene& scene = OpenMap(driver, kAchievementWorld).Scene();
        // Turns the sign's place in the model into the point to scroll to. The sign must exist, as
        // value() has no fallback.
        const Point foot = scene.model.projection.Foot(scene.model.signs[static_cast<int>(sign)].value());
        Current<MapBoard>()->ScrollTo(ToIntPoint(foot));
    };
}

// With a sale running, and the next video that far off.
void PlayUpToOffers(Driver& driver, std::chrono::milliseconds videoWait) {
    PlayUpTo(driver, {kMysticalJungle, 8});
    StartSuperSale();
    // An absolute time in milliseconds: nine minutes adds 540'000 to now, and 21 hours adds
    // 75'600'000.
    gPlayerProfile.SetNextVideoTime(Board::GetGlobalTimeMS() + videoWait.count());
}

void ShowOffers(Driver& driver) {
    PlayUpToOffers(driver, std::chrono::minutes(9));
    OpenMap(driver, kMysticalJungle);
}

void ShowOffersAmongWorlds(Driver& driver) {
    PlayUpToOffers(driver, std::chrono::hours(21));
    Board::SetBoard<SelectWorldBoard>(/*fromMenu=*/true);
    WaitFor<SelectWorldBoard>(driver);
}

// Runs `then` with the dot of a ticket level, while a contest is on.
auto WithTicketLevel(const std::function<void(Driver&, int)>& then) {
    // The capture copies `then`, as the caller's function object may be gone when the scene runs.
    return [then](Driver& driver) {
        // Lives until `then` has returned, so the server is there for all the steps below.
        LocalServer server;
        PlayUpTo(driver, {kMysticalJungle, 20});
        server.Settle(driver);
        TournamentManager::ShouldPromoteNewContest();  // Draws the ticket levels.
        int world = 0;
        int index = 0;
        TournamentManager::GetNextTicketLevel(&world, &index);
        // Dots count from 1 and the index from 0: index 6 is dot 7.
        OpenMap(driver, world).ScrollToDot(index + 1);
        then(driver, index + 1);
    };
}

// Has the signature WithTicketLevel expects, so it also serves there as `then`.
void OpenDialogOf(Driver& driver, int level) {
    TapDot(driver, level);
    driver.Step(2 * kFramesPerSecond);
}

constexpr int kHalfAZoom = kFramesPerSecond / 4;

void ShowZoomOut(Driver& driver) {
    WorldMap({kIceyHills, 14})(driver);
    driver.Back();
    driver.Step(kHalfAZoom);
}

void ShowDive(Driver& driver) {
    WorldMap({kRainbowForest, 5})(driver);
    // The level after the last one won.
    OpenDialogOf(driver, 6);
    TapButton(driver, LevelStartDialog::Button::Play);
    // Current gives a pointer, which serves as the condition: it holds once the dialog has made
    // way for the map. Counting from there puts the scene an eighth of a second into the dive.
    driver.RunUntil(Current<MapBoard>);
    driver.Step(kHalfAZoom / 2);
}

const SceneList kScenes{

    {"map-first-visit", ShowFirstVisit},
    {"map-first-level-hand", ShowFirstLevelHand},
    {"map-jump-after-win", ShowJumpAfterWin},
    {"map-forest", WorldMap({kRainbowForest, 8})},
    {"map-jungle", WorldMap({kMysticalJungle, 21})},
    {"map-snow", WorldMap({kIceyHills, 14})},
    {"map-desert", WorldMap({kShiftingSands, 30})},
    {"map-water", WorldMap({kDeepBlueReef, 18})},
    {"map-water-finished", WorldMap({kDeepBlueReef, 57})},
    {"map-offers", ShowOffers},
    {"worlds-offers", ShowOffersAmongWorlds},
    {"map-gold-ticket", WithTicketLevel([](Driver&, int) {})},
    {"start-gold-ticket", WithTicketLevel(OpenDialogOf)},
    {"map-zoom-out", ShowZoomOut},
    {"map-dive", ShowDive},
    {"map-bonus-silver-ticket", ShowSilverTicketFocus},
    {"map-bonus-tournament", BonusMapAt(MapSign::Tournament)},
    {"map-bonus-leaderboard", BonusMapAt(MapSign::Leaderboard)},
    {"map-bonus-fun-stats", BonusMapAt(MapSign::FunStats)},
    {"map-bonus-levels", BonusMapAt(MapSign::BonusLevels)},
};

}  // namespace
}  // namespace autoplay
