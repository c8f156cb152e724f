/*
 * Walks through the contest dialogs, checking which screen or closing message each button leads to
 * and what becomes of tickets, coins and results. The fixture gives the player enough progress and
 * a name, and FinishContestAt plays a contest through to a chosen place. The second fixture takes
 * the server's place and answers requests with errors, delays or nonsense. There the player must
 * be able to leave each screen tried, without losing tickets or the contest.
 */
#include "game/board_ids.h"
#include "game/map/map_board.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_dialog.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/online/tournament_screens/tournament_prize_dialog.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/online/tournament_state.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/online_game_test.h"
#include "tools/autoplay/online.h"

namespace {

using Front = TournamentDialog::Button;
using Notice = TournamentTutorialDialog::Button;
using Results = TournamentResultsDialog::Button;

class TournamentScreensTest : public OnlineGameTest {
protected:
    TournamentScreensTest() {
        autoplay::WinUpTo({kMysticalJungle, 20});
        autoplay::SkipTutorials();
        TournamentManager::SetPlayerName("Zing");
        // Called for its effect on the contest state, so the result is dropped.
        TournamentManager::ShouldPromoteNewContest();
    }

    // Joins without setting a score, so the contestants added before rank ahead: for place 10
    // there are 9 of them. The poll after the contest's end makes the results due.
    void FinishContestAt(int place) {
        scoreServer.AddContestants(place - 1);
        TournamentManager::JoinContest();
        Settle();
        scoreServer.SkipToContestEnd(driver);
        Poll();
        ASSERT_TRUE(TournamentManager::ShouldShowResults());
    }

    void Poll() {
        TournamentManager::UpdateContestInfo();
        Settle();
    }
};

TEST_F(TournamentScreensTest, TheRulesOpenByThemselvesOnce) {
    profile.ResetTutorial(TUT_TOURNAMENT_RULES);
    Open<TournamentDialog>();
    ASSERT_TRUE(WaitFor<TMHelpDialog>());
    Tap(Notice::Close);
    ASSERT_TRUE(WaitFor<TournamentDialog>());
    driver.Back();
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    Open<TournamentDialog>();
    // Waits the full time for the rules, since they must not come up later either.
    EXPECT_FALSE(WaitFor<TMHelpDialog>());
}

TEST_F(TournamentScreensTest, TooFewTicketsLeadToATicketLevel) {
    // One ticket short of the three that joining takes.
    autoplay::ClaimGoldTickets(2);
    Open<TournamentDialog>();
    Tap(Front::Join);
    ASSERT_TRUE(WaitFor<TMNotEnoughTicketsDialog>());
    driver.Back();
    // The message comes from the dialog about missing tickets and must pass through to whoever
    // opened the front page.
    EXPECT_EQ(ClosingMessage(), MSG_TO_TICKET_LEVEL);
}

TEST_F(TournamentScreensTest, AFullContestCostsNoTickets) {
    autoplay::ClaimGoldTickets(3);
    // With 999 contestants the contest is full, so the refusal comes from the server, after the
    // tap, and the three tickets must still be there.
    scoreServer.AddContestants(999);
    Open<TournamentDialog>();
    Tap(Front::Join);
    const IntroDialog* refusal = WaitFor<IntroDialog>();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Headline(), "Tournament Full");
    Tap(IntroDialog::Button::Ok);
    EXPECT_TRUE(WaitFor<TournamentDialog>());
    EXPECT_EQ(TournamentManager::GetTickets(), 3);
}

TEST_F(TournamentScreensTest, TheFrontPageHasAWayOutWithoutAContest) {
    // Without a contest there is nothing to join, but the close button must remain.
    gTournament.contest.state = CONTEST_NONE;
    EXPECT_FALSE(Open<TournamentDialog>().Buttons().HasButton(Front::Join));
    Tap(Front::Close);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
}

TEST_F(TournamentScreensTest, TheFrontPageAndTheStandingsTradePlaces) {
    TournamentManager::JoinContest();
    Settle();
    Open<TournamentDialog>();
    Tap(Front::Leaderboard);
    ASSERT_TRUE(WaitFor<TournamentResultsDialog>());
    Tap(Results::Prizes);
    ASSERT_TRUE(WaitFor<TournamentDialog>());
    Tap(Front::Close);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
}

TEST_F(TournamentScreensTest, ANoticeLeadsToTheContestFromAnyScreen) {
    Open<TMNewTournamentDialog>();
    driver.Back();
    EXPECT_EQ(ClosingMessage(), MSG_TO_CONTEST_AREA);
    Open<TMOpenDialog>();
    Tap(Notice::Close);
    // Closing this notice sends no message at all, unlike going back from the one before, which
    // leads to the contest area.
    EXPECT_EQ(ClosingMessage(), std::nullopt);

    Board::SetBoard<MapBoard>(kMysticalJungle + 1, /*centreOnNextLevel=*/false);
    Open<TMAllTicketsDialog>();
    Tap(Notice::Go);
    ASSERT_TRUE(WaitFor<TournamentDialog>());
    // The map showed another world when the notice opened, so it must have changed to the bonus
    // world beneath the dialog.
    EXPECT_EQ(static_cast<MapBoard*>(Board::GetBoard(kMapBoardId))->World(), kAchievementWorld);
}

TEST_F(TournamentScreensTest, AFailedRequestDoesNotCostThePrize) {
    FinishContestAt(10);
    scoreServer.SetDown(true);
    TournamentResultsDialog::ShowFinal();
    Tap(Results::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    // The results are set aside for now, so the player is not asked again while the server is
    // down. They fall due again after a minute and a poll.
    EXPECT_FALSE(TournamentManager::ShouldShowResults());

    scoreServer.SetDown(false);
    driver.AdvanceClock(std::chrono::seconds(60));
    Poll();
    ASSERT_TRUE(TournamentManager::ShouldShowResults());
    const int coins = profile.TokenCount();
    TournamentResultsDialog::ShowFinal();
    ASSERT_TRUE(WaitFor<TournamentPrizeDialog>());
    // One press for the prize and one for the screen beneath it. Tenth place pays 500 coins.
    driver.Back();
    driver.Back();
    EXPECT_EQ(profile.TokenCount(), coins + 500);
}

TEST_F(TournamentScreensTest, APlaceBeyondThePrizesJustEndsTheContest) {
    // Place 51 wins nothing, so Ok ends the contest straight away and clears the joined contest
    // and the tickets.
    FinishContestAt(51);
    TournamentResultsDialog::ShowFinal();
    Tap(Results::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
    EXPECT_EQ(TournamentManager::GetPlayerContest(), 0);
    EXPECT_EQ(TournamentManager::GetTickets(), 0);
    EXPECT_FALSE(TournamentManager::ShouldShowResults());
}

// What goes wrong in one run. The defaults describe an immediate, empty answer over a working
// connection, so a row names just what differs.
struct Trouble {
    const char* name;
    int code;
    const char* body = "";
    int frames = 0;  // That each answer takes.
    bool connected = true;
};

// Stands in for the server from the moment that it is told what goes wrong.
class TroubledServerTest : public TournamentScreensTest,
                           public testing::WithParamInterface<Trouble>,
                           private engine::HttpClient {
protected:
    // Called after the set-up that needs a working server, since later requests come to this
    // class.
    void BreakServer() {
        host.Answer(NVKSink::kHasConnection, GetParam().connected);
        engine::SetHttpClient(this);
    }

    // Presses back now and then, as an impatient player does.
    bool BacksOut() {
        constexpr int kPatience = 60 * autoplay::kFramesPerSecond;
        // Ends as soon as the test's empty stage is on top again, or gives up after a minute of
        // frames.
        for (int frame = 1; frame <= kPatience && !autoplay::Current<autoplay::Stage>(); ++frame) {
            if (waiting_ && driver.FramesRun() >= dueFrame_) {
                // Empties the slot before calling, because the completion may send another request
                // at once, and clearing the slot afterwards would lose it.
                std::exchange(waiting_, nullptr)({.code = GetParam().code, .body = GetParam().body});
            }
            frame % 30 == 0 ? driver.Back() : driver.Step();
        }
        return autoplay::Current<autoplay::Stage>() != nullptr;
    }

private:
    // Never answers from within the call. Even with a delay of 0 the answer waits for BacksOut, so
    // the sender has returned by then. There is one slot, so a second request replaces one still
    // waiting.
    void Send(engine::HttpRequest, engine::HttpCompletion completion) override {
        waiting_ = std::move(completion);
        dueFrame_ = driver.FramesRun() + GetParam().frames;
    }

    engine::HttpCompletion waiting_;
    std::int64_t dueFrame_ = 0;
};

TEST_P(TroubledServerTest, TrapsThePlayerOnNoScreen) {
    autoplay::ClaimGoldTickets(3);
    BreakServer();
    Open<HighscoreBoard>();
    EXPECT_TRUE(BacksOut());
    TournamentResultsDialog::ShowStandings();
    EXPECT_TRUE(BacksOut());
    Open<TournamentDialog>();
    Tap(Front::Join);
    EXPECT_TRUE(BacksOut());
    // The join failed, so the three tickets must not have been spent.
    EXPECT_EQ(TournamentManager::GetTickets(), 3);

    // Set by hand, because no contest can be joined through a broken server.
    gTournament.player.joinedContest = 7;
    gTournament.resultsDue = true;
    TournamentResultsDialog::ShowFinal();
    EXPECT_TRUE(BacksOut());
    EXPECT_FALSE(TournamentManager::ShouldShowResults());
    // The failed fetch hides the results but must not end the contest, so its prize can still be
    // claimed later.
    EXPECT_EQ(TournamentManager::GetPlayerContest(), 7);
}

// A code of 0 stands for no answer at all, and the rows with 200 carry a body that cannot be used
// as it is. The numbers in the last row go past what 32 bits hold, or sit right at the limit of
// 2147483647.
const Trouble kTroubles[] = {
    {.name = "Offline", .code = 0, .connected = false},
    {"Dead", 0},
    {.name = "TimingOut", .code = 0, .frames = 15 * autoplay::kFramesPerSecond},
    {"Refusing", 200, "_err busy"},
    {"Garbage", 200, "<html>\xFF\xFE\t\t\n-1 -1"},
    {"Unlisted", 200, "0 0\n"},
    {"HugeNumbers", 200, "0 99999999999 99999999999 99999999999\n2147483647\tA\t1\tse\t1\tx\n"},
};

INSTANTIATE_TEST_SUITE_P(, TroubledServerTest, testing::ValuesIn(kTroubles),
                         [](const auto& info) { return info.param.name; });

}  // namespace
