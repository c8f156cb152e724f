/*
 * Carries hits to the big obstacles, rewards their destruction and takes them off the field.
 * HitBigObstacle passes a hit to a cell's owner; if that is destroyed, its cells are released,
 * missions and achievements are counted and it is retired. ResetBigObstaclesHitTests has to run
 * before a new hit is dealt out over several cells. Retiring moves ownership from actors.obstacles
 * to actors.retired, so presence in the first list tells whether an obstacle is still in play.
 */
#include <algorithm>

#include "game/actors/bosses/boss.h"
#include "game/actors/obstacles/big_fire_obstacle.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

auto FindOnField(Actors& actors, const BigObstacle* obstacle) {
    return std::ranges::find(actors.obstacles, obstacle, &std::unique_ptr<BigObstacle>::get);
}

bool IsOnField(Actors& actors, const BigObstacle* obstacle) {
    return FindOnField(actors, obstacle) != actors.obstacles.end();
}

// A fire counts once however many pieces it has, and only if it has several.
bool CountsAsBigFire(Actors& actors, int group) {
    if (std::ranges::count(actors.countedFireGroups, group) > 0) return false;
    actors.countedFireGroups.push_back(group);
    // A group number outside the size table counts as big. With sizes {1, 3}, group 0 does not
    // count, group 1 does, and so does group 5.
    return group < 0 || group >= std::ssize(actors.fireGroupSizes) || actors.fireGroupSizes[group] > 1;
}

void CountObstacle(Actors& actors, const BigObstacle& obstacle) {
    const auto* fire = dynamic_cast<const BigFireObstacle*>(&obstacle);
    const bool big = fire ? CountsAsBigFire(actors, fire->GetGroupID())
                          : obstacle.Kind() == ObstacleKind::Wood ||
                                (obstacle.Kind() == ObstacleKind::Ice && obstacle.GetShape() != Shape::Single);
    if (!big) return;
    CountMission(MissionId::WreckingBall);
    CountAchievement(AchievementId::BigHero);
}

void CountMiniBoss(const Boss& boss) {
    const BossId id = boss.Id();
    if (id == BossId::Confetti) CountMission(MissionId::PartyPooper);
    // A beaten Spikey may have put its spikes out again in the frame in which it went; one that the clear-out of a won
    // level takes with its spikes out was never beaten.
    const bool beatenWithSpikesOut = id == BossId::SpikeySpikesOut && boss.HitPoints() <= 0;
    if (id == BossId::Spikey || beatenWithSpikesOut) CountMission(MissionId::NailIt);
    if (id == BossId::Jumpy) CountMission(MissionId::ScaredyCat);
}

void CountBoss(BossId id, bool tournament) {
    const bool firstWin = !tournament && gPlayerProfile.Stars(kCurrentLevel) == 0;
    // Pack and level form one key: pack 3, level 7 gives 307. Keys stay distinct while level
    // numbers are below 100.
    CountMissionOnce(MissionId::TripleTrouble, gPlayerProfile.LevelPack() * 100 + gPlayerProfile.Level());
    if (firstWin) CountMission(MissionId::WhosThatBoss);
    if (id == BossId{gPlayerProfile.DailyMissionGetExtraValue(MissionId::DefeatBoss)})
        CountMission(MissionId::DefeatBoss);
    if (firstWin) {
        gPlayerProfile.IncCounter(AchievementCounter::BossesDefeated);
        ReportAchievement(AchievementId::BossBeater);
    }
}

void Defeat(GameBoard& board, Boss& boss) {
    // A boss that has given up earns nothing and gets no death effect, but the caller still
    // retires it.
    if (boss.HasGivenUp()) return;
    if (boss.IsMiniBoss()) {
        CountMiniBoss(boss);
    } else {
        CountBoss(boss.Id(), board.tournament);
        board.BossLevelComplete();
    }
    boss.AddDeathEffect();
}

}  // namespace

// Answers in marbles: two obstacles destroyed give 6. The landed marble may touch one obstacle
// through several neighbours, hence a single reset before the loop.
int GameBoard::BigObstaclesHit(GridPos landed) {
    constexpr int kMarblesPerObstacle = 3;
    const HitType hit = HitBy(cells.TypeAt(landed));
    ResetBigObstaclesHitTests();
    int destroyed = 0;
    for (GridPos neighbor : landed.Neighbors()) {
        if (gridTypeAt(neighbor) == CellType::Obstacle) destroyed += HitBigObstacle(neighbor, hit, landed);
    }
    return kMarblesPerObstacle * destroyed;
}

bool GameBoard::HitBigObstacle(GridPos pos, HitType hit, GridPos from) {
    BigObstacle* obstacle = cells[pos].owner;
    // True means destroyed, not merely hit, so the result can be added to a count.
    if (!obstacle || !obstacle->Hit(hit, /*force=*/false, from)) return false;
    DestroyBigObstacle(obstacle);
    return true;
}

void GameBoard::ResetBigObstaclesHitTests() {
    for (const auto& obstacle : actors.obstacles) obstacle->ResetHitTest();
}

// The cells pop without a chain and the marble alone carries it, so a big marble is not scored
// once per cell. Clearing owner cuts the cells loose before the marble itself pops.
void GameBoard::PopBigMarble(BigObstacle& marble, float delay, float bounce, bool melt) {
    for (GridPos pos : marble.GetGridTraverser()) {
        GridPiece& piece = cells[pos];
        piece.owner = nullptr;
        piece.marked = false;
        piece.StartPop(delay, kNoChain);
        piece.pendingBounce = bounce;
    }
    marble.PopLater(delay, scoring.chainIndex, melt);
}

void GameBoard::DestroyBigObstacle(BigObstacle* obstacle) {
    UnreferenceBigObstacle(obstacle, /*popCells=*/true);
    RemoveBigObstacleWithAchievementCheck(obstacle);
}

void GameBoard::RemoveBigObstacleWithAchievementCheck(BigObstacle* obstacle) {
    // An obstacle that has already been retired earns no second reward.
    if (!IsOnField(actors, obstacle)) return;
    if (auto* boss = dynamic_cast<Boss*>(obstacle)) {
        Defeat(*this, *boss);
    } else {
        CountObstacle(actors, *obstacle);
    }
    RetireBigObstacle(obstacle);
}

void GameBoard::RetireBigObstacle(BigObstacle* obstacle) {
    const auto found = FindOnField(actors, obstacle);
    if (found == actors.obstacles.end()) return;
    // The object lives on in retired, so LeaveField can still be called on it after the erase.
    actors.retired.push_back(std::move(*found));
    actors.obstacles.erase(found);
    obstacle->LeaveField();
}

void GameBoard::UpdateBigObstacles(float ticks) {
    // An obstacle's step may add or retire others, so the walk is over a copy.
    std::vector<BigObstacle*> walk;
    for (const auto& obstacle : actors.obstacles) walk.push_back(obstacle.get());

    std::vector<BigObstacle*> finished;
    for (BigObstacle* obstacle : walk) {
        // The membership test compares addresses and comes first, so an obstacle retired by an
        // earlier step of this walk is not updated.
        if (IsOnField(actors, obstacle) && obstacle->UpdateF(ticks)) finished.push_back(obstacle);
    }
    // Destruction waits until the others have taken their step.
    for (BigObstacle* obstacle : finished) DestroyBigObstacle(obstacle);
}
