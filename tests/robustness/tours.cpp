/*
 * Leads a running game through its screens by pushing boards, tapping, dragging and letting frames
 * pass, so that loaded data is really used. The tours clear away what the last one left on the
 * screen, show the next board and step the driver to have it updated and drawn. They check nothing
 * themselves: a caller learns of trouble from a crash, a sanitizer or its own checks.
 * FillDataFolder instead plays to produce save files and closes the game at its end. All of them
 * work on the game's global profile and managers, so the game must be loaded before a tour begins.
 */
#include "tests/robustness/tours.h"

#include <filesystem>
#include <regex>

#include "framework/bridges/gc_manager.h"
#include "framework/bridges/rate_manager.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/achievements/achievement_dialog.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/daily/daily_reward_dialog.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "game/screens/options/credits_board.h"
#include "game/screens/options/options_board.h"
#include "game/screens/options/rate_dialog.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/power_up_store_board.h"
#include "game/screens/stores/starter_pack_dialog.h"
#include "game/screens/stores/super_sale_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/maps.h"
#include "tools/autoplay/online.h"
#include "tools/autoplay/shortcuts.h"
#include "tools/autoplay/stand_in_dialogs.h"

using namespace autoplay;

namespace {

constexpr int kGlanceFrames = 40;
// Time for answers to requests to come in. They arrive while the driver steps, not within the call
// that asks.
constexpr int kAnswerFrames = 10;

// The drag goes 400 up and only 40 to the side, so that a list scrolls and shows rows that were
// out of sight.
void Browse(Driver& driver) {
    driver.Step(kGlanceFrames);
    driver.Drag({320, 700}, {280, 300});
    driver.Step(kGlanceFrames / 2);
}

// Only the screen is named by the caller; the types of its arguments are deduced and passed on to
// its constructor.
template <typename Screen, typename... Args>
void Visit(Driver& driver, Args... args) {
    ClearScreen(driver);
    Board::Push<Screen>(args...);
    Browse(driver);
}

// For screens that belong on top of a level. The field gets one frame to itself before the screen
// is pushed over it, and the two then run together for 120 frames.
template <typename Screen, typename... Args>
void VisitOverField(Driver& driver, Args... args) {
    ClearScreen(driver);
    JumpToLevel({kMysticalJungle, 12});
    driver.Step();
    Board::Push<Screen>(args...);
    driver.Step(3 * kGlanceFrames);
}

// The field is gone once the level has been left, as one that cannot be loaded is at once.
bool RunWhileOnField(Driver& driver, int frames) {
    // RunUntil tells whether the field went away within the frames, so the answer is turned round:
    // true means that play can go on.
    return !driver.RunUntil([] { return !Current<GameBoard>(); }, frames);
}

}  // namespace

Files ReadFiles(const std::string& folder, const char* pattern) {
    // An empty pattern becomes "$", which every path matches, so the default reads the whole
    // folder.
    const std::regex ending(std::string(pattern) + "$");
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file() && std::regex_search(path, ending)) {
            // A file that is listed but cannot be read throws here instead of being left out
            // unnoticed.
            files[path] = engine::AsText(engine::ReadFile(path).value());
        }
    }
    return files;
}

// The order matters. Sign-in, purchase and contest are answered only as the driver steps, so
// frames pass before the next thing builds on them. The tickets are claimed before joining, and
// the score is registered after it.
void FillDataFolder(Driver& driver) {
    LoadFinishedGame(driver);
    AcceptDialog(driver);
    GCManager::SignIn();
    IAPManager::BuyProduct("removeads");
    driver.Step(kAnswerFrames);
    AcceptDialog(driver);
    EarnSilverTickets(3);
    gPlayerProfile.UnlockNextAchievementLevel();
    gPlayerProfile.IncTokens(5000);
    gPlayerProfile.AddLevelResult({}, /*save=*/true);
    RateManager::RateLater();

    NewsManager::CheckForNews();
    TournamentManager::ShouldPromoteNewContest();
    ClaimGoldTickets(TournamentManager::kTicketsToJoin);
    TournamentManager::JoinContest();
    driver.Step(kAnswerFrames);
    RegisterContestScore(1850);
    driver.Step(kAnswerFrames);
    TournamentManager::SavePlayerStats();

    // Opening a chest and saving the orbs need a field, so a level is entered for them before the
    // last saves.
    GameBoard& board = JumpToLevel({kMysticalJungle, 12});
    board.TreasureChestOpened({4, 4});
    board.SaveCollectedOrbs();
    gPlayerProfile.SaveAchievements();
    gPlayerProfile.Save();
    // Closing ends the game, so a caller that goes on with the same driver has to load the game
    // again first.
    driver.Close();
}

void TourMenus(Driver& driver) {
    ClearScreen(driver);
    Board::SetBoard<MainMenuBoard>(/*zoom=*/false);
    Browse(driver);
    Board::SetBoard<SelectWorldBoard>(true);
    Browse(driver);
    Visit<OptionsBoard>(driver);
    Visit<CreditsBoard>(driver);
    Visit<RateDialog>(driver, true);
    Visit<AchievementDialog>(driver);
    Visit<DailyMissionDialog>(driver);
    Visit<DailyRewardDialog>(driver);
    Visit<CoinStoreBoard>(driver, PurchaseSource::LevelStart);
    Visit<PowerupStoreBoard>(driver, PurchaseSource::LevelStart);
    Visit<StarterPackDialog>(driver);
    Visit<SuperSaleDialog>(driver, /*automatic=*/false);
}

void TourOnlineScreens(Driver& driver) {
    NewsManager::CheckForNews();
    // These requests go out before the screens are visited, so that the boards have answers to
    // show and not just their waiting state.
    TournamentManager::JoinContest();
    HighscoreBoard::SubmitHighscore();
    driver.Step(kAnswerFrames);
    Visit<HighscoreBoard>(driver);
    // Each button changes the list on the board, and the new list is browsed before the next tap.
    for (const auto button : {HighscoreBoard::Button::Switch, HighscoreBoard::Button::Region}) {
        TapButton(driver, button);
        Browse(driver);
    }
    Visit<TournamentDialog>(driver);
    // The same dialog in its two uses: the running contest with results that are not final, and
    // the player's contest with final ones.
    Visit<TournamentResultsDialog>(driver, TournamentResultsDialog::kCurrentContest, /*final=*/false);
    Visit<TournamentResultsDialog>(driver, TournamentManager::GetPlayerContest(), /*final=*/true);
    ClearScreen(driver);
    NewsManager::ShowSplash(/*fromButton=*/true);
    driver.Step(kGlanceFrames);
    TourMap(driver, kAchievementWorld);
}

void TourMap(Driver& driver, int world) {
    ClearScreen(driver);
    JumpToMap(world);
    Browse(driver);
    TapDot(driver, 3);
    driver.Step(kGlanceFrames);
}

void TourLevel(Driver& driver, LevelNumber level) {
    constexpr int kLongestOpening = 10 * kFramesPerSecond;
    ClearScreen(driver);
    JumpToLevel(level);
    // Waits for the first shot for at most ten seconds. A missing field is tested first, as there
    // would be no board to ask whether it is ready.
    driver.RunUntil([] { return !Current<GameBoard>() || IsReadyToShoot(*Current<GameBoard>()); }, kLongestOpening);
    // Six shots, 40 frames apart, spread from near the left edge to the right. Once the field is
    // gone the rest are dropped, since they would land on some other screen.
    for (const float x : {320, 120, 540, 260, 30, 400}) {
        driver.Tap(x, 500);
        if (!RunWhileOnField(driver, kGlanceFrames)) break;
    }
    driver.Background();
    driver.Foreground();
    driver.Step(kAnswerFrames);
}

void TourResults(Driver& driver) {
    VisitOverField<PauseBoard>(driver);
    VisitOverField<ReviveDialog>(driver);
    VisitOverField<LevelFailedBoard>(driver, 12, 64, false, 0);
    VisitOverField<LevelCompletedBoard>(driver, 12, kMaxStars, 18240, 0, false, 0, false);
}

void WatchCredits(Driver& driver) {
    Visit<CreditsBoard>(driver);
    // Browse shows only the beginning, so another 45 seconds let the text roll on.
    driver.Step(45 * kFramesPerSecond);
}
