/*
 * Shows the world map and the dialogs that start a level, at chosen points of a player's progress.
 * Scenes first load the game and set the profile, then either open SelectWorldBoard or push a
 * level dialog over a Lender, which spares them a real map. Tutorials are skipped as a whole by
 * LoadProgress, so a scene that needs one resets it afterwards.
 */
#include "framework/graphics/image_font.h"
#include "game/map/dialogs/ach_world_dialog_board.h"
#include "game/map/dialogs/dialog_board.h"
#include "game/map/worlds/select_world_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

void LoadProgress(Driver& driver, LevelNumber lastWon) {
    LoadGame(driver);
    WinUpTo(lastWon, 2);
    SkipTutorials();
}

// Progress stops at level 10 of kWorldsOpen, while kWorld only decides where the map scrolls. The
// two differ in the scene for a locked world.
template <int kWorld, int kWorldsOpen = kLastWorld>
void ShowWorld(Driver& driver) {
    LoadProgress(driver, {kWorldsOpen, 10});
    Board::SetBoard<SelectWorldBoard>(true).ScrollToWorld(kWorld);
    WaitFor<SelectWorldBoard>(driver);
}

// Neither wins levels nor skips tutorials, so the introduction still comes up, and the wait is for
// that dialog, not for the map.
void ShowFirstVisit(Driver& driver) {
    LoadGame(driver);
    Board::SetBoard<SelectWorldBoard>(true);
    WaitFor<IntroDialog>(driver);
}

void ShowDiveIntoWorld(Driver& driver) {
    ShowWorld<kIceyHills>(driver);
    // The centre is read after ShowWorld has scrolled the map and waited for it, so the tap uses
    // the island's position from then.
    const Point island = Current<SelectWorldBoard>()->WorldCenter(kIceyHills);
    driver.Tap(island.x, island.y);
    driver.Step(kFramesPerSecond / 4);
}

void ShowWorldOpening(Driver& driver) {
    LoadProgress(driver, {kRainbowForest, 20});
    // Must follow LoadProgress, whose SkipTutorials would otherwise cancel the reset.
    gPlayerProfile.ResetTutorial(TUT_WORLD_2_UNLOCKED);
    Board::SetBoard<SelectWorldBoard>(true);
    // The map unlocks the world while it runs, so the profile is polled instead of counting
    // frames.
    driver.RunUntil([] { return gPlayerProfile.WorldUnlocked(kMysticalJungle); });
    driver.Step(20);
}

// Lends a dialog the art that it would borrow from a map.
struct Lender : Stage {
    Atlas atlas{"level_select_shared_atlas"};
    // Dialogs get the font by address, so the Lender must outlive them.
    ImageFont font{"fonts/oingo24_trans.fnt"};
};

void OpenLevel(Driver& driver, int level, bool playable = true) {
    auto& map = Board::SetBoard<Lender>();
    Board::Push<DialogBoard>(level, DialogBoard::Scores{}, map.atlas, playable, nullptr, &map.font);
    driver.Step(2 * kFramesPerSecond);
}

void ShowFirstLevel(Driver& driver) {
    LoadGame(driver);
    OpenLevel(driver, 1);
}

void ShowWonLevel(Driver& driver) {
    LoadProgress(driver, {kMysticalJungle, 12});
    gPlayerProfile.SetExtraData(ExtraSlot::StarterPackOffered, 1);
    // The profile counts levels from 0 and the dialog from 1: index 7 is the level 8 opened below.
    // The player's score is made equal to one on that level's rival ladder.
    gPlayerProfile.SetLevelScore(gPlayerProfile.GetLevelInfo(7)->rivalLadder[4], 7);
    gPlayerProfile.IncTokens(2450);
    OpenLevel(driver, 8);
}

void ShowLockedBoss(Driver& driver) {
    LoadProgress(driver, {kMysticalJungle, 1});
    OpenLevel(driver, 11, /*playable=*/false);
}

void ShowFreeSteelBall(Driver& driver) {
    LoadProgress(driver, {kRainbowForest, 19});
    gPlayerProfile.ResetTutorial(TUT_FREE_STEEL_BALL);
    OpenLevel(driver, 20);
}

template <bool kContest>
void ShowBonusLevel(Driver& driver) {
    LoadProgress(driver, {kMysticalJungle, 6});
    // Switches to the bonus pack only after the progress has been made in the ordinary worlds.
    gPlayerProfile.SetLevelPack(kAchievementWorld);
    gPlayerProfile.SetNextVideoTime(Board::GetGlobalTimeMS() + 500'000);
    auto& map = Board::SetBoard<Lender>();
    Board::Push<AchWorldDialogBoard>(3, kContest, map.atlas, true, &map.font);
    driver.Step(2 * kFramesPerSecond);
}

const SceneList kScenes{
    {"worlds-bonus", ShowWorld<kAchievementWorld>},
    {"worlds-forest", ShowWorld<kRainbowForest>},
    {"worlds-jungle", ShowWorld<kMysticalJungle>},
    {"worlds-snow", ShowWorld<kIceyHills>},
    {"worlds-desert", ShowWorld<kShiftingSands>},
    {"worlds-water", ShowWorld<kDeepBlueReef>},
    {"worlds-locked", ShowWorld<kIceyHills, kRainbowForest>},
    {"worlds-first-visit", ShowFirstVisit},
    {"worlds-opening", ShowWorldOpening},
    {"worlds-dive", ShowDiveIntoWorld},
    {"start-first", ShowFirstLevel},
    {"start-won", ShowWonLevel},
    {"start-locked-boss", ShowLockedBoss},
    {"start-free-steel-ball", ShowFreeSteelBall},
    {"start-bonus", ShowBonusLevel<false>},
    {"start-contest", ShowBonusLevel<true>},
};

}  // namespace
}  // namespace autoplay
