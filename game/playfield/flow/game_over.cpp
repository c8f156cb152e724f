// A lost field bursts apart: first in slow motion while the player may still continue, then for good.

#include <utility>

#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/changer.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/actors/particles/particle_math.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/marble_laser.h"
#include "game/profile/player_profile.h"

namespace {

// Turns a lost field either into an offer to continue or into flying debris. GameOver picks the
// path. The offer leaves the marbles in their cells and gives them wobble targets that point away
// from the burst row; the final loss empties the cells into particles on the field layer. The two
// share the wobble targets: with keepMotion, the final throw takes as its velocities the targets
// that the offer has set, so the drift passes into flight. Both paths stop the scrolling and burst
// the shot before they touch the marbles.
constexpr float kGravity = 0.06f;
constexpr int kThrowDelayPerRow = 4;

// Starts at the first live row, so rows above it neither drift nor get thrown.
std::span<const GridPos> LiveCells(const GameBoard& board) {
    return Grid::Rows(board.descent.FirstLiveRow(), kGridRows - 1);
}

Point WobbledTopLeft(const GameBoard& board, GridPos pos) {
    return board.toScreenF(pos) + board.cells[pos].wobble.offset;
}

// The unit vector away from the middle of the row under `burstRow`, a little flattened.
Point BurstDirection(const GameBoard& board, GridPos pos, int burstRow) {
    // The direction is measured from the top middle of the cell as it is drawn now, wobble
    // included. Flattening comes before normalizing, so the length stays 1 and only the angle
    // changes: (40, -40) becomes (40, -30) and then (0.8, -0.6).
    const Point origin{Board::GetWidth() / 2.0f, board.toScreenY(burstRow + 1)};
    const Point away = WobbledTopLeft(board, pos) + Point{kCellCenterX, 0} - origin;
    return Point{away.x, 0.75f * away.y}.Normalized();
}

void StopField(GameBoard& board) {
    board.SetScrollSpeed(0);
    // With the wanted scroll equal to the present one, no distance is left for the field to catch
    // up.
    board.descent.wantedScroll = board.descent.scroll;
    board.descent.fastForwarding = false;
    BurstShot(board, /*sound=*/false);
}

void BeginContinueOffer(GameBoard& board, int row) {
    board.launcher.aim.Cancel();
    board.shot.firePath = {};
    // Must be read before StopField, which bursts the very shot that is asked about here.
    board.attempt.shotLostAtLine = board.shot.IsFlying();
    StopField(board);
    board.attempt.state = GameState::ContinueOffer;

    for (GridPos pos : LiveCells(board)) {
        GridPiece& piece = board.cells[pos];
        if (!piece.IsOccupied() && !piece.HasSpecial()) continue;
        // A boss keeps its wobble target as it is, so the burst does not move it during the offer.
        if (piece.owner && IsBoss(piece.owner->Kind())) continue;
        const Point way = BurstDirection(board, pos, row);
        // The spread is wider than it is high. For a direction of (0.8, -0.6) the target lies
        // between 5.2 and 6 sideways, and between 2.4 and 3.6 upwards.
        piece.wobble.target.x = way.x * (6.5f + Rand(1.0f));
        piece.wobble.target.y = way.y * (4 + Rand(2.0f));
    }
}

void StartDrain(GameBoard& board) {
    // The drain starts from the score on display, which may still lag behind the real one, so the
    // counter does not jump as it turns round.
    const int score = board.hud.shownScore;
    const float fill = std::min(board.setup.StarBarShare(score), 1.0f);
    // Ties the score to the star bar so that both can sink together: 3000 points at a fill of 0.6
    // give 5000 points per full bar. An empty bar gets -1 in place of a division by zero.
    board.attempt.drain = {.fill = fill, .scorePerFill = fill > 0 ? score / fill : -1, .score = score};
}

void DismissSpecial(GameBoard& board, GridPos pos) {
    for (const auto& changer : board.actors.changers) {
        if (changer->Position() == pos) changer->AddDeathEffect();
    }
    // Removal waits until the loop over the changers has ended, since the loop must not have its
    // container changed under it.
    board.RemoveChanger(pos);
}

// A boss that cannot be thrown stays where it is.
std::unique_ptr<LevelFailedBallParticle> ThrowObstacle(GameBoard& board, BigObstacle& obstacle, Point velocity) {
    // An obstacle can own several cells, and the throw comes by once for each of them. The first
    // visit sets the flag and does the work; later visits get no particle.
    if (std::exchange(obstacle.thrown, true)) return nullptr;
    std::unique_ptr<LevelFailedBallParticle> particle = obstacle.GetLevelFailedBallParticle(velocity);
    // An obstacle that is no boss leaves the board even when it has no particle to show for it.
    // The particle is requested first, while the obstacle is still in place.
    if (particle || !IsBoss(obstacle.Kind())) {
        board.UnreferenceBigObstacle(&obstacle, /*popCells=*/false);
        board.RetireBigObstacle(&obstacle);
    }
    return particle;
}

// Reads the type, the wobble and the alpha from the cell, so it has to run before the cell is
// emptied. A type without an image yields no particle.
std::unique_ptr<LevelFailedBallParticle> ThrowMarble(GameBoard& board, GridPos pos, Point velocity) {
    const GridPiece& piece = board.cells[pos];
    const CellImage& look = board.cellImages[piece.type];
    if (!look.Image()) return nullptr;
    const ShotKind kind = ShotOf(piece.type);
    const Point place = WobbledTopLeft(board, pos) + look.offset;

    // The offsets of these two lead to their centres.
    if (piece.type == CellType::Spinner) {
        const Point topLeft = place - HalfCel(look.Image()) - Point{0, kCellCenterY};
        return std::make_unique<LevelFailedSpinnerParticle>(kind, board, topLeft, piece.pulseAngle,
                                                            -board.effects.spiralAngle, velocity);
    }
    if (piece.type == CellType::FireBubble) {
        const int cel = Rand(look.Image()->GetCelCount());
        return std::make_unique<LevelFailedBallParticle>(kind, board, place - HalfCel(look.Image()), look.handle, cel,
                                                         velocity);
    }

    auto marble = std::make_unique<LevelFailedBallParticle>(kind, board, place, look.handle, look.cel, velocity);
    // Carries over the alpha of a half-faded coin or orb, which would otherwise turn opaque at the
    // moment of the throw.
    if (piece.type == CellType::Coin || IsPowerUpOrb(piece.type)) marble->setAlpha(piece.alpha);
    return marble;
}

// Takes what the cell holds off the field, and answers the particle that it turns into, if any.
std::unique_ptr<LevelFailedBallParticle> ThrowCell(GameBoard& board, GridPos pos, Point velocity) {
    GridPiece& piece = board.cells[pos];
    // Returns before the cell is set to empty below, because a boss that stays must keep its
    // cells.
    if (piece.owner && piece.type == CellType::Obstacle) return ThrowObstacle(board, *piece.owner, velocity);

    std::unique_ptr<LevelFailedBallParticle> particle;
    if (piece.HasSpecial()) {
        DismissSpecial(board, pos);
    } else if (!IsLightningOrb(piece.type)) {
        particle = ThrowMarble(board, pos, velocity);
    } else if (MarbleLaser* laser = board.MarbleLaserAt(pos)) {
        laser->Kill();
    }
    // Comes last, since the branches above still need the type to choose an image.
    piece.type = CellType::Empty;
    return particle;
}

void ThrowField(GameBoard& board, int row, bool keepMotion) {
    // Taken before the loop, which empties cells as it goes, so that the delays share one fixed
    // reference row.
    const int lowestRow = board.MaxGridY();
    for (GridPos pos : LiveCells(board)) {
        const GridPiece& piece = board.cells[pos];
        if (!piece.IsOccupied() && !piece.HasSpecial()) continue;
        const Point way = BurstDirection(board, pos, row);
        // A kept motion uses the stored target unchanged; a fresh throw is twice as strong
        // sideways as in height.
        auto particle = ThrowCell(board, pos, keepMotion ? piece.wobble.target : Point{10 * way.x, 5 * way.y});
        if (!particle) continue;

        // The lowest marbles go first and the wave climbs. Five rows up the base delay is 20
        // ticks, and the random part cuts it to between 4 and 20, so neighbouring rows mix. Near
        // the bottom the result can fall below 0.
        if (!keepMotion) particle->setPause((lowestRow - pos.row) * kThrowDelayPerRow - Rand(16.0f));
        particle->setSpeed(16 + Rand(5.0f), kGravity);
        board.fieldLayer.addParticle(std::move(particle));
    }
}

// The result percentage is stored before the cells are emptied, and the failed screen later shows
// this stored value. The Failing state makes the score counter run down to 0 and freezes the
// measured progress.
void LoseAttempt(GameBoard& board, int row, bool keepMotion) {
    EaseDifficultyAfterLoss(board);
    StartDrain(board);
    board.attempt.resultPercent = board.attempt.ProgressPercent();
    board.attempt.continueCountdown = -1;
    board.attempt.state = GameState::Failing;
    StopField(board);
    ThrowField(board, row, keepMotion);
}

}  // namespace

// A boss of the campaign is meant to take a few tries.
void EaseDifficultyAfterLoss(const GameBoard& board) {
    if (board.setup.mode == LevelMode::Boss && !board.tournament && gPlayerProfile.LevelFails() <= 1) return;
    gPlayerProfile.LevelFailed(board.tournament);
}

// While a continue is offered, keepMotion has no effect. Tournament statistics are saved on both
// paths, so the offer alone already writes them.
void GameBoard::GameOver(int row, bool continueOffer, bool keepMotion) {
    DisposeGridEffects();
    if (continueOffer) {
        BeginContinueOffer(*this, row);
    } else {
        LoseAttempt(*this, row, keepMotion);
    }
    if (tournament) TournamentManager::SavePlayerStats();
}
