// What wins a level in each mode, and the clear-out that follows.

#include "framework/particles/fading_particles.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/changer.h"
#include "game/actors/particles/flights/hourglass_intro_particle.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/profile/progress_reports.h"

namespace {

// Ticks.
constexpr float kHurryTime = 1000;  // With less on the clock, the hourglass glows.
// In whole seconds, unlike the tick counts around it, because RunClock compares it with
// WholeSeconds.
constexpr int kTickingSeconds = 10;
constexpr float kPraiseDelayAfterChest = 25;
// Ticks for each row above the lowest, so a cell three rows up waits 30.
constexpr int kClearOutDelayPerRow = 10;
constexpr float kLooseObstacleDelay = 25;

// A second is 100 ticks and the fraction is cut off: 1099 ticks give 10, and 99 give 0.
int WholeSeconds(float ticks) { return static_cast<int>(ticks) / 100; }

void RunClock(LevelClock& clock, float ticks) {
    const int second = WholeSeconds(clock.left);
    RampDown(clock.left, ticks);
    // The second is taken before and after the step. Going from 1100 to 1099 ticks sets no mark,
    // as the old second is 11; the first comes on the way from 10 to 9. At 0 the second stops
    // changing, and so do the marks.
    if (second <= kTickingSeconds && second != WholeSeconds(clock.left)) clock.tickMark = 0;

    // Stays at 1 down to 1000 ticks and then sinks with the clock, to 0.5 at 500. It moves the
    // turning rate of the glow between 0.05 and 0.15 a tick.
    const float calm = std::min(clock.left / kHurryTime, 1.0f);
    TurnPhase(clock.glowPhase, Blend(0.15f, 0.05f, calm) * ticks);
    // Eased at 0.01 a tick, so the glow does not jump when extra time lifts the clock back over
    // the hurry limit.
    clock.glow = MoveTowards(clock.glow, calm < 1 ? 1 : 0, 0.01f * ticks);
}

bool ChestIsOpen(const GameBoard& board) { return board.cells.TypeAt(board.setup.chestCell) == CellType::Empty; }

// While an intro tutorial is pending the clock stands still and the level cannot end here, but the
// shown time goes on easing.
void CheckClock(GameBoard& board, float ticks) {
    LevelClock& clock = board.attempt.clock;
    if (board.tutorials.pendingIntro == TUT_NONE) {
        RunClock(clock, ticks);
        // A last shot or an hourglass on its way may still buy more time.
        const bool timeIsUp = clock.left <= 0 && TokenParticle::LiveHourGlasses() == 0 && !board.shot.IsFlying();
        // An open chest ends the level at once, whatever the clock says or is still in flight. A
        // repeated call does no harm, because DeclareWin refuses it.
        if (timeIsUp || ChestIsOpen(board)) board.TimeModeTimeUp();
    }
    // The display closes a twentieth of the gap each tick: 100 ticks behind becomes 95. Time won
    // or lost therefore slides into view.
    clock.shown = Blend(clock.shown, clock.left, 0.05f * ticks);
}

// A running loss countdown comes first, so the level cannot be won by small keys while it lasts.
void CheckSmallKeys(GameBoard& board, float ticks) {
    Attempt& attempt = board.attempt;
    if (attempt.keyLossCountdown > 0) {
        // RunsOut answers true once and leaves the countdown idle, so GameOver is not called again
        // on the next frame.
        if (!RunsOut(attempt.keyLossCountdown, ticks)) return;
        attempt.endReason = LevelEndReason::SmallKeyLost;
        board.GameOver(board.MaxGridY(), /*continueOffer=*/false, /*keepMotion=*/false);
    } else if (board.census.Count(CellType::SmallKey) == 0 && board.SmallKeysLeft() <= 0) {
        // Both conditions are needed: no small key left in the census, and as many collected as
        // the setup asks for.
        board.SmallKeysModeLevelComplete();
    }
}

void CheckKey(GameBoard& board) {
    const GridPos key = board.setup.keyCell;
    if (board.cells.TypeAt(key) != CellType::Key) board.KeyModeLevelComplete(board.CellCenter(key));
}

// False when the attempt is decided already. A boss that falls just after the line was crossed still counts.
bool DeclareWin(Attempt& attempt) {
    // Makes a win a one-time event: the goal checks may ask again on later frames, and the state
    // set below turns them away before the achievement is counted twice.
    if (IsOneOf(attempt.state, GameState::Won, GameState::Finished, GameState::Failing)) return false;
    attempt.state = GameState::Won;
    // Stops a continue countdown that was already running when the win came.
    attempt.continueCountdown = kIdle;
    if (attempt.closeCall) CountAchievement(AchievementId::CloseCaller);
    return true;
}

// Shared by the key, small-key and boss modes. The win is declared first, so that a refused call
// neither pops the field nor restarts the praise.
bool WinAndClearOut(GameBoard& board) {
    if (!DeclareWin(board.attempt)) return false;
    board.PopWhatIsLeft();
    // Zero starts the animation; a negative time means idle.
    board.effects.praise.time = 0;
    return true;
}

RMFParticle& AddBigKey(GameBoard& board, Point center, PCImage** image) {
    auto& key = board.hudLayer.add<RMFParticle>(center.x, center.y, image, 0.1f, 8);
    key.setScale(0.32f, 2.75f);
    key.setSpeed(4);
    return key;
}

// Goes by the order of the CellType enumerators, so a type added inside one of the two ranges
// stops scoring too.
bool ScoresWhenLeftOver(CellType type) {
    const auto within = [type](CellType first, CellType last) { return type >= first && type <= last; };
    return !IsOneOf(type, CellType::MarbleMine, CellType::Wood) &&
           !within(CellType::GrenadeOrb, CellType::LightningOrb) &&
           !within(CellType::DoubleLightningOrb, CellType::Unmatchable);
}

// The special leaves the grid at once, and a particle with its picture plays out the exit. The
// picture is looked up by the special, so it has to be fetched before the cell is cleared.
void FadeOutSpecial(GameBoard& board, GridPos pos) {
    const CellImage& look = board.cellImages[board.cells[pos].special];
    Changer::AddHop(board.fieldLayer, board.GetDrawPos(pos), look.handle).cel = look.cel;
    board.cells[pos].special = CellType::Empty;
}

}  // namespace

// Waits for the intro hourglasses to be gone, then counts the display up by 25 a tick. From 0, a
// clock of 6000 ticks is full after 240.
void FillClock(GameBoard& board, float ticks) {
    if (board.attempt.state != GameState::Intro || board.setup.mode != LevelMode::Time) return;
    LevelClock& clock = board.attempt.clock;
    if (HourglassIntroParticle::RefCount() == 0) RampUp(clock.shown, 25 * ticks, clock.left);
}

void CheckLevelGoal(GameBoard& board, float ticks) {
    switch (board.setup.mode) {
        case LevelMode::Key: CheckKey(board); break;
        case LevelMode::SmallKeys: CheckSmallKeys(board, ticks); break;
        case LevelMode::Time: CheckClock(board, ticks); break;
        case LevelMode::Boss:  // Won as the boss leaves the field.
            break;
    }
}

void BurstShot(GameBoard& board, bool sound) {
    if (!board.shot.IsFlying()) return;
    // The effect needs the kind, so it comes before the kind is reset.
    board.AddPopEffect(board.shot.position, board.shot.kind, sound);
    board.shot.kind = ShotKind::None;
}

void GameBoard::KeyModeLevelComplete(Point key) {
    if (!WinAndClearOut(*this)) return;
    AddBigKey(*this, key, &IMAGE__GAME_INTERFACE_BIG_KEY);
    AddBigKey(*this, key, &IMAGE__GAME_INTERFACE_BIG_KEY_GLOW).setAdditive(true);
}

void GameBoard::SmallKeysModeLevelComplete() { WinAndClearOut(*this); }

void GameBoard::BossLevelComplete() { WinAndClearOut(*this); }

// Unlike the other modes, this one leaves the marbles on the field. An open chest earns the praise
// after a short delay, and otherwise the time's-up banner starts.
void GameBoard::TimeModeTimeUp() {
    if (!DeclareWin(attempt)) return;
    RemoveTeleporters();
    if (ChestIsOpen(*this)) {
        effects.praise.time = 0;
        effects.praise.delay = kPraiseDelayAfterChest;
    } else {
        effects.banners.timesUp = 0;
        // The eased display lags behind the real clock and could still show a remainder.
        attempt.clock.shown = 0;
    }
    BurstShot(*this, /*sound=*/true);
}

// The lowest row pops first, and the wave climbs from there.
void GameBoard::PopWhatIsLeft() {
    // Read once, before any timer is set, so that all delays are measured from the same row.
    const int lowestRow = MaxGridY();
    scoring.NextChain();
    // All scoring leftovers share this one new chain, which carries the multiplier of the last
    // shot.
    scoring.OpenChain(0, shot.multiplier);

    std::vector<const BigObstacle*> inWave;
    for (GridPos pos : Grid::All()) {
        GridPiece& piece = cells[pos];
        // Cells that already pop keep their own timer and chain.
        if (piece.IsPopping()) continue;
        // With the lowest row at 12, a cell in row 9 waits 30 ticks. Rows below the lowest are
        // held at 0, as a negative delay would make no sense.
        const auto delay = static_cast<float>(std::max(lowestRow - pos.row, 0) * kClearOutDelayPerRow);
        if (!piece.IsOccupied()) {
            if (piece.HasSpecial()) FadeOutSpecial(*this, pos);
        } else if (BigObstacle* owner = piece.owner) {
            UnreferenceBigObstacle(owner, /*popCells=*/true);
            owner->PopLater(delay, scoring.chainIndex, /*melt=*/false);
            // Noted so that the loop below does not give the obstacle a second PopLater with
            // another delay.
            inWave.push_back(owner);
        } else {
            piece.popTimer = delay;
            // The other types still pop, but outside any chain.
            piece.chain = ScoresWhenLeftOver(piece.type) ? scoring.chainIndex : kNoChain;
        }
    }
    for (const auto& obstacle : actors.obstacles) {
        // Obstacles that no cell led to have no place in the wave, so they go together after a
        // fixed delay and without a chain.
        if (std::ranges::count(inWave, obstacle.get()) == 0) obstacle->PopLater(kLooseObstacleDelay, kNoChain, false);
    }
    BurstShot(*this, /*sound=*/true);
    RemoveTeleporters();
}
