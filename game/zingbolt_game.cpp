#include "game/zingbolt_game.h"

#include "framework/scene/board.h"
#include "game/assets/catalogue.h"
#include "game/map/map_board.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/menus/loader.h"

namespace {

constexpr std::int64_t kScoresStaleAfterSeconds = 30 * 60;
constexpr std::int64_t kAchievementsStaleAfterMs = 5 * 60 * 1000;
constexpr std::int64_t kNewVisitAfterMs = 60 * 1000;
constexpr int kEveryUnlockedWorld = 0;

// The player may have played on another device meanwhile.
void RefreshFromCloud(std::int64_t awayMs) {
    if (gPlayerProfile.GetTimeSinceLastSynch() > kScoresStaleAfterSeconds) {
        gPlayerProfile.LoadScoresFromCloud();
    } else if (awayMs > kAchievementsStaleAfterMs) {
        gPlayerProfile.LoadAchievementsFromCloud();
    }
}

}  // namespace

ZingboltGame::~ZingboltGame() {
    TournamentManager::Reset();
    NewsManager::Reset();
    MapBoard::SetShouldShowStarsEffect(false);
    GameBoard::ClearTopScores();
    GameBoard::ResetLastPlayedLevel();
    RewardedVideo::dialogHasButton = false;
    DeleteAllResources();
    gPlayerProfile = PlayerProfile();
}

std::unique_ptr<Board> ZingboltGame::CreateFirstBoard() { return std::make_unique<Loader>(); }

void ZingboltGame::SecondPlayed() { CountSecondPlayed(/*testAchievements=*/Board::GetTopBoard() != nullptr); }

void ZingboltGame::ReturnedToForeground(std::int64_t awayMs) {
    RefreshFromCloud(awayMs);
    if (awayMs > kNewVisitAfterMs) {
        gPlayerProfile.LogSession();
        gPlayerProfile.SendGameStartLog(/*force=*/false);
    }
    gPlayerProfile.EaseDifficultyOnNewDay();
    gPlayerProfile.UpdateDaysWithoutPowerupPurchase();
}

void ZingboltGame::ConsentSettled() {
    gPlayerProfile.SendGameStartLog(/*force=*/false);
    TournamentManager::FetchContestInfo();
}

void ZingboltGame::GameServicesSignedIn() { gPlayerProfile.RevealWorldAchievements(kEveryUnlockedWorld); }

void ZingboltGame::AchievementLoaded(std::string_view id, int steps, int state) {
    gPlayerProfile.SynchAchievement(id, steps, state);
}
