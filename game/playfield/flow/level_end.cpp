// Once the field has come to rest: the attempt is recorded, reported and saved, and its result screen opens.

#include "engine/settings.h"
#include "framework/bridges/analytics.h"
#include "framework/bridges/gc_manager.h"
#include "game/map/map_board.h"
#include "game/online/high_scores/highscore_board.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/playfield/setup/level_report_name.h"
#include "game/profile/player_profile.h"
#include "game/screens/results/level_completed_board.h"
#include "game/screens/results/level_failed_board.h"

namespace {

// Closes an attempt once the field, the counters and the music have come to rest.
// FinishLevelWhenAtRest is the gate: it holds back until all is quiet, then goes down the lost or
// the won path. Both record the result, report it, save the profile and open a result screen. A
// won level without a star turns off into FailOnScore and ends as a loss. CloseAttempt sets the
// state to Finished, which shuts the gate, so the recording happens once.
constexpr float kMusicFadeSpeed = 0.08f;

// What a level that was played to its goal has brought. Without a star it still counts as lost.
struct Outcome {
    int stars = 0;
    // The previous values have to be read before the new ones are stored, as the result screen is
    // given both.
    int previousScore = 0;
    int previousStars = 0;
    // Set by the campaign alone. It says that the level had no star before, so it is true for a
    // starless result too.
    bool firstClear = false;
    bool newWorldComplete = false;
};

// A lost field rests when its score has drained to 0. A won one must have counted up to the full
// score, ended its fade, and finished its banner and praise.
bool IsAtRest(const GameBoard& board) {
    const Effects& effects = board.effects;
    if (!board.fieldLayer.empty() || !board.hudLayer.empty() || !board.rewardLayer.empty()) return false;
    if (!effects.allTextsDone) return false;
    if (board.attempt.state == GameState::Failing) return board.hud.shownScore == 0;
    return board.hud.shownScore == board.scoring.score && board.attempt.endFade == 0 && effects.banners.timesUp < 0 &&
           effects.praise.time < 0;
}

// True once it is silent.
bool FadeOutMusic(float ticks) {
    if (Board::GetMusicFade() <= 0) return true;
    // From full volume this takes about 13 ticks. The following call finds the volume used up and
    // answers true.
    Board::SetMusicFade(Board::GetMusicFade() - kMusicFadeSpeed * ticks);
    return false;
}

void SaveProfile() {
    gPlayerProfile.Save();
    gPlayerProfile.SaveAchievements(true);
}

void OpenFailedScreen(int percent, bool targetScoreMissed, int targetScore) {
    // The profile counts levels from 0, while the screen is given a number from 1.
    Board::Push<LevelFailedBoard>(gPlayerProfile.Level() + 1, percent, targetScoreMissed, targetScore);
}

void OpenCompletedScreen(const GameBoard& board, const Outcome& outcome) {
    Board::Push<LevelCompletedBoard>(gPlayerProfile.Level() + 1, outcome.stars, board.scoring.score,
                                     outcome.previousScore, outcome.newWorldComplete, outcome.previousStars,
                                     board.tournament);
}

// Enough of these earn the player a tip when the boss next comes into view.
void CountBossDefeat(const GameBoard& board) {
    if (!board.attempt.bossSeen) return;
    // Counts while the level has no star yet; losing a boss that has been beaten before adds
    // nothing.
    const bool counts = board.tournament
                            ? TournamentManager::GetStars(gPlayerProfile.LevelPack(), gPlayerProfile.Level()) != 0
                            : gPlayerProfile.Stars(kCurrentLevel) == 0;
    if (counts) gPlayerProfile.IncExtraData(ExtraSlot::BossLevelsFailed);
}

// Shared by both kinds of loss. The end reason must be set beforehand, because it goes out with
// the report.
void RecordLoss(GameBoard& board) {
    board.SendBetaData(board.attempt.endReason);
    board.ResetTutorials();
    gPlayerProfile.SuperSaleIncLevelFails();
    gPlayerProfile.IncExtraData(ExtraSlot::LevelsFailedSinceWin);
    ReportCollectedCoins(board);
}

void CloseAttempt(GameBoard& board) {
    // Leaves Won or Failing, so the next call of FinishLevelWhenAtRest returns at once.
    board.attempt.state = GameState::Finished;
    board.SaveCollectedOrbs();
    board.CheckPowerupUsage();
    gPlayerProfile.IncLevelPlayedCount();
}

void FinishLostLevel(GameBoard& board) {
    CountBossDefeat(board);
    CloseAttempt(board);
    RecordLoss(board);
    SaveProfile();
    // The percentage was stored by LoseAttempt before the field was thrown.
    OpenFailedScreen(board.attempt.resultPercent, /*targetScoreMissed=*/false, 0);
}

Outcome RecordTournamentScore(int stars, int score) {
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level();
    // Both old values are read before the two setters below replace them. The first clear and the
    // completed world keep their false defaults in a tournament.
    const Outcome outcome{.stars = stars,
                          .previousScore = TournamentManager::GetScore(world, level),
                          .previousStars = TournamentManager::GetStars(world, level)};
    TournamentManager::SetStars(world, level, stars);
    TournamentManager::SetScore(world, level, score);
    return outcome;
}

Outcome RecordCampaignScore(int stars, int score, bool bossSeen) {
    Outcome outcome{.stars = stars,
                    .previousScore = gPlayerProfile.LevelScore(kCurrentLevel),
                    .previousStars = gPlayerProfile.Stars(kCurrentLevel)};
    gPlayerProfile.SetStars(stars, kCurrentLevel);
    gPlayerProfile.SetLevelScore(score, kCurrentLevel);
    // Comes after the new level score is set, so that the total is taken with it.
    GCManager::SubmitScore(engine::settings().leaderboardId.c_str(), gPlayerProfile.TotalScore());

    const int world = gPlayerProfile.LevelPack();
    outcome.firstClear = outcome.previousStars == 0;
    // Asked after the stars are stored, so that this level can count towards its world. A level
    // that had stars before cannot complete a world again.
    outcome.newWorldComplete = outcome.firstClear && world >= kFirstWorld && gPlayerProfile.LevelPackCompleted(world);
    if (outcome.firstClear && bossSeen) {
        // A star wipes the count of defeats, and a starless finish adds one. The won path does not
        // go through CountBossDefeat, so this is where such a finish is counted.
        const int defeats = stars > 0 ? 0 : gPlayerProfile.ExtraData(ExtraSlot::BossLevelsFailed) + 1;
        gPlayerProfile.SetExtraData(ExtraSlot::BossLevelsFailed, defeats);
    }
    return outcome;
}

void SubmitOnlineScore(bool tournament) {
    if (tournament) return TournamentManager::RegisterScore();
    // Outside tournaments a score is submitted only under a real player name.
    if (TournamentManager::PlayerNameIsReal()) HighscoreBoard::SubmitHighscore();
}

void CompleteLevel(GameBoard& board, const Outcome& outcome) {
    SubmitOnlineScore(board.tournament);
    // Set before the report, which reads the reason to choose between a completed and a failed
    // level.
    board.attempt.endReason = LevelEndReason::Completed;
    board.SendBetaData(board.attempt.endReason);
    // The stars and the first clear come from the outcome, since the profile already holds the new
    // result by now.
    gPlayerProfile.LevelCompleted(board.tournament, outcome.stars, outcome.firstClear);
    MapBoard::SetShouldShowStarsEffect(true);
    ReportCollectedCoins(board);
    OpenCompletedScreen(board, outcome);
}

void FailOnScore(GameBoard& board) {
    const bool timed = board.setup.mode == LevelMode::Time;
    board.attempt.endReason = timed ? LevelEndReason::OutOfTime : LevelEndReason::LowScore;
    RecordLoss(board);
    // LoseAttempt does this for a field that was lost. A level that reached its goal has not
    // passed through there, so it is done here.
    EaseDifficultyAfterLoss(board);

    const int target = board.setup.StarScore(1);
    if (timed) {
        // Multiplying first keeps the integer division useful: 450 points of 600 give 75. A target
        // of 0 gives 0 percent and avoids dividing by it.
        OpenFailedScreen(target > 0 ? board.scoring.score * 100 / target : 0, /*targetScoreMissed=*/false, 0);
    } else {
        // The field was cleared, hence 100 percent; what the player missed is the score of the
        // first star.
        OpenFailedScreen(100, /*targetScoreMissed=*/true, target);
    }
}

void FinishWonLevel(GameBoard& board) {
    const int score = board.scoring.score;
    const int stars = board.setup.StarsFor(score);
    // Recording comes before the screens, which need the old score and stars next to the new ones.
    const Outcome outcome = board.tournament ? RecordTournamentScore(stars, score)
                                             : RecordCampaignScore(stars, score, board.attempt.bossSeen);
    CloseAttempt(board);
    if (stars > 0) {
        CompleteLevel(board, outcome);
    } else {
        FailOnScore(board);
    }
    // Saved after both branches, because each of them still changes the profile.
    SaveProfile();
    if (board.tournament) TournamentManager::SavePlayerStats();
}

}  // namespace

void FinishLevelWhenAtRest(GameBoard& board, float ticks) {
    const bool won = board.attempt.state == GameState::Won;
    if (!won && board.attempt.state != GameState::Failing) return;
    // The music starts to fade only when the field is at rest, as the second test is skipped until
    // then.
    if (!IsAtRest(board) || !FadeOutMusic(ticks)) return;
    if (won) {
        FinishWonLevel(board);
    } else {
        FinishLostLevel(board);
    }
}

void ReportCollectedCoins(GameBoard& board) {
    DDNAHelper::VirtualCurrencyCollected(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, "COLLECTED COINS",
                                         "COIN", board.attempt.coinsCollected);
    // Cleared once reported, so that a second report within the attempt does not count the same
    // coins twice.
    board.attempt.coinsCollected = 0;
}

// Power-ups that lie unused for long enough bring a reminder.
void GameBoard::CheckPowerupUsage() {
    for (PowerUp powerUp : kPowerUps) {
        // Counts only power-ups that the player owned and left unused; one without stock is no
        // neglect.
        if (attempt.usedPowerUp[IndexOf(powerUp)] || PowerUpStock(powerUp) < 1) continue;
        // Once the bumper's reminder has been completed, its count stands still.
        if (powerUp == PowerUp::Bumper && gPlayerProfile.TutorialCompleted(TUT_BUMPER_REMINDER)) continue;
        gPlayerProfile.IncExtraData(GetPowerUpInfo(powerUp).unusedLevels);
    }
    // Goes up after each closed attempt, whether or not a power-up lay unused.
    gPlayerProfile.IncExtraData(ExtraSlot::LevelsSinceReminder);
}

void GameBoard::SendBetaData(LevelEndReason reason) {
    const LevelReportName name(*this);
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level() + 1;
    if (reason == LevelEndReason::Completed) {
        // The first report covers tournaments too; the second is kept to the campaign.
        IwAnalytics::SendLevelComplete(name.world.c_str(), name.stage.c_str(), name.level.c_str(), -1, scoring.score);
        if (!tournament) FirebaseHelper::SendLevelCompleted(world, level, scoring.score);
    } else {
        IwAnalytics::SendLevelFailed(name.world.c_str(), name.stage.c_str(), name.level.c_str(), scoring.score);
        if (!tournament) FirebaseHelper::SendLevelFailed(world, level, attempt.resultPercent);
    }
    // The detailed result below is added only if the profile permits it; the reports above have
    // gone out regardless.
    if (!gPlayerProfile.MaySendBetaData()) return;

    LevelResult result;
    GetCurrentLevelInfo(&result);
    result.SetReason(reason);
    // Replaces the live percentage from GetCurrentLevelInfo with the one stored when the attempt
    // was lost.
    result.SetPercent(attempt.resultPercent);
    gPlayerProfile.AddLevelResult(result, /*save=*/true);
}

// Overwrites the whole result, so nothing from an earlier use remains. The reason stays None until
// the caller sets it, and the pointer must not be null.
void GameBoard::GetCurrentLevelInfo(LevelResult* result) const {
    *result = {gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, setup.mode, LevelEndReason::None};
    result->SetScore(scoring.score);
    result->SetPercent(attempt.ProgressPercent());
    result->SetSmallKeys(attempt.smallKeysCollected);
    result->SetLevelSmallKeys(setup.smallKeys);
    result->SetHourglasses(sCollectedHourGlasses);
    result->SetBossHits(attempt.bossHits);
    result->SetUsedBumpers(sUsedBumpers);
    result->SetUsedGrenades(sUsedGrenades);
    result->SetUsedSteelBalls(sUsedSteelBalls);
}
