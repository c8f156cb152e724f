#include "game/map/scene/map_scene.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/maps.h"

namespace autoplay {
namespace {

// With one, two and three stars in turn on the last world's levels.
void PlayUpTo(Driver& driver, LevelNumber last) {
    LoadGame(driver);
    SkipTutorials();
    WinUpTo(last);
    for (int level = 0; level < last.number; ++level) gPlayerProfile.SetStars(1 + level % kMaxStars, level);
    gPlayerProfile.CheckForNewDailyMission();
    gPlayerProfile.SetLastDailyRewardDate(Board::GetDate());
}

MapBoard& OpenMap(Driver& driver, int world, FocusMode focus = FocusMode::None) {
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
    TapButton(driver, IntroDialog::Button::Ok);
    WaitFor<MapBoard>(driver);
    driver.Step();
}

void ShowJumpAfterWin(Driver& driver) {
    PlayUpTo(driver, {kRainbowForest, 3});
    gPlayerProfile.focus = {.world = kRainbowForest, .level = 2};
    MapBoard::SetShouldShowStarsEffect(true);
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
        const Point foot = scene.model.projection.Foot(scene.model.signs[static_cast<int>(sign)].value());
        Current<MapBoard>()->ScrollTo(ToIntPoint(foot));
    };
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
    {"map-bonus-silver-ticket", ShowSilverTicketFocus},
    {"map-bonus-tournament", BonusMapAt(MapSign::Tournament)},
    {"map-bonus-leaderboard", BonusMapAt(MapSign::Leaderboard)},
    {"map-bonus-fun-stats", BonusMapAt(MapSign::FunStats)},
    {"map-bonus-levels", BonusMapAt(MapSign::BonusLevels)},
};

}  // namespace
}  // namespace autoplay
