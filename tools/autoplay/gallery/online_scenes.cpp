/*
 * Sets up the online screens against a local server: high scores, tournament standings, prizes and
 * notices, news, and wins on ticket and contest levels. OnlineGame prepares the player and owns
 * the server, and its methods push screens, press buttons and let a second pass. Online wraps a
 * stage function into a scene with a fresh OnlineGame, while Plain, HighScores and Standings build
 * the common kinds on top of it. Server replies take driver steps to arrive, so a stage settles or
 * rests between a request and the screen that needs its answer.
 */
#include "engine/settings.h"
#include "game/map/map_board.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/online/tournament_screens/tournament_prize_dialog.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/results/level_completed_board.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/local_server.h"
#include "tools/autoplay/online.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

// A player far enough for tournaments, on a server whose contest is running.
class OnlineGame {
public:
    // The server is a member, so it is already constructed when the body loads the game.
    explicit OnlineGame(Driver& driver) : driver_(driver) {
        LoadGame(driver);
        WinUpTo({kMysticalJungle, 20});
        SkipTutorials();
        gPlayerProfile.CheckForNewDailyMission();
        TournamentManager::SetPlayerName("Zing");
        server.Settle(driver);
        TournamentManager::ShouldPromoteNewContest();
    }

    // The join is settled before the score is registered, and the score is settled in turn, so
    // both have gone through before a screen asks for the standings.
    void Join(int rivals, int score) {
        server.AddContestants(rivals);
        TournamentManager::JoinContest();
        server.Settle(driver_);
        RegisterContestScore(score);
        server.Settle(driver_);
    }

    template <typename Screen, typename... Args>
    void Show(Args... args) {
        // The second that follows gives the screen time to come in, so a Tap may come straight
        // after Show.
        Board::Push<Screen>(args...);
        Rest();
    }

    void Tap(IntCode button) {
        TapButton(driver_, button);
        Rest();
    }

    void Rest() { driver_.Step(kFramesPerSecond); }

    // Public, because stages steer it directly: they add players, take it down or skip to the
    // contest's end.
    LocalServer server;

private:
    Driver& driver_;
};

template <typename Stage>
Scene Online(const char* name, Stage stage) {
    // The stage is copied into the scene. The game is built anew when the scene runs and
    // destroyed, server included, when the stage returns, so a stage must do its own waiting.
    return {name, [stage](Driver& driver) {
                OnlineGame game(driver);
                stage(game, driver);
            }};
}

// The arguments are worked out while the table is being built, before any game is loaded, so they
// must be plain values. A prize of 4 with 0.0f pushes TournamentPrizeDialog(4, 0.0f).
template <typename Screen, typename... Args>
Scene Plain(const char* name, Args... args) {
    return Online(name, [=](OnlineGame& game, Driver&) { game.Show<Screen>(args...); });
}

// `tap` is a button to press once the list is there, or 0.
Scene HighScores(const char* name, int rivals, IntCode tap = 0) {
    return Online(name, [=](OnlineGame& game, Driver&) {
        // The step spreads the scores over the list: 300 rivals are 7'000'000 apart and 12'000 are
        // 175'000 apart. With no rivals the step is 0, which avoids a division by zero.
        game.server.AddPlayers(rivals, /*best=*/1'999'999'999, /*step=*/rivals > 0 ? 2'100'000'000 / rivals : 0);
        gPlayerProfile.SetLevelScore(98'760, 0);
        game.Show<HighscoreBoard>();
        if (tap != 0) game.Tap(tap);
    });
}

Scene Standings(const char* name, int rivals, int score, bool final) {
    return Online(name, [=](OnlineGame& game, Driver&) {
        game.Join(rivals, score);
        // The contest is fetched inside the stage, after the join. As an argument to Plain it
        // would be fetched while the table is built.
        game.Show<TournamentResultsDialog>(TournamentManager::GetContest(), final);
    });
}

void ShowServerDown(OnlineGame& game, Driver&) {
    // The player was set up while the server still answered; it goes down just before the board
    // asks for scores.
    game.server.SetDown(true);
    game.Show<HighscoreBoard>();
}

void ShowOffline(Driver& driver) {
    // Must come before OnlineGame, whose constructor already talks to the server. That is why this
    // scene takes the driver itself and isn't wrapped by Online.
    engine::settings().network = false;
    OnlineGame game(driver);
    game.Show<TournamentResultsDialog>(TournamentManager::GetContest(), true);
}

void ShowAnnounced(OnlineGame& game, Driver& driver) {
    game.server.SkipToContestEnd(driver);
    // The server has moved past the contest's end, but the game must ask again to learn of it, and
    // the rest lets the answer arrive.
    TournamentManager::UpdateContestInfo();
    game.Rest();
    game.Show<TournamentDialog>();
}

void ShowAllTicketsWon(OnlineGame& game, Driver&) {
    // Claims as many tickets as joining takes, without joining.
    ClaimGoldTickets(TournamentManager::kTicketsToJoin);
    game.Show<TournamentDialog>();
}

void ShowJoined(OnlineGame& game, Driver&) {
    game.Join(/*rivals=*/0, /*score=*/0);
    game.Show<TournamentDialog>();
}

void ShowTooFewTickets(OnlineGame& game, Driver&) {
    game.Show<TournamentDialog>();
    // No gold tickets have been claimed here, so Join leads to the notice.
    game.Tap(TournamentDialog::Button::Join);
}

void ShowNews(OnlineGame& game, Driver& driver) {
    PublishNews(game.server, /*version=*/1, "https://example.org/", NewsManager::kShowSplashLink);
    // The news is published first, then asked for, and the rest gives it time to arrive before the
    // map opens.
    NewsManager::CheckForNews();
    game.Rest();
    gPlayerProfile.CheckForNewDailyMission();  // Or the map opens with the missions.
    Board::SetBoard<MapBoard>(kMysticalJungle + 1, /*centreOnNextLevel=*/true);
    WaitFor<MapBoard>(driver);
    game.Tap(MapBoard::Button::News);
}

// Needs a loaded game. `level` is an index from 0, while the board is given the number from 1:
// index 4 shows as level 5.
void ShowWin(Driver& driver, int world, int level, int stars, bool contest, int frames) {
    gPlayerProfile.SetLevelPack(world);
    gPlayerProfile.SetLevel(level);
    Board::Push<LevelCompletedBoard>(level + 1, stars, 18240, 0, false, 0, contest);
    driver.Step(frames);
}

auto TicketLevelWon(int stars, int frames) {
    return [=](Driver& driver) {
        // Not used by name below, but it prepares the player and must outlive ShowWin, as it holds
        // the server while the frames run.
        const OnlineGame game(driver);
        int world = 0;
        int level = 0;
        TournamentManager::GetNextTicketLevel(&world, &level);
        ShowWin(driver, world, level, stars, /*contest=*/false, frames);
    };
}

auto ContestLevelWon(int index) {
    return [=](Driver& driver) {
        OnlineGame game(driver);
        game.Join(/*rivals=*/3, /*score=*/1000);
        // `index` is a place within the contest, from 0 to kContestLevels - 1. Its world and level
        // are looked up once the contest has been joined.
        ShowWin(driver, TournamentManager::GetContestWorld(index), TournamentManager::GetContestLevel(index), 2,
                /*contest=*/true, 5 * kFramesPerSecond);
    };
}

const SceneList kScenes{
    {"online-result-ticket-missed", TicketLevelWon(2, 5 * kFramesPerSecond)},
    {"online-result-ticket-won", TicketLevelWon(3, 135)},
    {"online-result-contest-first", ContestLevelWon(0)},
    {"online-result-contest-last", ContestLevelWon(TournamentManager::kContestLevels - 1)},
    HighScores("online-scores-alone", 0),
    HighScores("online-scores-long", 12'000),
    HighScores("online-scores-top", 300, HighscoreBoard::Button::Switch),
    HighScores("online-scores-country", 300, HighscoreBoard::Button::Region),
    Online("online-scores-server-down", ShowServerDown),
    Online("online-tournament-announced", ShowAnnounced),
    Plain<TournamentDialog>("online-tournament-running"),
    Online("online-tournament-tickets-won", ShowAllTicketsWon),
    Online("online-tournament-joined", ShowJoined),
    Standings("online-standings-short", 3, 99'950, /*final=*/false),
    Standings("online-standings-long", 300, 90'150, /*final=*/false),
    Plain<TournamentResultsDialog>("online-standings-empty", TournamentResultsDialog::kCurrentContest, false),
    Standings("online-final-no-prize", 80, 94'050, /*final=*/true),
    {"online-final-offline", ShowOffline},
    Standings("online-prize-1", 80, 200'000, /*final=*/true),
    Plain<TournamentPrizeDialog>("online-prize-4", 4, 0.0f),
    Plain<TournamentPrizeDialog>("online-prize-5", 5, 0.0f),
    Plain<TMLockedDialog>("online-notice-locked"),
    Plain<TMOpenDialog>("online-notice-open"),
    Plain<TMNewTournamentDialog>("online-notice-new"),
    Plain<TMAllTicketsDialog>("online-notice-all-tickets"),
    Plain<TMReplayDialog>("online-notice-replay"),
    Plain<TMHelpDialog>("online-notice-help"),
    Online("online-notice-too-few-tickets", ShowTooFewTickets),
    Online("online-news", ShowNews),
};

}  // namespace
}  // namespace autoplay
