/*
 * Starts the online services, reads the profile and shows the splash while the slow loading blocks
 * the game. Updating and drawing work as a pair: Draw notes in drawn_ that a fade has reached its
 * end on screen, and the next UpdateF acts on it. The first such end runs the loading and starts
 * billing, the second swaps in the main menu.
 */
#include "game/screens/menus/loader.h"

#include <algorithm>

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/net/server_time.h"
#include "framework/bridges/new_consent_board.h"
#include "framework/bridges/ump_manager.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/catalogue.h"
#include "game/board_ids.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/menus/main_menu_board.h"

namespace {

constexpr float kFadePerTick = 0.02f;

struct Hint {
    TutorialFlag flag;
    int jungleLevel;  // A player who has reached it is past needing the hint.
};

constexpr Hint kHints[] = {{TUT_REWARDED_ADS_KNOWN, 20}, {TUT_FREE_BUMPER, 4}, {TUT_FREE_GRENADE, 15}};

void StartTournaments() {
    TournamentManager::Init();
    TournamentManager::SetContestURL(ScoreServerURL("/zingbolt-2/get_contest.php"));
    TournamentManager::SetContestStateURL(ScoreServerURL("/zingbolt-2/get_contest_state.php?"));
    TournamentManager::SetRegScoreURL(ScoreServerURL("/zingbolt-2/reg_score_tourn.php?"));
    TournamentManager::SetGetScoresURL(ScoreServerURL("/zingbolt-2/get_high_scores_tourn.php?"));
}

void LoadProfile() {
    gPlayerProfile.LoadAchievements();
    gPlayerProfile.Load();
    // The game never opens in the bonus world.
    if (gPlayerProfile.LevelPack() == kAchievementWorld)
        gPlayerProfile.SetLevelPack(gPlayerProfile.HighestUnlockedWorld());
    for (const Hint& hint : kHints) {
        // At jungle level 15 the bumper and grenade hints count as done, while the one for
        // rewarded ads waits for level 20.
        if (gPlayerProfile.LevelReached(kMysticalJungle, hint.jungleLevel)) gPlayerProfile.CompleteTutorial(hint.flag);
    }
}

void StartBilling() {
    IAPManager::Init(engine::settings().storePublicKey.c_str());
    // Set before the products are requested, so that a delivery that follows finds its receiver.
    IAPManager::SetContentProviderCallback(PlayerProfile::ProvideContent);
    IAPManager::LoadProducts(IAPManager::kProductIds);
}

}  // namespace

Loader::Loader() {
    boardId_ = kLoaderBoardId;
    UMPManager::Init();
    StartTournaments();
    HighscoreBoard::Init();
    splash_ = std::make_unique<PCImage>("nuvari_splash.jpg");
    LoadProfile();
    InitKSink();
    FetchServerDateAndTime();
}

// Defined here because the header only forward-declares PCImage, and deleting one needs the full
// type.
Loader::~Loader() = default;

Board* Loader::UpdateF(float ticks) {
    if (state_ == State::Revealing) {
        Reveal(ticks);
    } else {
        Cover(ticks);
    }
    return nullptr;
}

void Loader::Reveal(float ticks) {
    fade_ = std::max(fade_ - kFadePerTick * ticks, 0.0f);
    // The loading below holds up the loop, so it waits until the uncovered splash has been drawn.
    if (!drawn_) return;
    gPlayerProfile.LoadLevels();
    LoadResources();
    LoadSyncSounds();
    // A purchase left over from the last run may arrive at once, and delivering it needs the levels and the pictures.
    StartBilling();
    // Cleared so that Cover can't take the end of the reveal for its own and skip the fade to
    // black.
    drawn_ = false;
    state_ = State::Covering;
}

void Loader::Cover(float ticks) {
    fade_ = std::min(fade_ + kFadePerTick * ticks, 1.0f);
    if (!drawn_) return;
    SetBoard<MainMenuBoard>(/*zoom=*/false);
    Push<NewConsentBoard>();
}

void Loader::Draw(Graphics* g) {
    g->DrawBackgroundImage(splash_.get());
    const ScopedColor cover(g, kBlack.WithAlpha(ToAlpha(fade_)));
    g->FillRect(0, 0, mWidth, mHeight + 8);
    // The exact comparison works because Reveal and Cover clamp fade_ to precisely 0 and 1.
    drawn_ = fade_ == (state_ == State::Revealing ? 0 : 1);
}
