// Two installations of the whole desktop game take turns on one real server.

#include <gmock/gmock.h>

#include "engine/log.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/online/contest_status.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/score_entry.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_prize_dialog.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/screens/results/level_completed_board.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/local_server.h"
#include "tools/autoplay/maps.h"
#include "tools/autoplay/player/player.h"
#include "tools/autoplay/stand_in_dialogs.h"

namespace autoplay {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kLongWait = 60 * kFramesPerSecond;

// The data folder is all that tells one installation from the other. It outlives each run of the
// game, so a later Start finds the progress that an earlier one saved.
struct Installation {
    std::string nickname;
    engine::TemporaryFolder data;
    int contestScore = 0;
};

// One game runs at a time. Start ends the current one and opens the other installation's folder,
// while the server stays up and carries scores and standings from one player to the other.
class TwoPlayersTest : public testing::Test {
protected:
    // Members are destroyed only after this body, so the log still holds everything captured
    // during the test.
    ~TwoPlayersTest() override { EXPECT_FALSE(log.Contains("MISSING")); }

    void Start(const Installation& installation, engine::DateTime date = DriverOptions().date) {
        // The old game has to be gone before the next begins, because both use the same globals,
        // such as the profile.
        driver.reset();
        driver.emplace(DriverOptions{.date = date, .dataFolder = installation.data.Path(), .record = false});
        LoadGame(*driver);
        server.Settle(*driver);
    }

    // Backs out of whatever else comes up first: a daily reward, new missions, an offer.
    template <typename Screen>
    Screen* Reach() {
        // Eight tries of two seconds each. The map is never backed out of, as the wanted screen
        // may still open on top of it. If it does not come up in time, the final WaitFor decides
        // the result.
        for (int tries = 0; tries < 8; ++tries) {
            driver->Step(2 * kFramesPerSecond);
            if (Current<Screen>()) break;
            if (!Current<MapBoard>()) driver->Back();
        }
        return WaitFor<Screen>(*driver);
    }

    bool OpenContestMap() {
        Board::PopAllBoards();
        Board::SetBoard<MapBoard>(MapBoard::kBonusMap, /*centreOnNextLevel=*/false);
        return Reach<MapBoard>() != nullptr;
    }

    // Settling after the tap lets callers go straight on to the screen or the data that the button
    // asked for.
    void Tap(IntCode button) {
        EXPECT_TRUE(TapButton(*driver, button)) << "no button " << int{button};
        server.Settle(*driver);
    }

    // Gives only the rows on screen, not the whole list, and an empty vector if no list appears.
    std::vector<std::string> NamesInView() {
        std::vector<std::string> names;
        if (const auto* list = WaitFor<ScoreListDialog>(*driver)) {
            for (const ScoreEntry* row : list->VisibleRows()) names.emplace_back(row->GetName());
        }
        return names;
    }

    // Replaces the field's level, so that nothing here depends on how hard the real ones are. Any win earns three
    // stars.
    void WinSmallLevelOn(GameBoard& field) {
        // With thresholds of 1, 2 and 3 points, a win with 3 points or more has all three stars.
        LevelInfo easy = QuietLevelInfo();
        easy.oneStarScore = 1;
        easy.twoStarScore = 2;
        easy.threeStarScore = 3;
        // Only the layout is replaced. The game still takes the field for the level that was
        // opened, so the win counts towards that level's ticket or contest score.
        field.LoadLevel(SketchLevel({"R R R R R R R R R R", "R R R R 29 R R R R"}), easy);
        ASSERT_TRUE(Player(*driver, kExpert, /*seed=*/1).Play(field).Won());
        ASSERT_TRUE(WaitFor<LevelCompletedBoard>(*driver, kLongWait));
        server.Settle(*driver);
    }

    // The count is checked after each win, so a win that paid no ticket, or two, fails at once and
    // not later at the join. It must run before JoinAs, which spends them all.
    void EarnTickets() {
        ASSERT_TRUE(TournamentManager::ShouldPromoteNewContest());
        for (int ticket = 1; ticket <= TournamentManager::kTicketsToJoin; ++ticket) {
            int world = 0;
            int level = 0;
            ASSERT_TRUE(TournamentManager::GetNextTicketLevel(&world, &level));
            Board::PopAllBoards();
            gPlayerProfile.SetLevelPack(world);
            gPlayerProfile.SetLevel(level);
            ASSERT_NO_FATAL_FAILURE(WinSmallLevelOn(Board::SetBoard<GameBoard>(/*tournament=*/false)));
            ASSERT_EQ(TournamentManager::GetTickets(), ticket);
        }
    }

    void JoinAs(const std::string& nickname) {
        // The steps are in the order a player takes: map, tournament dialog, join button, then the
        // text box for the nickname, which must be open before anything is typed.
        ASSERT_TRUE(OpenContestMap());
        Tap(MapBoard::Button::Tournament);
        ASSERT_TRUE(WaitFor<TournamentDialog>(*driver));
        Tap(TournamentDialog::Button::Join);
        ASSERT_EQ(ShownDialog(), desktop::DialogKind::TextInput);
        driver->Type(nickname);
        ASSERT_TRUE(AcceptDialog(*driver));
        ASSERT_TRUE(WaitFor<MapBoard>(*driver));
        EXPECT_TRUE(ContestJoined());
        EXPECT_EQ(TournamentManager::GetTickets(), 0);
    }

    void BrowseHighScores(const std::string& nickname) {
        ASSERT_TRUE(Reach<MapBoard>());
        Tap(MapBoard::Button::Leaderboard);
        const auto* board = WaitFor<HighscoreBoard>(*driver);
        ASSERT_TRUE(board);
        // The position is read before the switch to the region, because the same board then
        // reports the regional one. A place of 150 in the world, for example, must become less
        // than 75.
        const int placeInWorld = board->OwnPosition();
        EXPECT_GT(placeInWorld, 100);
        EXPECT_THAT(NamesInView(), Contains(nickname));
        Tap(HighscoreBoard::Button::Region);
        EXPECT_LT(board->OwnPosition(), placeInWorld / 2);
        EXPECT_THAT(NamesInView(), Contains(nickname));
        // Kept for the test body, which looks for the first player's name in what the second one
        // saw.
        namesAroundLastPlayer = NamesInView();
        Tap(HighscoreBoard::Button::Ok);
    }

    void WinContestLevel(int number, Installation& installation) {
        // Dots on the map count from 1, while the manager's contest levels count from 0, hence
        // number - 1 further down.
        ASSERT_TRUE(OpenContestMap() && TapDot(*driver, ContestDotCode(number)));
        ASSERT_TRUE(Reach<AchWorldDialogBoard>());
        Tap(AchWorldDialogBoard::Button::Play);
        GameBoard* field = WaitFor<GameBoard>(*driver);
        ASSERT_TRUE(field);
        ASSERT_NO_FATAL_FAILURE(WinSmallLevelOn(*field));
        const int score = TournamentManager::GetScore(TournamentManager::GetContestWorld(number - 1),
                                                      TournamentManager::GetContestLevel(number - 1));
        ASSERT_GT(score, 0);
        // The sum over all contest levels is what the test later compares between the two players.
        installation.contestScore += score;
    }

    void Compete(Installation& installation, int levels) {
        Start(installation);
        // Progress comes first, since tickets are offered on levels the player has reached, and
        // the tutorials are skipped so that they do not cover the screens to be tapped.
        WinUpTo({kMysticalJungle, 20});
        SkipTutorials();
        ASSERT_NO_FATAL_FAILURE(EarnTickets());
        ASSERT_NO_FATAL_FAILURE(JoinAs(installation.nickname));
        ASSERT_NO_FATAL_FAILURE(BrowseHighScores(installation.nickname));
        for (int number = 1; number <= levels; ++number) ASSERT_NO_FATAL_FAILURE(WinContestLevel(number, installation));
    }

    void CollectPrizeOnce(const Installation& installation, int coins) {
        constexpr engine::DateTime kAfterTheEnd{.year = 2024, .month = 6, .day = 17, .hour = 12};
        Start(installation, kAfterTheEnd);
        const int coinsBefore = gPlayerProfile.TokenCount();
        // OpenContestMap would not do here: it presses Back on whatever covers the map, and so
        // would dismiss the prize dialog that this waits for.
        Board::SetBoard<MapBoard>(MapBoard::kBonusMap, /*centreOnNextLevel=*/false);
        ASSERT_TRUE(WaitFor<TournamentPrizeDialog>(*driver));
        Tap(TournamentPrizeDialog::Button::Ok);
        ASSERT_TRUE(WaitFor<TournamentResultsDialog>(*driver));
        // Bob is listed first because he won two contest levels to Ann's one.
        EXPECT_THAT(NamesInView(), ElementsAre(bob.nickname, ann.nickname));
        Tap(TournamentResultsDialog::Button::Ok);

        // The second start, on the same date, shows that the prize was saved as collected: no
        // results are due, and the coins have gone up by one prize only.
        Start(installation, kAfterTheEnd);
        EXPECT_FALSE(TournamentManager::ShouldShowResults());
        EXPECT_EQ(gPlayerProfile.TokenCount(), coinsBefore + coins);
        EXPECT_EQ(TournamentManager::GetTickets(), 3);
    }

    // Members are destroyed in reverse order, so the driver goes first, while the server, the log
    // and both data folders are still there.
    LocalServer server;
    Installation ann{"Ann"};
    Installation bob{"Bob"};
    std::vector<std::string> namesAroundLastPlayer;
    engine::LogCapture log;
    std::optional<Driver> driver;
};

TEST_F(TwoPlayersTest, CompeteAndEachGetThePrizeOfTheirPlaceOnce) {
    // The 200 extra players fill the high scores, so that a newcomer's place in the world can be
    // beyond 100.
    server.AddPlayers(200, /*best=*/100'000'000);
    ASSERT_NO_FATAL_FAILURE(Compete(ann, /*levels=*/1));
    ASSERT_NO_FATAL_FAILURE(Compete(bob, /*levels=*/2));
    EXPECT_THAT(namesAroundLastPlayer, Contains("Ann"));

    // The prizes below depend on this order: 2500 coins for the first place and 1500 for the
    // second.
    ASSERT_GT(bob.contestScore, ann.contestScore);
    CollectPrizeOnce(ann, /*coins=*/1500);
    CollectPrizeOnce(bob, /*coins=*/2500);
}

}  // namespace
}  // namespace autoplay
