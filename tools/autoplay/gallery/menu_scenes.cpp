/*
 * Sets up the screens around the game: splash, main menu, quit question, pause, a tutorial message
 * and the silver ticket dialog. Each scene loads the game first, then puts up its screen, and most
 * wait for that screen to become current before they return.
 */
#include "game/assets/catalogue.h"
#include "game/assets/playfield_assets.h"
#include "game/screens/achievements/achievement_notification.h"
#include "game/screens/achievements/silver_ticket_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/menus/loader.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/menus/pause_board.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

void ShowSplash(Driver& driver) {
    LoadGame(driver);
    // No steps follow, so the scene ends with the loader just put in place.
    Board::SetBoard<Loader>();
}

void ShowMainMenu(Driver& driver) {
    LoadGame(driver);
    Board::SetBoard<MainMenuBoard>(false);
    driver.Step(3 * kFramesPerSecond);
}

void ShowQuitQuestion(Driver& driver) {
    ShowMainMenu(driver);
    // The back key on the main menu brings up the question, which is an IntroDialog.
    driver.Back();
    WaitFor<IntroDialog>(driver);
}

void ShowPause(Driver& driver) {
    LoadGame(driver);
    Board::Push<PauseBoard>();
    WaitFor<PauseBoard>(driver);
}

void ShowTutorial(Driver& driver) {
    LoadGame(driver);
    // No play field is opened in this scene, so its resources are loaded by hand before the dialog
    // is given a picture from them.
    LoadGameBoardResources();
    IntroDialog& dialog = PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "Flying Bomb",
                                      "It flies over everything in its way and explodes just where you point.");
    dialog.SetImage(&IMAGE__GAME_GRENADE_BALL, 0, 1);
    // Centred across the board and 200 short of its full height, whatever the board's size.
    dialog.SetHotSpot(Board::mWidth / 2, Board::mHeight - 200, 80);
    WaitFor<IntroDialog>(driver);
}

void ShowSilverTicket(Driver& driver) {
    LoadGame(driver);
    // Added ahead of the dialog, so the notification and the dialog share the scene.
    Board::AddNotification(std::make_unique<AchievementNotification>(AchievementId::MultiplicationMaster));
    Board::Push<SilverTicketDialog>(100);
    WaitFor<SilverTicketDialog>(driver);
}

const SceneList kScenes{
    {"menu-splash", ShowSplash}, {"menu-main", ShowMainMenu},     {"menu-quit", ShowQuitQuestion},
    {"menu-pause", ShowPause},   {"menu-tutorial", ShowTutorial}, {"menu-silver-ticket", ShowSilverTicket},
};

}  // namespace
}  // namespace autoplay
