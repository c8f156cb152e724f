/*
 * Sets up the options menu, the screens reached from it and the rating dialog. The options scenes
 * build on ShowOptions and then press buttons as a player would, while ShowRating pushes its
 * dialog directly. Each starts by loading the game.
 */
#include "framework/bridges/rate_manager.h"
#include "game/screens/options/credits_board.h"
#include "game/screens/options/options_board.h"
#include "game/screens/options/rate_dialog.h"
#include "game/screens/options/restart_game_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

void ShowOptions(Driver& driver) {
    LoadGame(driver);
    Board::Push<OptionsBoard>();
    WaitFor<OptionsBoard>(driver);
}

void ShowSignedIn(Driver& driver) {
    ShowOptions(driver);
    // Opens the pop-up that holds the sign-in button, so it has to be tapped first.
    TapButton(driver, OptionsBoard::Button::PopUpScores);
    TapButton(driver, OptionsBoard::Button::SignIn);
    driver.Step(kFramesPerSecond);
}

void ShowRestartQuestion(Driver& driver) {
    ShowOptions(driver);
    TapButton(driver, OptionsBoard::Button::RestartGame);
    WaitFor<RestartGameDialog>(driver);
}

void ShowCredits(Driver& driver, int seconds) {
    ShowOptions(driver);
    TapButton(driver, OptionsBoard::Button::Credits);
    // The credits move on by themselves, so the time alone picks what is seen: 8 seconds for one
    // scene, 22 for the other.
    driver.Step(seconds * kFramesPerSecond);
}

void ShowRating(Driver& driver, int timesPutOff) {
    LoadGame(driver);
    // Put off before the dialog is created, so that it finds the count: none for the first rating,
    // two for the one with a "no".
    for (int i = 0; i < timesPutOff; ++i) RateManager::RateLater();
    Board::Push<RateDialog>(true);
    WaitFor<RateDialog>(driver);
}

const SceneList kScenes{
    {"options-menu", ShowOptions},
    {"options-signed-in", ShowSignedIn},
    {"options-restart", ShowRestartQuestion},
    {"options-credits", [](Driver& driver) { ShowCredits(driver, 8); }},
    {"options-credits-names", [](Driver& driver) { ShowCredits(driver, 22); }},
    {"rate-first", [](Driver& driver) { ShowRating(driver, 0); }},
    {"rate-with-no", [](Driver& driver) { ShowRating(driver, 2); }},
};

}  // namespace
}  // namespace autoplay
