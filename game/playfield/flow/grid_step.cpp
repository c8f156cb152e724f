// The grid's step: what goes on around the pass over its cells.

#include "framework/util/random.h"
#include "game/assets/sounds.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

// Advances the effects around the field by one step and takes stock of its cells. Update first
// moves the glows, timers and teleporters, then recounts the cells, runs the pass over them, and
// last derives the danger warning and the progress. The recount stands before the cell pass, so
// the progress rests on the field as it was when that pass began. The helpers share their state
// through the board, mainly its effects, census and attempt.
constexpr float kIdleWobblePeriod = 500;
constexpr int kIdleWobbleTries = 16;
constexpr float kJigglePeriod = 5;

// The line glows fully with the marbles this near, and not at all from kAlarmRange farther up.
constexpr float kFullAlarmDistance = 50;
constexpr float kAlarmRange = 160;

// The frame lights up in about 40 ticks at full combo and takes about 100 to go out.
void UpdateFireFrame(GameBoard& board, float ticks) {
    FireFrame& frame = board.effects.fireFrame;
    if (board.scoring.combo.level >= Combo::kMax && board.attempt.IsPlaying()) {
        RampUp(frame.alpha, 0.025f * ticks);
    } else {
        RampDown(frame.alpha, 0.01f * ticks);
    }
    TurnPhase(frame.phase, 0.1f * ticks);
}

void UpdateAimArrow(GameBoard& board, float ticks) {
    Launcher& launcher = board.launcher;
    AimArrow& arrow = board.hud.arrow;
    const bool steel = launcher.loaded.kind == ShotKind::SteelBall || launcher.steelBall.IsArmed();
    arrow.narrowGlow = MoveTowards(arrow.narrowGlow, steel ? 1 : 0, 0.025f * ticks);
    TurnPhase(arrow.narrowPhase, 0.05f * ticks);

    const Point way = (launcher.aim.Target() - Point{board.layout.LauncherCenter().x, launcher.ballY}).Normalized();
    // The x part of a unit vector is the cosine of its angle. The clamp catches rounding just
    // beyond 1, for which acos would give NaN. The result runs from 0 for a target to the right to
    // pi for one to the left, and does not tell up from down.
    launcher.aim.angle = std::acos(std::clamp(way.x, -1.0f, 1.0f));
}

// In states other than these two the line keeps its present alpha, for instance while a continue
// is offered.
void FadeDangerLine(GameBoard& board, float ticks) {
    float& alpha = board.effects.dangerLine.alpha;
    if (board.attempt.state == GameState::Failing) RampDown(alpha, 0.05f * ticks);
    if (board.attempt.IsPlaying()) RampUp(alpha, 0.01f * ticks);
}

void OpenTeleportersWhenDue(GameBoard& board, float ticks) {
    if (!board.attempt.IsPlaying() || board.setup.teleporterInterval <= 0) return;
    float& countdown = board.attempt.teleporterCountdown;
    countdown -= ticks;
    if (countdown > 0) return;
    // Added to the countdown rather than assigned, so the overshoot counts towards the next wait.
    // An interval of 1000 gives waits of 1000 to 1500 ticks.
    countdown += board.setup.teleporterInterval + Rand(500.0f);
    // The countdown has already restarted here, so a field whose top is in view misses this turn
    // and waits a whole interval for the next.
    if (board.descent.firstVisibleRow > 1) board.AddTeleporters();
}

void UpdateShake(Effects& effects, float ticks) {
    // A negative time means that no shake is running.
    if (effects.shakeTime < 0) return;
    effects.shakePhase += 0.2f * ticks;
    PlayOnce(effects.shakeTime, 0.01f * ticks);
}

// With neither a power-up nor a loaded ball, the alpha stays where it is.
void FadeWaitingBalls(Launcher& launcher, float ticks) {
    if (launcher.HasPowerUp()) {
        RampDown(launcher.ballAlpha, 0.075f * ticks);
    } else if (launcher.IsLoaded()) {
        RampUp(launcher.ballAlpha, 0.075f * ticks);
    }
    RampUp(launcher.nextAppear, 0.025f * ticks);
}

// Now and then a marble in view stirs its neighbours, so that the field never looks frozen.
void WobbleWhenIdle(GameBoard& board, float ticks) {
    if (!board.attempt.IsPlaying()) return;
    board.effects.idleWobbleClock += ticks;
    if (!TakePeriod(board.effects.idleWobbleClock, kIdleWobblePeriod)) return;

    const int topRow = board.descent.firstVisibleRow;
    const int rows = board.MaxGridY() - topRow;
    // The check on rows keeps Rand from being called with an empty range. With the top visible row
    // 10 and the lowest row 18, the draw covers rows 10 to 17. If no try hits a coloured marble,
    // nothing stirs until the next period.
    for (int i = 0; rows > 0 && i < kIdleWobbleTries; ++i) {
        const int row = topRow + Rand(rows);
        const GridPos pos{Rand(RowWidth(row)), row};
        const CellType type = board.cells.SettledTypeAt(pos);
        // Relies on the marble colours standing side by side in the enum, from Red to Magenta.
        if (type < CellType::Red || type > CellType::Magenta) continue;
        board.RecursiveUndirectionalBounce(pos, /*radius=*/256, /*strength=*/16);
        return;
    }
}

// Counts over the whole grid, including the rows that have not come into view yet.
void TakeCensus(GameBoard& board) {
    board.census = {};
    for (GridPos pos : Grid::All()) {
        if (const GridPiece& piece = board.cells[pos]; piece.IsOccupied()) board.census.Add(piece.type);
    }
}

void WarnOfDanger(GameBoard& board, float ticks) {
    DangerLine& line = board.effects.dangerLine;
    // Measured from a point 50 above the danger line. A gap of 80 gives a proximity of 0.5, a gap
    // of 160 or more gives 0, and marbles at or beyond that point give 1.
    const float gap = board.layout.dangerLineY - kFullAlarmDistance - board.descent.lowestBottom;
    line.proximity = Blend(line.proximity, ClampToUnit(1 - gap / kAlarmRange), 0.05f);
    // The phase turns faster the nearer the marbles are, so the alarm sounds more often; at a
    // proximity of 0 it stands still.
    if (TurnPhase(line.alarmPhase, line.proximity * 0.1f * ticks) && gPlayerProfile.Alarm()) {
        Board::PlaySound(SOUND_CROSS_LINE_ALARM, 0.5f);
    }
}

void MeasureProgress(GameBoard& board, float ticks) {
    Attempt& attempt = board.attempt;
    // Marbles thrown off a lost field are no progress.
    if (attempt.state != GameState::Failing && board.setup.cellsAtStart > 0) {
        // With 120 cells at the start and 30 left this gives 0.75. A field that has grown beyond
        // its first size is held at 0.
        attempt.rawProgress = ClampToUnit(1 - static_cast<float>(board.census.total) / board.setup.cellsAtStart);
    }
    attempt.progress = Blend(attempt.progress, attempt.rawProgress, 0.05f * ticks);
}

}  // namespace

void GameBoard::Update(float ticks) {
    UpdateFireFrame(*this, ticks);
    buttons.UpdateF(ticks);
    UpdateAimArrow(*this, ticks);
    FadeDangerLine(*this, ticks);
    OpenTeleportersWhenDue(*this, ticks);
    UpdateShake(effects, ticks);
    FadeWaitingBalls(launcher, ticks);
    WobbleWhenIdle(*this, ticks);
    TakeCensus(*this);

    effects.jiggleTimer -= ticks;
    UpdateCells(*this, ticks);
    // Reset after the cell pass, so the timer is below 0 during that pass for just one step. In
    // steps of one tick it runs 4, 3, 2, 1, 0, -1 and then starts again from 5.
    if (effects.jiggleTimer < 0) effects.jiggleTimer = kJigglePeriod;

    WarnOfDanger(*this, ticks);
    MeasureProgress(*this, ticks);
    updateFlyingTexts(ticks);
}
