/*
 * Runs the high score list against a test server filled with a chosen number of players. OpenAt
 * places the player among them and opens the board, and the tests then read the visible places to
 * follow scrolling, switching and loss of connection. The last two check that odd characters in
 * the id and the country reach the server intact. Settle comes after each step that sends
 * requests, so that the answers are in before the rows are read.
 */
#include "game/online/high_scores/highscore_board.h"

#include "engine/files.h"
#include "game/online/tournament_manager.h"
#include "server/storage/score_store.h"
#include "tests/support/online_game_test.h"

namespace {

using Button = HighscoreBoard::Button;
using testing::HasSubstr;

class HighscoreBoardTest : public OnlineGameTest {
protected:
    // The player has no score, so they stand between those who have one and those who came later.
    void OpenAt(int place, int total) {
        // For place 150 of 300 this adds 149 players ahead, then the player, then 150 behind. The
        // player's score must be registered before the last group is added.
        scoreServer.AddPlayers(place - 1);
        HighscoreBoard::SubmitHighscore();
        Settle();
        scoreServer.AddPlayers(total - place, /*best=*/0);
        board = &Open<HighscoreBoard>();
        Settle();
    }

    std::vector<int> Places() const {
        std::vector<int> places;
        for (const ScoreEntry* row : board->VisibleRows()) places.push_back(row->GetPosition());
        return places;
    }

    // Flings the list until it rests at an end, and checks that no row is absent on the way.
    void ScrollToEnd(float direction) {
        const float middle = Board::mHeight / 2;
        // Starts from an empty list so that at least one drag is made, and stops once a drag
        // leaves the same places in view.
        for (std::vector<int> before; before != Places();) {
            before = Places();
            // Direction 1 drags upwards, towards the higher place numbers, and -1 drags downwards,
            // towards place 1.
            driver.Drag({320, middle + 150 * direction}, {320, middle - 150 * direction});
            driver.Step(20);
            const std::vector<int> places = Places();
            ASSERT_GE(places.size(), 7u);
            // Consecutive places differ by one, so rows 146 to 152 must number 152 - 146 + 1 = 7.
            // A gap or a repeated row breaks this.
            ASSERT_EQ(places.back() - places.front() + 1, std::ssize(places));
        }
    }

    HighscoreBoard* board = nullptr;
};

TEST_F(HighscoreBoardTest, ScrollsFromThePlayerToBothEnds) {
    OpenAt(/*place=*/150, /*total=*/300);
    // The player's row is the fifth in view, so the list starts at place 146.
    EXPECT_EQ(Places().at(4), 150);
    ScrollToEnd(1);
    EXPECT_EQ(Places().back(), 300);
    ScrollToEnd(-1);
    EXPECT_EQ(Places().front(), 1);
}

TEST_F(HighscoreBoardTest, SwitchesEndsAndLoadsALoneLastPlace) {
    OpenAt(/*place=*/60, /*total=*/121);
    Tap(Button::Switch);
    Settle();
    EXPECT_EQ(Places().front(), 1);
    ScrollToEnd(1);
    EXPECT_EQ(Places().back(), 121);
    // The first switch went to the top, and this one must return to the player, again in the fifth
    // row.
    Tap(Button::Switch);
    Settle();
    EXPECT_EQ(Places().at(4), 60);
}

TEST_F(HighscoreBoardTest, DoesNotSwitchToAPlaceInView) {
    OpenAt(/*place=*/7, /*total=*/100);
    Tap(Button::Switch);
    Settle();
    // The one request is from opening the board. Place 7 is in view already, so the switch must
    // not ask for more.
    EXPECT_EQ(scoreServer.Requests("get_high_scores.php").size(), 1u);
}

TEST_F(HighscoreBoardTest, FollowsTheConnection) {
    OpenAt(/*place=*/3, /*total=*/5);
    for (const bool connected : {false, true}) {
        host.Answer(NVKSink::kHasConnection, connected);
        // Leaving and returning makes the board look at the connection again: no rows without it,
        // five with it.
        driver.Background();
        driver.Foreground();
        Settle();
        EXPECT_EQ(Places().size(), connected ? 5u : 0u);
    }
}

TEST_F(HighscoreBoardTest, EscapesTheIdAndSignsItRaw) {
    // Holds characters with a meaning in a query string, such as &, =, # and +. Unescaped, they
    // would split or alter the id.
    const std::string id = "a&s=1 #%41+";
    engine::RemoveFile(Board::GetDataFolder() + "dot.gif");  // A stored id would win over the new one.
    Board::SetUniqueID(id);
    ASSERT_EQ(Board::GetUniqueID(), id);
    OpenAt(/*place=*/3, /*total=*/5);
    EXPECT_EQ(board->OwnPosition(), 3);
    // Asks the store directly with the raw id, so it must have been saved exactly as it was set.
    EXPECT_EQ(scoreServer.Store().ReadHighScores({.id = id, .count = 1}).value().ownPlace, 3);
}

TEST_F(HighscoreBoardTest, EscapesTheCountry) {
    Board::SetCountryCode("&x");
    Open<HighscoreBoard>();
    Tap(Button::Region);
    Settle();
    // The & on both sides of the expected text shows that the value ends where it should.
    EXPECT_THAT(scoreServer.Requests("reg_score.php").back(), HasSubstr("&c=%26x&"));
    EXPECT_THAT(scoreServer.Requests().back(), HasSubstr("&country=%26x&"));
}

}  // namespace
