// The bumper and the continue both throw the field back up.

#include <algorithm>
#include <utility>

#include "framework/particles/fading_particles.h"
#include "game/actors/bad_faller.h"
#include "game/actors/big_obstacle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

// The grid push, the bump timer and the earliest crush share this wait, so changing it moves all
// three together.
constexpr float kWindUpTicks = 50;

void ShowShockwave(GameBoard& board) {
    const auto ring = [&](PCImage** image, float angle, float spin) -> RMFParticle& {
        const Point center = board.layout.LauncherCenter();
        auto& particle = board.fieldLayer.addFirst<RMFParticle>(center.x, center.y, image, angle, spin);
        particle.setAdditive(true);
        particle.setSpeed(4);
        return particle;
    };
    ring(&IMAGE__GAME_YELLOW_BUMPER_OUT, 0, 0).setScale(0.25f, 5);
    for (const auto& [angle, spin] : {std::pair{180.0f, 1.0f}, std::pair{0.0f, -1.0f}}) {
        RMFParticle& swirl = ring(&IMAGE__GAME_EXPLO_IN, angle, spin);
        swirl.setScale(4, 0.25f);
        swirl.setFadeInAndOut(true);
        swirl.setColor(kWhite.WithAlpha(128));
    }
}

void StartBump(GameBoard& board) {
    board.AddGridEffect({.kind = GridEffect::Kind::BandPush,
                         .pos = {0, board.MaxGridY()},
                         .delay = kWindUpTicks,
                         .strength = 8,
                         .radius = 400});
    board.descent.bumpTimer = kWindUpTicks;
    ShowShockwave(board);
    Board::PlaySound(SOUND_BUMPER);
    board.ResetBigObstaclesHitTests();

    // Each burst takes its place from a living blob, so the list is cleared after this loop.
    for (const auto& blob : board.actors.lavaBlobs) board.AddLavaBurst(blob->ScreenCenter());
    board.actors.lavaBlobs.clear();
}

// Rows with a smaller index wait slightly longer. A bracketed sum of 400 adds 3 ticks and gives
// 53; a negative sum is cut to 0, so no crush falls due before the wind-up ends.
float WaveDelay(const GameBoard& board, int row) {
    return kWindUpTicks + std::max((board.descent.scroll - row + board.GameOverY()) * 0.0075f, 0.0f);
}

// An obstacle cell passes the hit on to its owner, or is left alone if it has none. Other cells
// get a pop timer, with no test here for an empty one.
void Crush(GameBoard& board, GridPos pos, float delay) {
    const GridPiece& piece = board.cells[pos];
    if (piece.type != CellType::Obstacle) return board.SetPopTimer(pos, delay);
    if (piece.owner) piece.owner->HitLater(HitType::Bump, delay, /*force=*/false);
}

// A time level gains ticks on top of what is left. A small-key level drops its pending loss and
// gives each key still on the grid its full delay and opacity again. Other modes stay as they are.
void RenewGoal(GameBoard& board) {
    if (board.setup.mode == LevelMode::Time) board.attempt.clock.left += LevelClock::kBonus;
    if (board.setup.mode != LevelMode::SmallKeys) return;
    board.attempt.keyLossCountdown = -1;
    for (GridPos pos : Grid::All()) {
        GridPiece& piece = board.cells[pos];
        if (piece.type != CellType::SmallKey) continue;
        piece.countdown = board.setup.smallKeyDelay;
        piece.alpha = 255;
    }
}

}  // namespace

void GameBoard::Bump() {
    StartBump(*this);
    const int lowestRow = MaxGridY();
    const float delay = WaveDelay(*this, lowestRow);
    for (GridPos pos : Grid::Row(lowestRow)) Crush(*this, pos, delay);
    for (GridPos pos : Grid::Row(lowestRow - 1)) Crush(*this, pos, delay + 5);
}

void GameBoard::ReviveBump(bool paid) {
    if (paid) {
        // Needing a continue eases the difficulty, as losing would have.
        const bool twice = gPlayerProfile.LevelReached(kMysticalJungle, 10);
        // The level test above is read before this call, so nothing the call changes can decide
        // whether the second one follows.
        gPlayerProfile.LevelFailed(tournament);
        if (twice) gPlayerProfile.LevelFailed(tournament);
    }
    // A lost power-up shot left the loaded ball on the launcher, so a new ball is fetched only for
    // a lost ordinary shot. If no shot was lost, the second flag is neither read nor cleared.
    if (std::exchange(attempt.shotLostAtLine, false) && !std::exchange(shot.fromPowerUp, false)) GetNextBall();
    RenewGoal(*this);
    ResetLevelSpeed();
    StartBump(*this);
    if (!paid) return;

    for (int col = 0; col < kGridColumns; ++col) {
        const int row = HighestGridYForColumn(col, 1);
        if (visibleY(row)) Crush(*this, {col, row}, WaveDelay(*this, row));
    }
}
