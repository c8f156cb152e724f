// Moments of play: the banners, the special cells and shots at work, and both ends of a level.

#include "game/actors/big_obstacle.h"
#include "game/actors/teleporter.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

// Only a moving field runs its clock and can be won.
constexpr LevelInfo kCreepingLevel{
    .oneStarScore = 9000, .twoStarScore = 13000, .threeStarScore = 16000, .speed = 0.001f};
// Column 4 is the middle of the nine cells in row 9, the last row that Marbles fills. Scenes that
// strike or change one cell rely on this.
constexpr GridPos kTarget{4, 9};  // The lowest cell straight above the launcher.

// Returns while the level is still opening, so that a scene can catch the banners. The profile's
// pack and level are set after the game is loaded and before the board is built.
GameBoard& Open(Driver& driver, int world, const LevelFile& level) {
    LoadGame(driver);
    SkipTutorials();
    gPlayerProfile.SetLevelPack(world);
    gPlayerProfile.SetLevel(23);
    return OpenField(level, kCreepingLevel);
}

// For scenes that need a field in play: waits until a touch would fire, then lets another second
// pass. The board belongs to the game, and scenes change it through the reference.
GameBoard& Start(Driver& driver, int world, const LevelFile& level) {
    GameBoard& board = Open(driver, world, level);
    WaitUntilReady(driver, board);
    driver.Step(kFramesPerSecond);
    return board;
}

// Plain marbles under a goal, with a chosen lowest row.
LevelFile Marbles(std::string_view lowestRow = "R C Y G M B O R C", std::string_view topRow = "R R C C 29 Y G G M M") {
    // Ten rows in all, so `lowestRow` becomes row 9 and must have nine cells; its fifth entry lies
    // at kTarget.
    return SketchLevel(
        {topRow, "B B O O R R C C Y", "G G M M B B O O R R", "C C Y Y G G M M B", "O O R R C C Y Y G G",
         "M M B B O O R R C", "Y Y G G M M B B O O", "R R C C Y Y G G M", "B B O O R R C C Y Y", lowestRow},
        "GBRYM");
}

LevelFile TimeLevel() { return Marbles("R 20 Y G M B O 20 C", "R R C C 3000 Y G G M M"); }
// Code 28 stands in columns 1, 4 and 7. The middle one is at kTarget, where ShowKeyLost expects
// it.
LevelFile SmallKeysLevel() { return Marbles("R 28 Y G 28 B O 28 C", "R R C C Y Y G G M M"); }

// Unlike ShootAt, this does not wait for the ball to land, so that Flying can stop in mid-flight.
// The tap itself already runs two frames.
void Fire(Driver& driver, GameBoard& board, GridPos target) {
    const Point point = board.CellCenter(target);
    driver.Tap(point.x, point.y);
}

// The member pointer picks the banner to wait for, and the level is captured by copy, as the stage
// runs much later.
auto Opening(float Banners::*banner, const LevelFile& level) {
    return [=](Driver& driver) {
        GameBoard& board = Open(driver, kRainbowForest, level);
        // Stops at the first frame in which the banner's value has passed 0.45, or after
        // RunUntil's usual ten seconds.
        driver.RunUntil([&] { return board.effects.banners.*banner > 0.45f; });
    };
}

auto Resting(int world, const LevelFile& level) {
    return [=](Driver& driver) { Start(driver, world, level); };
}

auto ShootHere(int level) {
    return [level](Driver& driver) {
        LoadGame(driver);
        // Marks this one tutorial as done in place of calling SkipTutorials, since the scene waits
        // for an introduction to appear.
        gPlayerProfile.CompleteTutorial(TUT_SWAP);
        gPlayerProfile.SetLevelPack(kRainbowForest);
        // The argument counts levels from one and the profile from zero: ShootHere(7) sets 6.
        gPlayerProfile.SetLevel(level - 1);
        Board::SetBoard<GameBoard>(/*tournament=*/false);
        WaitFor<IntroDialog>(driver, 30 * kFramesPerSecond);
    };
}

// Some frames into the flight of a ball.
auto Flying(ShotKind kind, int frames) {
    return [=](Driver& driver) {
        // Columns 3 to 5 of the lowest row are empty, kTarget among them, so the ball is aimed
        // through a gap and does not stop at that row.
        GameBoard& board = Start(driver, kMysticalJungle, Marbles("R C Y . . . O R C"));
        // Replaces the dealt ball once play has started, and the half second that follows lets the
        // launcher show the new one.
        board.launcher.loaded = {kind};
        driver.Step(kFramesPerSecond / 2);
        Fire(driver, board, kTarget);
        driver.Step(frames);
    };
}

// Some frames after a ball has struck the middle of the lowest row.
auto Struck(std::string_view lowestRow, ShotKind kind, int frames) {
    return [=](Driver& driver) {
        GameBoard& board = Start(driver, kShiftingSands, Marbles(lowestRow));
        board.launcher.loaded = {kind};
        // Returns when the ball no longer flies, so `frames` counts from the impact and picks the
        // moment of the effect to show.
        ShootAt(driver, board, kTarget);
        driver.Step(frames);
    };
}

auto Chest(int hits, int frames) {
    return [=](Driver& driver) {
        // Of the two cells with code 3000, the one in column 4 is at kTarget and takes the hits.
        GameBoard& board = Start(driver, kDeepBlueReef, Marbles("R 3000 Y G 3000 B O R C"));
        for (int i = 0; i < hits; ++i) {
            // No frame runs between the blows, so the hit tests are reset by hand before each one.
            board.ResetBigObstaclesHitTests();
            board.HitBigObstacle(kTarget, HitType::Rainbow, kNoCell);
        }
        driver.Step(frames);
    };
}

auto Praised(int score, int frames) {
    return [=](Driver& driver) {
        GameBoard& board = Start(driver, kRainbowForest, SketchLevel({"R R C C 29 Y G G M M"}));
        // The score is set before the key's cell is emptied, so the win is judged by it. Against
        // kCreepingLevel, 7000 is below the first star, 11000 lies between one star and two, and
        // 16000 just reaches the third.
        board.scoring.score = score;
        board.cells[board.setup.keyCell].Vacate();
        driver.Step(frames);
    };
}

// Serves both as a scene of its own, where the returned board is ignored, and as the start of
// Lost.
GameBoard& NearTheLine(Driver& driver) {
    GameBoard& board = Start(driver, kIceyHills, Marbles());
    // Moves the field by its distance from the line, less 30 units: with the lowest bottom at 500
    // and the line at 800, scroll changes by 500 - 800 + 30 = -270.
    board.descent.scroll += board.descent.lowestBottom - board.GameOverY() + 30;
    driver.Step(2 * kFramesPerSecond);
    return board;
}

auto Lost(int frames) {
    return [frames](Driver& driver) {
        GameBoard& board = NearTheLine(driver);
        // Ends the level by a direct call, without the offer to continue, which would otherwise
        // stand before the loss.
        board.GameOver(board.MaxGridY(), /*continueOffer=*/false, /*keepMotion=*/false);
        driver.Step(frames);
    };
}

auto ClockAt(float ticksLeft, int frames) {
    return [=](Driver& driver) {
        GameBoard& board = Start(driver, kIceyHills, TimeLevel());
        // Overwritten after Start, so the time spent waiting for play does not count against
        // `ticksLeft`.
        board.attempt.clock.left = ticksLeft;
        driver.Step(frames);
    };
}

auto Swapped(int frames) {
    return [frames](Driver& driver) {
        GameBoard& board = Start(driver, kMysticalJungle, Marbles());
        // Taps are measured from the top, so this point lies 44 units above the bottom of the play
        // area.
        driver.Tap(230, board.layout.playHeight - 44);
        driver.Step(frames);
    };
}

void ShowKeyLost(Driver& driver) {
    GameBoard& board = Start(driver, kMysticalJungle, SmallKeysLevel());
    board.cells[kTarget].alpha = 100;
    // The countdown is put at its end, so that the second that follows shows what comes of it.
    board.cells[kTarget].countdown = 0;
    driver.Step(kFramesPerSecond);
}

void ShowTeleporters(Driver& driver) {
    GameBoard& board = Start(driver, kDeepBlueReef, Marbles("R C Y . . . O R C"));
    board.setup.teleporterInterval = board.attempt.teleporterCountdown = 1000;
    board.actors.teleporters[0].Activate(kTarget, 700);
    // Row 10 is below the ten rows that Marbles fills, so this teleporter and the faller start in
    // empty space.
    board.actors.teleporters[1].Activate({8, 10}, 700);
    board.AddBadFaller(board.CellCenter({1, 10}), 1);
    // Worked out from the left, this is 120 / 3 = 40 frames; 2 / 3 on its own would be zero in
    // whole numbers.
    driver.Step(kFramesPerSecond * 2 / 3);
}

LevelFile IceAndWood() {
    // The rows alternate between ten and nine cells, as the grid does; SketchLevel would cut off a
    // cell too many.
    return SketchLevel({"R R C C 29 Y G G M M", "B B O O R R C C Y", "G G M M B B O O R R",
                        "C 2005 . Y 2003 G 2002 M B", "O . . . . . . . G 2000", "M . . . . . . R C",
                        "Y 2015 . G 2011 . B 2014 . O", ". . . C . Y G G M", "B . . O R R 11 30 67 Y"});
}

LevelFile FireAndSpecials() {
    return SketchLevel({"R R C C 29 Y G G M M", "B B O O R R C C Y", "G G M M B B O O R R",
                        "C 2035 . Y 2085 . G 2065 .", "O . . . . . . . . .", "M . . B . . R . .",
                        "Y 62 G G M M B 2021 . O", "R R C 54 Y 40 G . M", "23 24 25 31 32 33 34 35 36 37"});
}

// The levels are sketched while this list is built at start-up, and the stages keep copies of
// them. The frame counts choose the moment within one event: the same swap is shown after 6 frames
// and after 17. A new name should keep the shared prefix, by which the gallery can select all of
// these together.
const SceneList kScenes{
    {"field-get-ready", Opening(&Banners::getReady, TimeLevel())},
    {"field-game-start", Opening(&Banners::gameStart, SmallKeysLevel())},
    {"field-first-shot", ShootHere(1)},
    {"field-bank-shot", ShootHere(7)},
    {"field-ice-and-wood", Resting(kIceyHills, IceAndWood())},
    {"field-fire-and-specials", Resting(kShiftingSands, FireAndSpecials())},
    {"field-teleporters", ShowTeleporters},
    {"field-swap-crossing", Swapped(6)},
    {"field-swap-settling", Swapped(17)},
    {"field-ghost", Flying(ShotKind::RedGhost, 6)},
    {"field-fire-ball", Flying(ShotKind::FireBall, 10)},
    {"field-steel-ball", Flying(ShotKind::SteelBall, 26)},
    {"field-flying-bomb", Flying(ShotKind::FlyingBomb, 20)},
    {"field-match", Struck("R G G G G G O R C", ShotKind::Green, 16)},
    {"field-bomb", Struck("R C Y G M B O R C", ShotKind::Bomb, 14)},
    {"field-lightning", Struck("R C Y G 62 B O R C", ShotKind::Red, 14)},
    {"field-skull", Struck("R C Y G 64 B O R C", ShotKind::Red, 14)},
    {"field-chest-open", Chest(1, 30)},
    {"field-chest-emptied", Chest(2, 25)},
    {"field-key-lost", ShowKeyLost},
    {"field-last-seconds", ClockAt(700, 130)},
    {"field-times-up", ClockAt(1, 35)},
    {"field-danger", NearTheLine},
    {"field-lost", Lost(35)},
    {"field-well-done", Praised(7000, 60)},
    {"field-fantastic", Praised(11000, 60)},
    {"field-fireworks", Praised(16000, 125)},
};

}  // namespace
}  // namespace autoplay
