/*
 * Checks the strip of top scores that GameBoard keeps in static storage, and how
 * PlacePlayerInTopScores moves the player within it. Fill turns a list of signed numbers into
 * entries and Read turns the entries back, so a case is a plain comparison of lists. The strip
 * runs from the lowest score to the highest.
 */
#include "game/playfield/flow/top_scores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/pc_image.h"
#include "game/playfield/game_board.h"
#include "tests/support/engine_fixtures.h"

namespace {

// In these tests a strip is a list of scores, in which the player's is negative.
using Strip = std::vector<int>;

class TopScoresTest : public EngineTest {
protected:
    // Runs before the two images below are destroyed, so the static strip never keeps pointers to
    // them after a test.
    ~TopScoresTest() override { GameBoard::ClearTopScores(); }

    void Fill(const Strip& strip) {
        GameBoard::ClearTopScores();
        for (int score : strip) {
            GameBoard::AddTopScore(std::abs(score), score < 0 ? "Me" : "Rival", score < 0 ? &player : &rival);
        }
    }

    Strip Read() {
        Strip strip;
        for (int i = 0; i < GameBoard::GetTopScoreCount(); ++i) {
            // The player is told from rivals by the address of the portrait; the name is then
            // checked against it.
            const bool own = GameBoard::GetTopScoreImage(i) == &player;
            EXPECT_EQ(GameBoard::GetTopScoreName(i), own ? "Me" : "Rival");
            strip.push_back(own ? -GameBoard::GetTopScore(i) : GameBoard::GetTopScore(i));
        }
        return strip;
    }

    PCImage player{1, 1};
    PCImage rival{1, 1};
};

TEST_F(TopScoresTest, TakesTenEntriesThatHaveAScoreAndAPortrait) {
    GameBoard::AddTopScore(5, "Rival", nullptr);
    EXPECT_EQ(Read(), Strip{});

    // The 0 is refused as no score, 1 to 10 fill the ten places, and 11 comes too late.
    Fill({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(Read(), (Strip{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TopScoresTest, PlacesThePlayersNewBest) {
    const Strip full{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const struct {
        const char* what;
        Strip before;
        int best;
        Strip after;
    } cases[] = {
        {"no strip", {}, 50, {}},
        {"the leader stays", {10, -20}, 35, {10, -35}},
        {"climbs past a tie", {-5, 10, 20, 30}, 20, {10, 20, -20, 30}},
        {"takes the lead", {10, -15, 20}, 25, {10, 20, -25}},
        {"still last, drops out", {-5, 10, 20}, 7, {10, 20}},
        {"enters at the bottom", {10, 20}, 5, {-5, 10, 20}},
        {"too low for a full strip", full, 5, full},
        {"pushes the lowest out", full, 25, {20, -25, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (const auto& test : cases) {
        Fill(test.before);
        PlacePlayerInTopScores(test.best, "Me", &player);
        EXPECT_EQ(Read(), test.after) << test.what;
    }
}

}  // namespace
