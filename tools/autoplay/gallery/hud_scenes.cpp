/*
 * Sets up play field scenes for the gallery: one sample board in six worlds, the same board with a
 * busy display, a steel ball or an aim in progress, and the tutorials shown over it. Every scene
 * goes through OpenSampler, which loads the game, chooses the world and waits until the board is
 * ready. The scene then changes the profile or the board and steps the driver to let the change
 * show. kScenes pairs names with callables that take the driver.
 */
#include "game/assets/menu_assets.h"
#include "game/playfield/tutorials/tutorial.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

// Every marble, and the cells that have a look of their own.
GameBoard& OpenSampler(Driver& driver, int world = kRainbowForest) {
    LoadGame(driver);
    SkipTutorials();
    gPlayerProfile.SetLevelPack(world);
    // The profile counts levels from 0, so 4 is the fifth level of the world.
    gPlayerProfile.SetLevel(4);
    GameBoard& board = OpenField(
        SketchLevel({"R R C C Y Y G G M M", "B B O O R R C C Y", "G G M M B B O O R R", "C C Y Y 29 G G M M",
                     "B 8 O 11 R 30 C 67 Y 64", "12 13 G 54 M 63 B 15 18", "O 19 R 22 C 38 Y 21 G 40", "R C Y G M B O"},
                    "GBRYM"),
        {.oneStarScore = 9000, .twoStarScore = 13000, .threeStarScore = 16000, .speed = 0});
    WaitUntilReady(driver, board);
    driver.Step(2 * kFramesPerSecond);
    return board;
}

auto InWorld(int world) {
    // Captured by value, because the scene runs after InWorld has returned.
    return [world](Driver& driver) { OpenSampler(driver, world); };
}

void ShowBusyHud(Driver& driver) {
    GameBoard& board = OpenSampler(driver);
    GameBoard::AddTopScore(15200, "Rival", IMAGE__PERM_FAKE_PORTRAIT_1);
    board.hud.shownCoins = 12345;
    gPlayerProfile.IncTokens(12345);
    gPlayerProfile.powerups.bumperOrbs = gPlayerProfile.powerups.grenadeOrbs = 15;
    gPlayerProfile.powerups.steelBallOrbs = 15;
    // Past the two-star score of 13000, short of the three-star 16000 and below the rival's 15200.
    board.scoring.score = 13450;
    driver.Step(5 * kFramesPerSecond);
    // Set after the five seconds above, so just a second and a half of play follows before the
    // scene is done.
    board.scoring.combo = {.level = Combo::kMax};
    board.launcher.next = {ShotKind::FlyingBomb};
    driver.Step(kFramesPerSecond * 3 / 2);
}

void ShowSteelBall(Driver& driver) {
    GameBoard& board = OpenSampler(driver, kIceyHills);
    // Stocked first, so that the button has a ball to use.
    gPlayerProfile.IncSteelBalls(2);
    board.UseDarnedSteelBallButton();
    driver.Step(kFramesPerSecond);
}

void ShowAiming(Driver& driver) {
    GameBoard& board = OpenSampler(driver, kDeepBlueReef);
    // Measured from the play height, so the touch keeps its distance from that edge in a layout of
    // another size.
    board.TouchBegan(600, board.layout.playHeight - 330, 1);
    driver.Step(kFramesPerSecond);
}

auto Explaining(TutorialFlag flag) {
    return [flag](Driver& driver) {
        GameBoard& board = OpenSampler(driver);
        // OpenSampler has skipped the tutorials, so this one is made unseen again before it is
        // asked for.
        gPlayerProfile.ResetTutorial(flag);
        ShowTutorial(board, flag);
        driver.Step(kFramesPerSecond);
    };
}

const SceneList kScenes{
    {"scenery-candy", InWorld(kAchievementWorld)},
    {"scenery-forest", InWorld(kRainbowForest)},
    {"scenery-jungle", InWorld(kMysticalJungle)},
    {"scenery-snow", InWorld(kIceyHills)},
    {"scenery-desert", InWorld(kShiftingSands)},
    {"scenery-reef", InWorld(kDeepBlueReef)},
    {"hud-aiming", ShowAiming},
    {"hud-busy", ShowBusyHud},
    {"hud-steel-ball", ShowSteelBall},
    {"tutorial-key", Explaining(TUT_KEY)},
    {"tutorial-fire-ball", Explaining(TUT_FIRE_BALL)},
    {"tutorial-bumper-meter", Explaining(TUT_BUMPER_METER)},
    {"tutorial-ice", Explaining(TUT_ICE)},
    {"tutorial-fire", Explaining(TUT_FIRE)},
    {"tutorial-small-keys", Explaining(TUT_MINI_KEYS)},
    {"tutorial-flying-bomb", Explaining(TUT_GRENADE)},
    {"tutorial-ghost", Explaining(TUT_GHOST_MARBLE)},
    {"tutorial-orb", Explaining(TUT_GRENADE_ORB)},
    {"tutorial-swap", Explaining(TUT_SWAP)},
};

}  // namespace
}  // namespace autoplay
