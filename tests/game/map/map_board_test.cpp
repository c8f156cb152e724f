/*
 * Drives the world maps: their dots, scrolling, guidance for newcomers, silver tickets and
 * contests. A test first sets the progress in the profile, then opens a map and either touches it
 * or hands it the closing message of a dialog through Popped(). Contests come from canned server
 * answers, which have to be fetched, and the contest joined, before its dots can be played.
 * TakesInput() serves as the sign that a drag is under way or that the map has given way to
 * something else.
 */
#include "game/map/map_board.h"

#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/scene/map_scene.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/maps.h"

namespace {

using autoplay::Current;
using autoplay::kFramesPerSecond;
using Look = LevelDot::Look;

class MapBoardTest : public GameTest {
protected:
    // Gives two stars to the levels played, the number that the test of the dots expects.
    static void PlayUpTo(LevelNumber last) { autoplay::ReachQuietly(last, /*stars=*/2); }

    MapBoard& OpenMap(int world, FocusMode focus = FocusMode::None) {
        // The board is created with worlds counted from 1, while the constants and World() count
        // from 0. Waiting until the screen is ready keeps the first touch from coming too early.
        auto& map = Board::SetBoard<MapBoard>(world + 1, false, false, focus);
        driver.RunUntil(autoplay::ScreenIsReady);
        return map;
    }

    void TapAt(Point point) { driver.Tap(point.x, point.y); }

    // Answers the headline of the notice that a tap on the dot brings, and closes it.
    std::string NoticeFromDot(int code) {
        autoplay::TapDot(driver, code);
        const IntroDialog* notice = WaitFor<IntroDialog>();
        // An empty headline makes the caller's comparison fail, where reading a notice that never
        // came would crash.
        if (!notice) return "";
        const std::string headline = notice->Headline();
        Tap(IntroDialog::Button::Ok);
        return headline;
    }
};

TEST_F(MapBoardTest, EveryLevelHasADotThatCanBeTapped) {
    PlayUpTo({kLastWorld, 1});
    for (int world = 0; world < kWorldCount; ++world) {
        MapBoard& map = OpenMap(world);
        for (int level = 1; level <= profile.LevelCount(world); ++level) {
            SCOPED_TRACE(testing::Message() << world << "-" << level);
            // A dot may lie beyond the screen's edge, so the map is scrolled to it and given a
            // frame before its position is read.
            map.ScrollToDot(level);
            driver.Step();
            ASSERT_TRUE(map.DotCenter(level));
            const auto [x, y] = ToIntPoint(*map.DotCenter(level));
            EXPECT_TRUE(x > 0 && x < Board::mWidth && y > 0 && y < Board::mHeight);
            // The centre of a dot must answer with its own level, which fails if a neighbour
            // covers it.
            EXPECT_EQ(map.LevelDotWasClicked(x, y), level);
            // The bonus map is checked for its dots' places only, not for bosses.
            if (world == kAchievementWorld) continue;
            EXPECT_EQ(map.Scene().dots.Find(level)->IsBoss(), profile.LevelType(world, level - 1) == LevelMode::Boss);
        }
    }
    EXPECT_FALSE(log.Contains("skipped image"));
}

TEST_F(MapBoardTest, DotsShowTheProgressAndUnknownLevelsAreLeftOut) {
    PlayUpTo({kRainbowForest, 5});
    MapModel model;
    // With 5 levels played, 5 has stars, 6 is next and 7 is still closed. Levels 21 and -1 do not
    // exist in this world, and the contest dot has no place on its map, so three of the six are
    // kept.
    for (const int level : {5, 6, 7, 21, -1}) model.dots.push_back({.position = {}, .level = level});
    model.dots.push_back({.position = {}, .level = 1, .contest = true});
    const LevelDots dots(model, kRainbowForest);
    ASSERT_EQ(dots.All().size(), 3u);
    EXPECT_EQ(dots.Find(5)->stars, 2);
    EXPECT_EQ(dots.Find(6)->look, Look::Green);
    EXPECT_EQ(dots.Find(7)->look, Look::Red);
}

TEST_F(MapBoardTest, AFingerDragsOnlyBeyondTheDeadZone) {
    PlayUpTo({kLastWorld, 20});
    MapBoard& map = OpenMap(kLastWorld);
    const Point before = *map.DotCenter(21);
    driver.Press(300, 500);
    // Off by 30 and 32 this is not yet a drag, though the straight distance is about 44: the two
    // directions are measured separately. At 33 in one of them the drag begins.
    driver.Move(330, 532);
    EXPECT_TRUE(map.TakesInput());
    driver.Move(333, 500);
    EXPECT_FALSE(map.TakesInput());
    driver.Move(343, 480);
    // The map moves from where the drag began, at (333, 500), and not from the first touch, so it
    // does not jump by the width of the dead zone.
    EXPECT_EQ(*map.DotCenter(21), (before + Point{10, -20}));
    driver.Release(343, 480);
    EXPECT_TRUE(map.TakesInput());
}

TEST_F(MapBoardTest, ANewcomerIsLedToTheFirstLevelEvenAfterTappingEarly) {
    // OpenMap() is not used here, because it would wait for the screen and the tap below has to
    // come before that.
    auto& map = Board::SetBoard<MapBoard>(kFirstWorld + 1, false);
    TapAt(*map.DotCenter(1));
    ASSERT_TRUE(WaitFor<IntroDialog>());
    Tap(IntroDialog::Button::Ok);
    ASSERT_TRUE(WaitFor<MapBoard>());

    // While the newcomer is being led, the back key and the dot of level 2 do nothing and there is
    // no Back button. Only the dot of level 1 goes on.
    driver.Back();
    autoplay::TapDot(driver, 2);
    EXPECT_TRUE(map.TakesInput());
    EXPECT_FALSE(map.ButtonCenter(MapBoard::Button::Back));
    autoplay::TapDot(driver, 1);
    EXPECT_FALSE(map.TakesInput());
}

TEST_F(MapBoardTest, StartsOnlyALevelThatIsReachedAndOpensNothingWhileLeaving) {
    PlayUpTo({kRainbowForest, 3});
    auto& map = Board::SetBoard<MapBoard>(kRainbowForest + 1, /*centreOnNextLevel=*/true);
    // Level 5 is out of reach with 3 levels played, so this message must start nothing, and
    // neither must the closing of the coin store.
    map.Popped(5);
    map.Popped(MSG_COIN_STORE_CLOSED);
    driver.Step(19 * kFramesPerSecond / 10);  // The marker is about to offer level 4.
    ASSERT_EQ(Current<MapBoard>(), &map);
    map.Popped(2);
    ASSERT_TRUE(WaitFor<GameBoard>());
    // The profile counts from 0, so level 2 is stored as 1.
    EXPECT_EQ(profile.Level(), 1);
    EXPECT_FALSE(Board::BoardExists(&map));
}

TEST_F(MapBoardTest, TheContestsButtonLeadsToTheBonusMap) {
    PlayUpTo({kRainbowForest, 3});
    OpenMap(kRainbowForest);
    Tap(MapBoard::Button::Contests);
    EXPECT_TRUE(driver.RunUntil([] { return Current<MapBoard>()->World() == kAchievementWorld; }));
}

TEST_F(MapBoardTest, SilverTicketsUnlockTheBonusLevelsInOrder) {
    PlayUpTo({kMysticalJungle, 1});
    autoplay::EarnSilverTickets(2);
    // Opened with the focus on the tickets, the map hides its Back button until a ticket has been
    // used.
    MapBoard& map = OpenMap(kAchievementWorld, FocusMode::SilverTicket);
    EXPECT_FALSE(map.ButtonCenter(MapBoard::Button::Back));
    autoplay::TapDot(driver, 1);
    EXPECT_TRUE(map.ButtonCenter(MapBoard::Button::Back));
    // Level 3 is refused first because level 2 is still locked. Once 2 is open both tickets are
    // spent, and the notice is about tickets instead.
    EXPECT_EQ(NoticeFromDot(3), "Level Locked");
    autoplay::TapDot(driver, 2);
    EXPECT_EQ(NoticeFromDot(3), "Silver Tickets");
    EXPECT_EQ(map.Scene().dots.UnlockedBonusLevels(), 2);
}

TEST_F(MapBoardTest, JoiningAContestLightsUpItsDotsOneByOne) {
    PlayUpTo({kMysticalJungle, 5});
    http.Answer("get_contest.php", "7 2 20200101 000000 20200111 130101 20200110 120000 101 102 103 104 105 106 313");
    http.Answer("reg_score_tourn.php", "Success");
    TournamentManager::FetchContestInfo();
    ASSERT_TRUE(driver.RunUntil(ContestRunning));
    MapBoard& map = OpenMap(kAchievementWorld);
    const auto look = [&](int level) { return map.Scene().dots.Find(ContestDotCode(level))->look; };
    TournamentManager::JoinContest();
    ASSERT_TRUE(driver.RunUntil([] { return TournamentManager::GetJoinResult() == JOIN_JOINED; }));

    map.Popped(MSG_CONTEST_JOINED);
    // After a single frame only the first dot is lit and the second is still locked. Four seconds
    // later the row has been worked through, with the last dot shown as the boss.
    driver.Step();
    EXPECT_EQ(look(1), Look::Green);
    EXPECT_EQ(look(2), Look::RedLocked);
    driver.Step(4 * kFramesPerSecond);
    EXPECT_EQ(look(6), Look::Red);
    EXPECT_EQ(look(7), Look::Boss);
    EXPECT_EQ(map.Scene().Bosses().Count(), 1);
}

TEST_F(MapBoardTest, AContestLevelThatTheGameLacksCannotBeStarted) {
    PlayUpTo({kMysticalJungle, 5});
    http.Answer("reg_score_tourn.php", "Success");
    // The game has no level 199, so that contest level must not open, while 101 does. Both rounds
    // run in one game, one after the other.
    for (const auto& [firstLevel, opens] : {std::pair{"199", false}, {"101", true}}) {
        http.Answer("get_contest.php", fmt::format("7 2 20200101 000000 20200111 130101 20200110 120000 {} 102 103 "
                                                   "104 105 106 313",
                                                   firstLevel));
        TournamentManager::FetchContestInfo();
        // In the second round the contest of the first may still be running, so that alone would
        // not show that the new answer has arrived. The changed playability does.
        ASSERT_TRUE(
            driver.RunUntil([&] { return ContestRunning() && TournamentManager::ContestLevelPlayable(0) == opens; }));
        TournamentManager::JoinContest();
        ASSERT_TRUE(driver.RunUntil([] { return TournamentManager::GetJoinResult() == JOIN_JOINED; }));
        OpenMap(kAchievementWorld);
        autoplay::TapDot(driver, ContestDotCode(1));
        // WaitFor() yields null when no dialog comes, which is the right outcome for the level
        // that the game lacks.
        EXPECT_EQ(WaitFor<AchWorldDialogBoard>() != nullptr, opens) << firstLevel;
    }
}

}  // namespace
