// Points are awarded as each marble pops or starts to fall, and every further marble of a chain is worth more.

#include <algorithm>
#include <utility>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

constexpr int kBaseValue = 10;  // In tens: what the first marbles of a chain pay, and what each later one adds.
constexpr int kBigText = 10;

// Amounts stay in tens until the score itself is raised: a value of 20 with a multiplier of 2
// makes tens 40, and AddScore then adds 400 points. The chain, the flying text, the board and the
// shot all get that same number.
void Pay(GameBoard& board, ScoreChain& chain, int value, Point point, int textSize) {
    const int tens = value * chain.multiplier;
    chain.total += tens;
    board.addFlyingScore(tens, point, textSize, 0);
    board.AddScore(tens);
    board.AddScoreToBallInfo(chain.ballInfoId, tens);
}

void CountMultiplierHits(Shot& shot) {
    // The exchange zeroes the counter as it is reported, so later marbles of the same chain do not
    // count the same hits again.
    if (shot.multiplierHits > 0) CountMission(MissionId::SmartShot, std::exchange(shot.multiplierHits, 0));
}

void ReportChain(const ScoreChain& chain, bool capped) {
    constexpr int kFirstWorldCap = 50000;
    const int points = chain.total * 10;
    const bool secondWorldOpen = gPlayerProfile.TutorialCompleted(TUT_WORLD_2_UNLOCKED);
    RaiseMission(MissionId::BigShot, points);
    // Called after each payment with the chain's running total. While the tutorial flag is unset,
    // a capped total of 6200 tens, or 62000 points, is passed on as 50000.
    gPlayerProfile.SetHighestCombo(capped && !secondWorldOpen ? std::min(points, kFirstWorldCap) : points);
    ReportAchievement(AchievementId::SuperShot);
    if (secondWorldOpen) ReportAchievement(AchievementId::SplendidShot);
}

}  // namespace

// A chain at value 8 pays 10, 10 and 10 while its value goes 9, 10, 20; the next marble pays 20
// and leaves 30. Below the base value the chain only creeps up by one, which delays the rise.
void GameBoard::ApplyScoreChainScore(int chainIndex, Point point) {
    ScoreChain& chain = scoring.chains[chainIndex];
    // Read before the value moves on, so the marble that lifts it from 10 to 20 still counts as
    // not rising.
    const bool rising = chain.value > kBaseValue;
    const bool special = rising || chain.multiplier > 1;
    Pay(*this, chain, std::max(chain.value, kBaseValue), point, special ? kBigText : 1);
    chain.value += chain.value < kBaseValue ? 1 : kBaseValue;
    if (special) CountMultiplierHits(shot);
    ReportChain(chain, /*capped=*/!rising);
}

// Unlike a pop, a faller pays the chain's value without raising it to the base: a value of 3 pays
// 3 and becomes 13.
void GameBoard::addScoreFromFaller(int chainIndex, Point point) {
    if (chainIndex == kNoChain) return;
    ScoreChain& chain = scoring.chains[chainIndex];
    Pay(*this, chain, chain.value, point, kBigText);
    chain.value += kBaseValue;
    if (chain.multiplier > 1) CountMultiplierHits(shot);
    ReportChain(chain, /*capped=*/false);
}

void GameBoard::AddScore(int tens) {
    scoring.score += tens * 10;
    const int best = gPlayerProfile.LevelScore(kCurrentLevel);
    // The order of the tests matters: the flag is set only once a real earlier best has been
    // beaten, so the banner appears once. Merely equalling the best is not enough.
    if (best <= 0 || best >= scoring.score || std::exchange(scoring.newBestShown, true)) return;
    addFlyingImage({&IMAGE__GAME_INTERFACE_NEW_HIGHSCORE, &IMAGE__GAME_INTERFACE_NEW_HIGHSCORE_GLOW, /*pause=*/50,
                    PopStyle::Big, SOUND_NEW_BEST_SCORE, 0.7f, /*sparkles=*/true},
                   {mWidth / 2.0f, mHeight / 2.0f});
}

BallInfo* GameBoard::GetBallInfo(int id) {
    const auto found = std::ranges::find(scoring.recentShots, id, &BallInfo::id);
    return found == scoring.recentShots.end() ? nullptr : &*found;
}

void GameBoard::AddScoreToBallInfo(int id, int tens) {
    BallInfo* info = GetBallInfo(id);
    if (!info) return;
    info->score += tens * 10;
    // The missions get the shot's whole score so far, including points earned before the flag was
    // set. Setting a flag reports nothing until the next payment.
    if (info->lightning) RaiseMission(MissionId::LightningStrike, info->score);
    if (info->colorMine) RaiseMission(MissionId::ColorCracker, info->score);
    if (info->fireInTheHole) RaiseMission(MissionId::Firestarter, info->score);
}

void GameBoard::SetBallInfoLightningFlag(int id, bool flag) {
    if (BallInfo* info = GetBallInfo(id)) info->lightning = flag;
}

void GameBoard::SetBallInfoColorMineFlag(int id, bool flag) {
    if (BallInfo* info = GetBallInfo(id)) info->colorMine = flag;
}

void GameBoard::SetBallInfoFireInTheHoleFlag(int id, bool flag) {
    if (BallInfo* info = GetBallInfo(id)) info->fireInTheHole = flag;
}
