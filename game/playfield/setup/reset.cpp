/*
 * Puts the board back to the start of a level. The level's setup is worked out afresh from the
 * player's profile, or from the tournament where one is being played, and the other parts of the
 * board's state are overwritten with defaults. The few fields that must not start at their default
 * are filled in after that, since an earlier write would be wiped. Last come the effects that
 * reach beyond the board: the replay log, the interstitial and the music.
 */
#include <algorithm>
#include <string_view>

#include "engine/settings.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "game/actors/teleporter.h"
#include "game/map/map_board.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/profile/player_profile.h"

namespace {

// By world. Keys are more patient with beginners.
constexpr float kSmallKeyDelays[kWorldCount] = {1250, 1750, 1625, 1500, 1375, 1250};
constexpr float kOrbDelay = 600;

// Where the first levels are kept free of ads.
constexpr std::string_view kLateAdCountries[] = {"us", "gb", "uk", "au", "ca", "de", "it", "fr", "jp",
                                                 "se", "no", "dk", "be", "nl", "ch", "nz", "at", "ie"};

// Coins come first: 1000 or more bought picks unit 3 whatever the level. A player who has bought
// something, but fewer coins than that, stays on unit 1 however far he gets.
const std::string& InterstitialUnit() {
    constexpr int kBigSpenderCoins = 1000;
    const engine::Settings& settings = engine::settings();
    if (gPlayerProfile.purchases.coinsBought >= kBigSpenderCoins) return settings.interstitialUnitId3;
    const bool veteran = gPlayerProfile.LevelReached(kMysticalJungle, 28) && !gPlayerProfile.HasBoughtSomething();
    return veteran ? settings.interstitialUnitId2 : settings.interstitialUnitId1;
}

// The play is counted before the country is looked at, so levels started in the ad-free stretch
// count too. With ads switched off nothing is counted.
void PrepareInterstitial() {
    if (!gPlayerProfile.purchases.adsEnabled) return;
    AdManager::IncInterstitialPlayCount();
    const bool startsLate = std::ranges::count(kLateAdCountries, Board::GetCountryCode()) > 0;
    if (startsLate && !gPlayerProfile.LevelReached(kRainbowForest, 7)) return;
    if (AdManager::TimeToLoadInterstitial()) AdManager::StartLoadInterstitial(InterstitialUnit().c_str());
}

void PlayNextTune() {
    // Static, so the two tunes alternate from one reset to the next, not within a level.
    static bool sSecondTune = false;
    Board::PlayMusic(sSecondTune ? "music/ingame2.mp4" : "music/ingame1.mp4", 1, /*loop=*/true);
    sSecondTune = !sSecondTune;
    // Runs from 0 to 5 and wraps: after 5 comes 0.
    gPlayerProfile.levelResets = (gPlayerProfile.levelResets + 1) % 6;
    GameBoard::sMusicPaused = false;
}

// `world` indexes kSmallKeyDelays, so it must lie below kWorldCount.
LevelSetup FreshSetup(bool tournament) {
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level();
    LevelSetup setup;
    setup.levelIndex = tournament ? TournamentManager::ContestLevelIndex(world, level) : level;
    setup.achievementLevel = world == kAchievementWorld ? gPlayerProfile.AchievementLevelIndex(setup.levelIndex) : 0;
    setup.bestScore = tournament ? TournamentManager::GetScore(world, level) : gPlayerProfile.LevelScore(kCurrentLevel);
    // One star is enough for a replay; a level without stars counts as new, even if it was tried
    // before.
    setup.replay = (tournament ? TournamentManager::GetStars(world, level) : gPlayerProfile.Stars(kCurrentLevel)) > 0;
    setup.speedLevel = gPlayerProfile.SpeedLevel(tournament);
    // The profile's factor stretches the delay: world 1 with a factor of 2 gives 1750 * 2 = 3500.
    setup.smallKeyDelay = kSmallKeyDelays[world] * gPlayerProfile.SmallKeyWobbleDelay(tournament);
    setup.orbDelay = kOrbDelay * gPlayerProfile.OrbWobbleDelay(tournament);
    return setup;
}

}  // namespace

void GameBoard::initLevelData() {
    FirebaseHelper::SetScreenName("game");
    MapBoard::SetShouldShowStarsEffect(false);

    setup = FreshSetup(tournament);
    actors = {};
    cells = {};
    census = {};
    attempt = {};
    descent = {};
    launcher = {};
    shot = {.position = layout.LauncherCenter()};  // The bosses watch it there until the first shot.
    scoring = {};
    effects = {};
    hud = {};
    tutorials = {};
    *texts = {};
    background.reset();
    // Static counters, which the assignments above do not reach.
    sCollectedHourGlasses = sUsedBumpers = sUsedSteelBalls = sUsedGrenades = 0;

    launcher.ballY = static_cast<float>(layout.launcherY);
    launcher.springTime = 1;  // At rest.
    hud.shownCoins = gPlayerProfile.TokenCount();
    for (GridPos pos : Grid::All()) cells[pos].countdown = Rand(500.0f);  // So that bubbles glint out of step.
    // The teleporters have just been replaced by default ones, so they must be given the board
    // again.
    for (Teleporter& teleporter : actors.teleporters) teleporter.SetBoard(*this);

    RememberLastPlayedLevel();
    if (setup.replay) gPlayerProfile.LogLevelReplay();
    PrepareInterstitial();
    PlayNextTune();
}
