/*
 * Turns the current aim into a flying shot. Launch checks that firing is allowed, builds a fresh
 * shot, and lets TakeBall pick the source: an armed flying bomb, then an armed steel ball, then
 * the loaded ball. Shots that need a path have it planned before anything is spent, and a failed
 * plan ends the launch with the ball or power-up still in place. Counters, particles and sound
 * come last because they read the kind that TakeBall set.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/input/power_up_use.h"
#include "game/playfield/shots/flight.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

// An expired clock alone does not block the shot: while the hourglass count is above zero, the
// player may still fire.
bool MayFire(const GameBoard& board) {
    const bool outOfTime =
        board.setup.mode == LevelMode::Time && board.attempt.clock.left <= 0 && TokenParticle::LiveHourGlasses() == 0;
    return board.launcher.loaded.kind != ShotKind::None && !board.shot.IsFlying() && !outOfTime;
}

// Aims the lob at the free cell nearest to the finger. False when there is none beside it.
bool PlanLob(GameBoard& board, bool (*mayLandOn)(CellType), float loft) {
    const Point aim = board.launcher.aim.Target();
    const GridPos aimed = board.toGrid(aim);
    const auto gap = [&](GridPos pos) { return (board.CellCenter(pos) - aim).LengthSquared(); };

    std::optional<GridPos> nearest;
    // The aimed cell comes first and a later one must be strictly nearer, so a tie keeps the
    // earlier cell.
    for (GridPos pos : {aimed, aimed.East(), aimed.SouthEast(), aimed.SouthWest(), aimed.West(), aimed.NorthWest(),
                        aimed.NorthEast()}) {
        // The comparison accepts both Empty (0) and Outside (-1), which also stands for a cell
        // taken by a pass-through special. The IsInside test must therefore rule out positions
        // beyond the grid.
        if (!pos.IsInside() || !(board.gridType(pos) <= CellType::Empty || mayLandOn(board.gridType(pos)))) continue;
        if (!nearest || gap(pos) < gap(*nearest)) nearest = pos;
    }
    if (!nearest) return false;

    constexpr float kPixelsPerTick = 12;
    const Point from = board.layout.LauncherCenter();
    const Point to = board.toScreen(*nearest);
    const Point middle = (from + to) / 2;
    // The floor of one pixel keeps the speed below from dividing by zero when the target lies on
    // the launcher.
    const float length = std::max((to - from).Length(), 1.0f);
    // A lob of 480 pixels gets speed 12 / 480 = 0.025, which is 40 ticks for the whole curve. With
    // a loft of 5, its middle point has a third value of 1 + 5 * 480 / 960 = 3.5.
    board.shot.lob = {.target = *nearest,
                      .curve = {{from.x, from.y, 1}, {middle.x, middle.y, 1 + loft * length / 960}, {to.x, to.y, 1}},
                      .speed = kPixelsPerTick / length};
    return true;
}

bool PlanFlyingBomb(GameBoard& board) {
    if (!board.LaunchGrenade()) return false;
    CountAchievement(AchievementId::LikeABird);
    return true;
}

bool PlanFireBall(GameBoard& board) {
    FirePath& path = board.shot.firePath;
    if (!board.GetBallPath(path.cells, board.toGrid(board.launcher.aim.cellCenter))) return false;
    path.active = true;
    path.index = 2;
    board.launcher.flyingBomb = {};
    CountMission(MissionId::Dragonfire);
    CountAchievement(AchievementId::FireMaker);
    return true;
}

// The stock is charged here, at the shot, and not when the power-up is armed. The loaded ball is
// left alone, and fromPowerUp lets ReviveBump know that it needs no replacement.
void TakePowerUp(GameBoard& board, PowerUp powerUp, PowerUpArm& arm, ShotKind kind) {
    arm = {};
    board.shot.kind = kind;
    board.shot.fromPowerUp = true;
    UsePowerUp(board, powerUp);
}

void TakeLoadedBall(GameBoard& board) {
    Launcher& launcher = board.launcher;
    // A shot fired in the middle of a swap completes the swap at once, so the ball that flies is
    // the one being swapped in.
    if (launcher.IsSwapping()) {
        std::swap(launcher.loaded, launcher.next);
        launcher.swapProgress = -1;
    }

    const Ball ball = launcher.loaded;
    if (ball.kind == ShotKind::FlyingBomb && !PlanFlyingBomb(board)) return;
    if (ball.kind == ShotKind::FireBall && !PlanFireBall(board)) return;
    if (IsGhost(ball.kind) && !ball.winged) {
        CountMission(MissionId::Ghostbuster);
        CountAchievement(AchievementId::GhostDriver);
    }
    board.shot.kind = ball.kind;
    // A winged ball that finds no landing cell still flies, but as an ordinary one.
    board.shot.winged = ball.winged && board.LaunchWingedBall();
    // The launcher is emptied last, so the early returns above keep the ball loaded.
    launcher.loaded.kind = ShotKind::None;
}

// Leaves the shot without a kind when the ball has nowhere to go.
void TakeBall(GameBoard& board) {
    Launcher& launcher = board.launcher;
    if (launcher.flyingBomb.IsArmed()) {
        // The lob is planned first, so a bomb with nowhere to land stays armed and costs nothing.
        if (PlanFlyingBomb(board)) TakePowerUp(board, PowerUp::FlyingBomb, launcher.flyingBomb, ShotKind::FlyingBomb);
    } else if (launcher.steelBall.IsArmed()) {
        TakePowerUp(board, PowerUp::SteelBall, launcher.steelBall, ShotKind::SteelBall);
    } else {
        TakeLoadedBall(board);
    }
}

void RecordShot(GameBoard& board) {
    constexpr std::size_t kShotsRemembered = 6;
    Scoring& scoring = board.scoring;
    scoring.CurrentChain().ballInfoId = ++scoring.shotId;
    // Dropping the oldest entry before adding keeps at most six: the seventh shot pushes out the
    // first.
    if (scoring.recentShots.size() == kShotsRemembered) scoring.recentShots.pop_front();
    scoring.recentShots.push_back({.id = scoring.shotId});
    scoring.combo.clock = 0;

    // The twirl restarts on the 10th, 20th and 30th shot, then no more until a press on swap or on
    // a stocked power-up sets the count back to 0.
    if (IsOneOf(++board.hud.swap.shotsSinceUsed, 10, 20, 30)) board.hud.swap.twirl = 0;
    gPlayerProfile.IncShots();
    if (board.tournament) TournamentManager::IncShots(1);
    if (board.shot.kind == ShotKind::SteelBall) board.shot.chain = scoring.ReserveChain();
    if (board.shot.kind == ShotKind::Bomb) CountMission(MissionId::BoldBomber);
}

void PlayLaunchSound(ShotKind kind) {
    constexpr float kSoft = 0.2f;  // For the sounds heard all the time.
    if (IsGhost(kind)) return Board::PlaySound(SOUND_GHOST_BALL_LAUNCH);
    switch (kind) {
        case ShotKind::Bomb: return Board::PlaySound(SOUND_BOMB_LAUNCH);
        case ShotKind::Rainbow: return Board::PlaySound(SOUND_RAINBOW_LAUNCH, kSoft);
        case ShotKind::SteelBall: return Board::PlaySound(SOUND_STEEL_MARBLE_LAUNCH);
        case ShotKind::FireBall: return Board::PlaySound(SOUND_FIRE_BALL_LAUNCH);
        case ShotKind::FlyingBomb: return Board::PlaySound(SOUND_GRENADE_BALL_LAUNCH);
        default: return Board::PlaySound(SOUND_MARBLE_LAUNCH, kSoft);
    }
}

}  // namespace

void GameBoard::Launch() {
    if (!MayFire(*this)) return;
    const Point from = LoadedBallCenter();
    // Assigning a whole new shot clears what the last one left behind. The direction is measured
    // from the ball's centre, while the flight starts kMuzzleX to the side of it.
    shot = {.position = from + Point{kMuzzleX, 0}, .velocity = (launcher.aim.Target() - from).Normalized()};
    shot.bounceDx = shot.velocity.x;
    shot.clearPath.active = BeKind(from, launcher.aim.Target());
    TakeBall(*this);
    if (!shot.IsFlying()) return;

    fieldLayer.addPoffEffect(shot.position.x, shot.position.y, &IMAGE__GAME_INTERFACE_PARTICLE_STAR,
                             /*count=*/10, /*power=*/1.5f, 200, 200, 0, shot.velocity.x, shot.velocity.y,
                             /*radius=*/18, /*rotating=*/true, /*additive=*/true);
    RecordShot(*this);
    PlayLaunchSound(shot.kind);
}

bool GameBoard::LaunchGrenade() { return PlanLob(*this, IsBubble, 5); }

bool GameBoard::LaunchWingedBall() {
    // Coins and full-size keys are refused as landing cells, but a SmallKey is still accepted.
    return PlanLob(
        *this, [](CellType type) { return IsBubble(type) && !IsOneOf(type, CellType::Coin, CellType::Key); }, 4);
}
