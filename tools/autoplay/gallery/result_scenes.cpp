/*
 * Sets up what follows a level: completed and failed results, the prompts that come with them, and
 * the offers to revive. Every scene starts in OpenLevelAfter, which loads the game, wins levels up
 * to a given one and opens a small field at the next. The scene then adjusts the profile and
 * pushes the result or dialog over that field. Conditions such as a sale, a reminder or used-up
 * revives are set before the screen that reads them, or before the button that triggers it.
 */
#include "framework/bridges/ad_manager.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"
#include "game/screens/results/revive_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/prompts.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

// A play field at the level after `lastWon`.
void OpenLevelAfter(Driver& driver, LevelNumber lastWon) {
    LoadGame(driver);
    SkipTutorials();
    WinUpTo(lastWon);
    // The number of the last level won is also the index of the next: after level 11, index 11 is
    // level 12.
    gPlayerProfile.SetLevel(lastWon.number);
    gPlayerProfile.IncTokens(1250);
    WaitUntilReady(driver, OpenField(SketchLevel({"R R C C Y Y G G M M", "B B O O R R C C Y", "G G M M B B O O R R"})));
    driver.Step(2 * kFramesPerSecond);
}

void AddRivals() {
    const std::pair<const char*, PCImage*> rivals[] = {{"Shieldy", IMAGE__PERM_FAKE_PORTRAIT_4},
                                                       {"Smokey", IMAGE__PERM_FAKE_PORTRAIT_3},
                                                       {"Windy", IMAGE__PERM_FAKE_PORTRAIT_2},
                                                       {"Yeti", IMAGE__PERM_FAKE_PORTRAIT_1}};
    int score = 0;
    // Each rival is 7150 above the one before: 7150, 14300, 21450 and 28600. A score of 8420
    // passes one of them, and 24680 passes three.
    for (const auto& [name, portrait] : rivals) GameBoard::AddTopScore(score += 7150, name, portrait);
}

auto Completed(int stars, int score, int frames) {
    return [=](Driver& driver) {
        OpenLevelAfter(driver, {kMysticalJungle, 11});
        AddRivals();
        // 12 is the number of the level opened above, after 11 wins.
        Board::Push<LevelCompletedBoard>(12, stars, score, 0, false, 0, false);
        driver.Step(frames);
    };
}

void ShowReplayedLevel(Driver& driver) {
    OpenLevelAfter(driver, {kRainbowForest, 8});
    // Goes back from index 8 to index 3, so that level 4 on the board is one already won.
    gPlayerProfile.SetLevel(3);
    Board::Push<LevelCompletedBoard>(4, 2, 18240, 21500, false, 3, false);
    driver.Step(6 * kFramesPerSecond);
}

void ShowEarlyFailure(Driver& driver) {
    OpenLevelAfter(driver, {kRainbowForest, 4});
    Board::Push<LevelFailedBoard>(5, 100, true, 12000);
    driver.Step(3 * kFramesPerSecond);
}

void ShowFailStore(Driver& driver) {
    OpenLevelAfter(driver, {kMysticalJungle, 11});
    // Gives the player some stock before the board with the store is created.
    gPlayerProfile.IncBumpers(12);
    Board::Push<LevelFailedBoard>(12, 64, false, 0);
    TapButton(driver, LevelFailedBoard::Button::SteelBall);
    driver.Step(3 * kFramesPerSecond);
}

void ShowRatePrompt(Driver& driver) {
    // Completed returns a scene, which is run here at once to get its result screen.
    Completed(2, 8420, 5 * kFramesPerSecond)(driver);
    // Made due while the result is up, because leaving it with Continue is what brings the prompt.
    MakeRatingDue(driver);
    TapButton(driver, LevelCompletedBoard::Button::Continue);
    driver.Step(kFramesPerSecond);
}

void ShowReminder(Driver& driver) {
    OpenLevelAfter(driver, {kMysticalJungle, 11});
    MakePowerUpReminderDue();
    Board::Push<LevelFailedBoard>(12, 64, false, 0);
    driver.Step(2 * kFramesPerSecond);  // The glow is at its brightest.
}

void ShowSaleOnLeaving(Driver& driver) {
    OpenLevelAfter(driver, {kMysticalJungle, 11});
    MakeSuperSaleDue();
    Board::Push<LevelFailedBoard>(12, 64, false, 0);
    // The sale is offered on the way out, so the board has to be left with a button.
    TapButton(driver, LevelFailedBoard::Button::Replay);
    driver.Step(2 * kFramesPerSecond);
}

// Leaves the player with no free revive, which the paid, video and sale scenes all build on.
void UseUpFreeRevives(Driver& driver) {
    OpenLevelAfter(driver, {kMysticalJungle, 36});
    gPlayerProfile.SetExtraData(ExtraSlot::FreeRevivesTaken, ReviveDialog::kFreeRevives);
    // One revive still to go before the sale; ShowSaleRevive takes this down to 0.
    gPlayerProfile.ReviveSuperSaleSetRevivesLeft(1);
}

void OfferRevive(Driver& driver) {
    Board::Push<ReviveDialog>();
    WaitFor<ReviveDialog>(driver);
}

void ShowFreeRevive(Driver& driver) {
    OpenLevelAfter(driver, {kRainbowForest, 4});
    OfferRevive(driver);
}

void ShowPaidRevive(Driver& driver) {
    UseUpFreeRevives(driver);
    OfferRevive(driver);
}

void ShowVideoRevive(Driver& driver) {
    UseUpFreeRevives(driver);
    // Failures and declined offers are counted up before the dialog opens, since it is the
    // player's record that decides on the video.
    gPlayerProfile.SetExtraData(ExtraSlot::LevelsFailedSinceWin, 5);
    gPlayerProfile.SetExtraData(ExtraSlot::PaidRevivesDeclined, 5);
    AdManager::Init("gallery");
    AdManager::StartLoadRewardedAd("gallery");
    // The dialog must not open before the ad has loaded, or there would be no video to offer.
    driver.RunUntil([] { return AdManager::RewardedAdStatus() == AD_LOADED; });
    OfferRevive(driver);
}

void ShowSaleRevive(Driver& driver) {
    UseUpFreeRevives(driver);
    // Leaves 250 of the 1250 tokens that OpenLevelAfter added.
    gPlayerProfile.DecTokens(1000);
    gPlayerProfile.ReviveSuperSaleSetRevivesLeft(0);
    gPlayerProfile.ReviveSuperSaleSetPlayDaysLeft(0);
    // With no revives or play days left to wait for, -1 puts the next sale time in the past, so
    // the sale is due now.
    gPlayerProfile.SetExtraData(ExtraSlot::ReviveSaleNextTime, -1);
    OfferRevive(driver);
}

const SceneList kScenes{
    {"result-completed-one-star", Completed(1, 8420, 7 * kFramesPerSecond)},
    {"result-completed-landing", Completed(3, 24680, 100)},
    {"result-completed-three-stars", Completed(3, 24680, 7 * kFramesPerSecond)},
    {"result-completed-replayed", ShowReplayedLevel},
    {"result-completed-rate-prompt", ShowRatePrompt},
    {"result-failed-reminder", ShowReminder},
    {"result-failed-sale", ShowSaleOnLeaving},
    {"result-failed-target", ShowEarlyFailure},
    {"result-failed-store", ShowFailStore},
    {"result-revive-free", ShowFreeRevive},
    {"result-revive-paid", ShowPaidRevive},
    {"result-revive-video", ShowVideoRevive},
    {"result-revive-sale", ShowSaleRevive},
};

}  // namespace
}  // namespace autoplay
