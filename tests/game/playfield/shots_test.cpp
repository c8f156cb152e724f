/*
 * Fires real shots at small sketched fields and checks what is left, what was paid and which ball
 * comes next. Most tests open rows under a roof, choose the loaded ball, shoot at the middle, wait
 * until the field settles and compare Picture and the score; the tables do this through ShootEach.
 * Others put the board into a rare state by writing to its parts directly, such as its
 * teleporters, combo or flying shot, and then let the driver run frames. A new field is opened for
 * each table case, so score and balls do not carry over.
 */
#include "framework/particles/fading_particles.h"
#include "game/actors/teleporter.h"
#include "game/playfield/shots/flight.h"
#include "game/profile/power_up.h"
#include "tests/support/field_test.h"
#include "tests/support/point_matchers.h"

namespace {

// No two neighbors share a color, so an ordinary ball that lands below makes no group and only
// special effects change this row.
constexpr std::string_view kMixedRow = "R C Y G M B O R C Y";

class ShotTest : public FieldTest {
protected:
    // In `after`, rows are parted by " / " and trailing empty cells and rows are left out, so an
    // empty string means a cleared field. Leading empty rows still leave their slashes.
    struct Case {
        const char* what;
        ShotKind ball;
        Rows before;
        std::string_view after;
        int score;
    };

    void ShootEach(std::initializer_list<Case> cases) {
        for (const Case& shot : cases) {
            SCOPED_TRACE(shot.what);
            PlayUnderRoof(shot.before);
            Shoot(shot.ball);
            Settle();
            EXPECT_EQ(Picture(), shot.after);
            EXPECT_EQ(board->scoring.score, shot.score);
            // Whatever became of the shot, even if the ball was lost, the launcher must have been
            // given another one.
            EXPECT_NE(board->launcher.loaded.kind, ShotKind::None);
        }
    }

    // Deals its own balls first, and then a rainbow for every ball, unless something forbids them.
    std::vector<ShotKind> DealtInARainbowLevel(std::size_t count, bool bossSeen) {
        LevelFile level = UnderRoof({"R C Y G 30 30 B"});
        level.colorLetters = "RcYGB";
        LevelInfo info = autoplay::QuietLevelInfo();
        info.rainbowChance = 1;
        Play(level, info);
        // Set only after the level is open, because opening it starts a new attempt.
        board->attempt.bossSeen = bossSeen;
        std::vector<ShotKind> dealt;
        while (dealt.size() < count) {
            // The next ball is read only after the field has settled, when the previous shot is
            // over and its successor has been dealt.
            Settle();
            dealt.push_back(board->launcher.loaded.kind);
            autoplay::ShootAt(driver, *board, kMiddle);
        }
        return dealt;
    }

    // Waits until the arm has arrived, so that the shot or press that follows meets a power-up
    // that is ready.
    void Arm(HudButton button, const PowerUpArm& arm) {
        Press(button);
        EXPECT_TRUE(driver.RunUntil([&] { return arm.HasArrived(); }));
    }
};

using enum ShotKind;

// The first three marbles of a group pay 100 each and every further one 100 more. Fallers pay 100, 200, 300...
TEST_F(ShotTest, GroupsPopAndPayInChains) {
    // The ball counts as part of its group. "five" is four marbles and the ball, 3 * 100 + 200 +
    // 300 = 800, and the red marble in column 0 is not connected. "four pop, three fall" pays 300
    // + 200 for the group and 100 + 200 + 300 for the fallers. A rainbow joins the red pair and
    // the blue pair into one group of five.
    ShootEach({
        {"a pair stays", Red, {". . . . R C"}, ". . . . R C / . . . . R", 0},
        {"three", Red, {". . . . R R"}, "", 300},
        {"five", Red, {"R . . R R R R"}, "R", 800},
        {"four pop, three fall", Red, {". . . R R R", ". . C", ". . Y", ". G"}, "", 500 + 600},
        {"a settled rainbow joins", Red, {". . . . R 10"}, "", 300},
        {"a rainbow takes two groups", Rainbow, {". . . R R B B Y"}, ". . . . . . . Y", 800},
        {"a rainbow without a group stays", Rainbow, {". . . . R B"}, ". . . . R B / . . . . 10", 0},
    });
}

TEST_F(ShotTest, SpecialsActOnTheBallThatFliesThrough) {
    // The specials hang in column 4, in the way of the ball. Two multipliers work on each other, 2
    // * 3 = 6. The colorizer turns the red ball cyan, so that it completes the cyan pair, but a
    // bomb flies past and leaves the colorizer where it was. The empty bubble gives its cell to
    // the ball.
    ShootEach({
        {"x2", Red, {". . . . R R", "", "", ". . . . 24"}, "", 2 * 300},
        {"x2 and x3", Red, {". . . . R R", "", "", ". . . . 24", "", ". . . . 25"}, "", 6 * 300},
        {"a colorizer", Red, {". . . . C C", "", "", ". . . . 32"}, "", 300 + 250},
        {"a bomb keeps its kind", Bomb, {". . . . C C", "", "", ". . . . 32"}, " / / / . . . . 32", 300},
        {"fire in the hole", Red, {kMixedRow, "", "", ". . . . 23"}, "R C Y G . . . R C Y", 300},
        {"an empty bubble", Red, {". . . . C Y", ". . . . 27"}, ". . . . C Y / . . . . R", 0},
        {"a fire bubble burns it", Red, {". . . . C Y", ". . . . 40"}, ". . . . C Y", 0},
    });
}

TEST_F(ShotTest, SpecialBallsClearTheirOwnWay) {
    // A blast pays 200 for a marble and 100 for wood. The bomb clears columns 3 to 6 of the mixed
    // row, 4 * 200 = 800, and the flying bomb columns 2 to 7, 6 * 200 = 1200. Against wood and
    // brick the bomb gets 100 + 200, while the fire ball also burns both bricks and gets 500. The
    // steel ball is paid 100 for each of the three things it breaks.
    ShootEach({
        {"bomb", Bomb, {kMixedRow}, "R C Y . . . . R C Y", 800},
        {"a bomb breaks wood, not brick", Bomb, {". . . 11 30 30 R"}, ". . . . 30 30", 300},
        {"steel muffles a bomb", Bomb, {". . . R 67 C R"}, ". . . R 67 . R", 200},
        {"a fire ball burns brick", FireBall, {". . . 11 30 30 R"}, "", 500},
        {"flying bomb", FlyingBomb, {kMixedRow}, "R C . . . . . . C Y", 1200},
        {"steel ball", SteelBall, {". . . G R 30 G", ". . . . 11"}, ". . . G . . G", 300},
        {"steel stops steel", SteelBall, {". . . . R R", ". . . . 67"}, ". . . . R R / . . . . 67", 0},
        {"a ghost passes a wall",
         RedGhost,
         {". . C . R R", ". . Y", ". . . G M B"},
         ". . C / . . Y / . . . G M B",
         200},
        {"a ghost finds nothing", RedGhost, {". . . . R C"}, ". . . . R C", 0},
    });
}

TEST_F(ShotTest, SpecialCellsAnswerALanding) {
    // Unless a case says otherwise the red ball finds no partner and stays below the special cell.
    // Ice turns it into ice, 41. The colour mine takes the three cyan marbles of the row, 3 * 100.
    // The colour line repaints its whole row blue without popping it, and the bolt clears C, Y and
    // G on its left but is stopped by the steel on its right.
    ShootEach({
        {"wood and brick", Red, {". . . . 11 30"}, ". . . . 11 30 / . . . . R", 0},
        {"steel, seen and hidden", Red, {". . . . 67 68"}, ". . . . 67 68 / . . . . R", 0},
        {"balls that lie in the field are inert", Red, {". . . . 9 26"}, ". . . . 9 26 / . . . . R", 0},
        {"ice", Red, {". . . . 41 C"}, ". . . . 41 C / . . . . 41", 0},
        {"marble mine", Red, {". . . . 8 C"}, ". . . . . C / . . . . R", 0},
        {"skull", Red, {". . . . 64 C"}, ". . . . . C / . . . . R", 0},
        {"a match disarms a skull", Red, {". . . . 64 R R"}, ". . . . 64", 300},
        {"colour mine", Red, {"C . C . 13 Y . . . C"}, ". . . . . Y / . . . . R", 300},
        {"a blast sets off a colour mine", Bomb, {"C . . 13 30 30 . . . C"}, ". . . . 30 30", 200 + 300},
        {"a colour line takes the ball's colour", Blue, {"C Y . . 63 G . . . R"}, "B B . . . B . . . B / . . . . B", 0},
        {"a bolt ends at steel", Red, {"C Y . G 62 67 M"}, ". . . . . 67 M / . . . . R", 300},
        {"a sweeping orb is spent", Red, {". . . . 42 67"}, ". . . . . 67 / . . . . R", 0},
    });
}

TEST_F(ShotTest, BigObstaclesYieldOnlyToTheRightBall) {
    // Picture draws a '#' for each cell that an obstacle covers: 2005 covers 2 + 3 + 2 cells, 2014
    // only two.
    constexpr std::string_view kIce = ". . . . 2005", kWood = ". . . . 2014", kFire = ". . . . 2024";
    constexpr std::string_view kBigRed = ". . . . 2035";
    // A big obstacle counts once, however many cells it covers. The big marble, a red one and the
    // ball are a group of three and pay 300, and the wood that falls in the last case pays 100 as
    // a single faller.
    ShootEach({
        {"ice and a marble", Red, {kIce}, ". . . . # # / . . . # # # / . . . . # # / . . . . R", 0},
        {"ice and steel", SteelBall, {kIce}, "", 0},
        {"wood and a marble", Red, {kWood}, ". . . . # # / . . . . R", 0},
        {"wood and steel", SteelBall, {kWood}, ". . . . # #", 0},
        {"wood and a bomb, which falls before it can pop", Bomb, {kWood}, "", 80},
        {"fire spreads to a marble", Red, {kFire}, ". . . . # # / . . . . #", 0},
        {"fire and steel", SteelBall, {kFire}, "", 0},
        {"a big marble counts as one", Red, {kBigRed}, ". . . . # # / . . . # # # / . . . . # # / . . . . R", 0},
        {"a big marble in a group", Red, {". . . R 2035"}, "", 300},
        {"an obstacle falls whole", Red, {". . . . R R R", ". . . . . . 2014"}, "", 500 + 100},
    });
}

TEST_F(ShotTest, BubblesHandOverWhatTheyHold) {
    for (const auto& [row, powerUp] : {std::pair{". . . . 38", PowerUp::Bumper},
                                       {". . . . 19", PowerUp::FlyingBomb},
                                       {". . . . 22", PowerUp::SteelBall}}) {
        PlayUnderRoof({". . . . C Y", row});
        // A reference into the profile, so that the wait below sees the count change; `before`
        // keeps the old value.
        const int& orbs = profile.powerups.*GetPowerUpInfo(powerUp).orbs;
        const int before = orbs;
        Shoot();
        EXPECT_TRUE(driver.RunUntil([&] { return orbs == before + 1; })) << row;
    }

    PlayUnderRoof({". . . . C Y", ". . . . 21"});
    const int coins = profile.TokenCount();
    Shoot();
    // The bubble may hold two or three coins, so there is no single total to wait for. A fixed
    // five seconds gives them time to arrive.
    driver.Step(5 * autoplay::kFramesPerSecond);
    EXPECT_THAT(profile.TokenCount() - coins, testing::AnyOf(2, 3));
}

TEST_F(ShotTest, TrapsThrowTheFieldDownAndEndTheCombo) {
    for (const auto& [row, speed] : {std::pair{". . . . 8 C", 4.5f}, {". . . . 64 C", 8.5f}}) {
        PlayUnderRoof({row});
        // A combo is set by hand, since on a fresh board a level of 0 after the shot would prove
        // nothing.
        board->scoring.combo.level = 4;
        Shoot();
        EXPECT_EQ(board->descent.speed, speed) << row;
        EXPECT_EQ(board->scoring.combo.level, 0) << row;
    }
}

TEST_F(ShotTest, LavaThatMeetsTheShotDealsTheNextBallOnlyOnceTheShotIsOver) {
    for (const ShotKind ball : {FireBall, Red}) {
        SCOPED_TRACE(Code(ball));
        PlayUnderRoof({kMixedRow});
        board->launcher.loaded.kind = ball;
        board->launcher.next.kind = Bomb;  // Loaded by the first deal, and replaced by a second.
        const Point target = board->CellCenter(kMiddle);
        // Taps by itself instead of calling Shoot, because the lava has to be added while the ball
        // is in the air, at the very place where the ball is.
        driver.Tap(target.x, target.y);
        ASSERT_TRUE(driver.RunUntil([&] { return board->shot.IsFlying(); }));
        board->AddBadFaller(board->shot.position, 0);
        ASSERT_TRUE(driver.RunUntil([&] { return !board->shot.IsFlying(); }));
        EXPECT_TRUE(board->actors.lavaBlobs.empty());
        EXPECT_EQ(board->launcher.loaded.kind, Bomb);
    }
}

TEST_F(ShotTest, GoodShotsInARowPayABonus) {
    PlayUnderRoof({". . . . R R", ". . . . C", ". . . . C C"});
    // The cyan ball joins three cyan marbles and pays 500, which also clears the way to the red
    // pair. The red ball then pays 300, and 250 more for the second good shot in a row.
    Shoot(Cyan);
    Shoot(Red);
    Settle();
    EXPECT_EQ(Picture(), "");
    EXPECT_EQ(board->scoring.score, 500 + 300 + 250);
}

TEST_F(ShotTest, ASpinnerTurnsItsNeighborsUnlessItStandsAtAnEdge) {
    // The six neighbors of the left spinner move one place counterclockwise: the C at its upper
    // right goes to the upper left, and the R that was there goes to the left. The right spinner
    // stands in the last cell of a nine-cell row and lacks neighbors on one side, so it must not
    // turn.
    PlayUnderRoof({". . . . R C . . G G", ". . . O 54 Y . M 54", ". . . . B G"});
    const std::string before = Picture();
    ASSERT_TRUE(driver.RunUntil([&] { return Picture() != before; }, 15 * autoplay::kFramesPerSecond));
    EXPECT_EQ(Picture(), ". . . . C Y . . G G / . . . R 54 G . M 54 / . . . . O B");

    driver.Step(10 * autoplay::kFramesPerSecond);
    // The marble beside the spinner at the edge is still in place after ten more seconds. The roof
    // adds two rows, so the second sketched row is row 3.
    EXPECT_EQ(board->cells.TypeAt({7, 3}), CellType::Magenta);
}

TEST_F(ShotTest, ABankShotPaysOnlyWhereNoStraightShotWouldDo) {
    // Both shots pop three red marbles with the ball, 500. The two bricks block the straight way
    // and fall with the shot, 100 + 200, and only then is the bank shot worth its 1000.
    for (const auto& [cover, score] : {std::pair{"", 500}, {". . . 30 30", 500 + 300 + 1000}}) {
        PlayUnderRoof({". . . R R R", "", "", "", "", cover});
        // The wall lies halfway to a target straight above the launcher.
        driver.Tap(45, (board->launcher.ballY + board->CellCenter(kMiddle).y) / 2);
        Settle();
        EXPECT_EQ(Picture(), "");
        EXPECT_EQ(board->scoring.score, score);
    }
}

TEST_F(ShotTest, APortalDeliversTheBallAsAGreatShot) {
    // The blue row shields the red pair from below. Only a ball that comes out of the second
    // portal, in column 0, can make it three for 300, and such a shot earns 1000 more.
    PlayUnderRoof({"R R . C C Y", ". . G", "B B B"});
    board->setup.teleporterInterval = board->attempt.teleporterCountdown = 1400;
    board->actors.teleporters[0].Activate(kMiddle, 700);
    board->actors.teleporters[1].Activate({0, kMiddle.row}, 700);
    driver.Step(autoplay::kFramesPerSecond);
    Shoot();
    Settle();
    EXPECT_EQ(Picture(), ". . . C C Y / . . G / B B B");
    EXPECT_EQ(board->scoring.score, 300 + 1000);
}

TEST_F(ShotTest, PortalsOpenInPairsWhileThereIsRoom) {
    constexpr std::string_view kWithGap = "R C Y G . B O R C Y";
    PlayUnderRoof({kWithGap, kMixedRow, kWithGap, kMixedRow, kMixedRow, kWithGap, kMixedRow, kMixedRow});
    std::vector<Teleporter>& portals = board->actors.teleporters;
    board->AddTeleporters();
    ASSERT_EQ(std::ranges::count_if(portals, &Teleporter::IsActive), 2);
    // The first gap lies behind the HUD.
    EXPECT_THAT((std::array{portals[0].Position().row, portals[1].Position().row}),
                testing::UnorderedElementsAre(4, 7));

    // Occupies every slot but the last. A portal needs a partner, so the single free slot must
    // remain unused.
    for (int slot = 2; slot < Actors::kTeleporters - 1; ++slot) portals[slot].Activate(kMiddle, 700);
    board->AddTeleporters();
    EXPECT_TRUE(portals.back().IsFree());
}

TEST_F(ShotTest, AMatchInTheTopRowPops) {
    Play(autoplay::SketchLevel({"28 . . R R . C"}));
    Shoot(Red, {5, 0});
    Settle();
    EXPECT_EQ(Picture(0), "28 . . . . . C");
}

TEST_F(ShotTest, AColorMineSparesWhatIsAboveTheScreen) {
    LevelFile level;
    level.codes.assign(Grid::Rows(0, 30).size(), Code(CellType::Cyan));
    level.codes[0] = Code(CellType::SmallKey);
    // The mine is the fifth cell of the last row, where the ball can reach it.
    level.codes[Grid::Rows(0, 29).size() + 4] = Code(ColorMineOfColor(ColorOf(CellType::Cyan)));
    Play(level);
    const int topRow = board->descent.firstVisibleRow;
    // Makes sure that many rows really lie above the screen, or the test would show nothing.
    ASSERT_GT(topRow, 10);
    Shoot(Red, {4, 31});
    Settle();
    // The visible cyan marbles are gone, so the lowest row left is the one just above the screen.
    EXPECT_EQ(board->MaxGridY(), topRow - 1);
}

TEST_F(ShotTest, ABallThatLandsUnderAFullGridIsLost) {
    LevelFile level;
    // Bricks fill the grid down to its last row, so the ball finds no free cell below them. It
    // must vanish without changing a cell, and the next ball must still be dealt.
    level.codes.assign(Grid::All().size(), Code(CellType::Brick));
    level.codes[0] = Code(CellType::SmallKey);
    Play(level);
    const std::string before = Picture();
    Shoot(Red, {4, kGridRows - 1});
    Settle();
    EXPECT_EQ(Picture(), before);
    EXPECT_NE(board->launcher.loaded.kind, None);
}

TEST_F(ShotTest, AFierySteelBallsFlameTrailsTheWayItCameEvenAtAWall) {
    PlayUnderRoof({});
    // Leaves only flames in the layer; the cast below throws on a particle of another type.
    board->fieldLayer.clear();
    Shot& shot = board->shot;
    shot.kind = SteelBall;
    shot.multiplier = 2;
    shot.position = {kLeftWall + 1, 600};
    shot.velocity = {-1, -0.5f};
    board->UpdateFlyingDank(1);  // It meets the wall in its first step, and leaves a flame in every ninth.

    std::vector<Point> flames;  // The newest lies underneath.
    for (const auto& particle : board->fieldLayer)
        flames.push_back(dynamic_cast<const RMFParticle&>(*particle).velocity.source);
    // Each source is the velocity times -2. The oldest flame, last in the list, was made before
    // the bounce: (-1, -0.5) gives (2, 1). The wall turns the velocity to (1, -0.5), so the two
    // later ones have (-2, 1).
    EXPECT_THAT(flames, testing::ElementsAre(Point{-2, 1}, Point{-2, 1}, Point{2, 1}));
}

TEST_F(ShotTest, AnArmedPowerUpIsSpentAndLeavesTheLoadedBall) {
    for (const PowerUp powerUp : {PowerUp::FlyingBomb, PowerUp::SteelBall}) {
        const bool steel = powerUp == PowerUp::SteelBall;
        PlayUnderRoof({kMixedRow});
        GrantPowerUp(powerUp, 1);
        // Read after the grant, so the check below does not depend on what the profile held
        // before.
        const int stock = PowerUpStock(powerUp);
        board->launcher.loaded.kind = Orange;

        steel ? Arm(HudButton::SteelBall, board->launcher.steelBall)
              : Arm(HudButton::FlyingBomb, board->launcher.flyingBomb);
        autoplay::ShootAt(driver, *board, kMiddle);
        Settle();
        EXPECT_EQ(Picture(), steel ? "R C Y G . . O R C Y" : "R C . . . . . . C Y");
        EXPECT_EQ(PowerUpStock(powerUp), stock - 1);
        EXPECT_EQ(board->launcher.loaded.kind, Orange);
    }
}

TEST_F(ShotTest, TheSwapButtonPutsBackAPowerUpAndThenSwaps) {
    PlayUnderRoof({kMixedRow});
    GrantPowerUp(PowerUp::SteelBall, 1);
    const int stock = PowerUpStock(PowerUp::SteelBall);
    Launcher& launcher = board->launcher;
    launcher.next.kind = Blue;
    Arm(HudButton::SteelBall, launcher.steelBall);

    // While a power-up is armed, the button only returns it to the stock. The loaded ball stays
    // red, and it takes a second press to exchange it with the blue one.
    Press(HudButton::Swap);
    Settle();
    EXPECT_FALSE(launcher.HasPowerUp());
    EXPECT_EQ(PowerUpStock(PowerUp::SteelBall), stock);
    EXPECT_EQ(launcher.loaded.kind, Red);

    Press(HudButton::Swap);
    Settle();
    EXPECT_EQ(launcher.loaded.kind, Blue);
    EXPECT_EQ(launcher.next.kind, Red);
}

TEST_F(ShotTest, TheLevelsOwnBallsComeFirstAndThenItsOdds) {
    // Four of the five letters are dealt in their order, and the fifth ball already follows the
    // odds, which are set to a certain rainbow.
    EXPECT_THAT(DealtInARainbowLevel(5, /*bossSeen=*/false),
                testing::ElementsAre(Red, Cyan, Green, Blue, Rainbow));  // The third letter is never dealt.
}

TEST_F(ShotTest, NoSpecialBallIsDealtOnceABossHasShown) {
    // Six balls go beyond the level's own four, so the rainbow would have had two chances to
    // appear.
    EXPECT_THAT(DealtInARainbowLevel(6, /*bossSeen=*/true), testing::Not(testing::Contains(Rainbow)));
}

TEST_F(ShotTest, FastForwardBringsTheFieldDownOncePerLevel) {
    LevelInfo info = autoplay::QuietLevelInfo();
    info.speed = 0.1f;
    Play(UnderRoof({kMixedRow}), info);
    const Descent& descent = board->descent;
    Press(HudButton::FastForward);
    ASSERT_TRUE(descent.fastForwarding);
    ASSERT_TRUE(driver.RunUntil([&] { return !descent.fastForwarding; }));
    EXPECT_NEAR(descent.lowestBottom, board->layout.shoveLimitY, 8);

    // The bumper lifts the field more than a row above the limit. There is room to fast-forward
    // again, so a refusal can only come from the rule of once per level.
    GrantPowerUp(PowerUp::Bumper, 1);
    Press(HudButton::Bumper);
    ASSERT_TRUE(driver.RunUntil([&] { return descent.lowestBottom < board->layout.shoveLimitY - kRowPitch; }));
    Press(HudButton::FastForward);
    EXPECT_FALSE(descent.fastForwarding);
}

TEST_F(ShotTest, ABumpCrushesTwoRowsAndASecondPressCostsNothing) {
    PlayUnderRoof({"R C Y", "G 30 2014", "B O"});
    GrantPowerUp(PowerUp::Bumper, 2);
    const int stock = PowerUpStock(PowerUp::Bumper);
    const float scroll = board->descent.scroll;
    Press(HudButton::Bumper);
    // Pressed again while the first bump is still under way; the stock must fall by one and not by
    // two.
    Press(HudButton::Bumper);
    EXPECT_TRUE(driver.RunUntil([&] { return board->descent.scroll > scroll + kRowPitch; }));
    Settle();
    EXPECT_EQ(Picture(), "R C Y");
    EXPECT_EQ(PowerUpStock(PowerUp::Bumper), stock - 1);
}

}  // namespace
