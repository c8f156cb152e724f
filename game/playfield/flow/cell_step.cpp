// The pass over the cells in and just above the view: their animations, their timers and the danger line.

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/particles/flights/small_key_pop_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"

namespace {

// Steps the cells from the first live row to the last one on screen that are occupied or carry a
// special. UpdateCells first resets descent.slowed and descent.lowestBottom, which the pass fills
// again and the field movement reads. During the continue offer Drift alone handles a cell.
// Otherwise UpdateCell advances recolouring, wobble, type-specific timers and spinner turns, and
// then either the pop timer or the danger line check.
constexpr int kGraceRows = 3;  // Nothing fades or fires this close to the top of the screen.

// Ticks.
constexpr float kContinueOfferDelay = 75;
constexpr float kKeyLossDelay = 50;
constexpr float kSpinnerPeriod = 100;
constexpr float kSpinnerFallCheck = 80;  // On its timer: by then the last turn has come to rest.

// A neglected bubble loses alpha in steps. It trembles after the third and is gone with the fourth.
constexpr int kFadeStep = 48;
// From an alpha of 255 the steps give 207, 159, 111 and 63: the third falls below this limit and
// the fourth below kGoneAlpha. Changing kFadeStep shifts both moments.
constexpr int kTrembleAlpha = 128;
constexpr int kGoneAlpha = 72;

// The comparison is strict: with topRow at 10, row 14 is the first to pass.
bool IsWellInView(GridPos pos, int topRow) { return pos.row > topRow + kGraceRows; }

void FadeRecoloring(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    if (piece.savedType <= CellType::Empty) return;
    // A negative recolor is a waiting time: from -0.4 it takes 10 ticks to reach 0, where the
    // splat appears once. Another 25 ticks bring it to 1, and clearing savedType ends the change.
    const bool waiting = piece.recolor < 0;
    piece.recolor += 0.04f * ticks;
    if (waiting && piece.recolor >= 0) board.AddColorSplat(pos, piece.type);
    if (piece.recolor < 1) return;
    piece.savedType = CellType::Empty;
    piece.recolor = 0;
}

void Jiggle(GridPiece& piece, float ticks) {
    piece.wobble.Step(ticks);
    const float pulse = Wobble::Decay(piece.pulseProgress, 0.02f * ticks);
    // The target scale lies between 1 and pulseScale, depending on the pulse. The piece covers
    // only the share kEasing of the gap per call, so it follows smoothly.
    piece.scale = Blend(piece.scale, Blend(1.0f, piece.pulseScale, pulse), Wobble::kEasing);
}

// True when the bubble has just faded by one step.
bool FadeWhenNeglected(GameBoard& board, GridPos pos, float period, float ticks) {
    if (!board.attempt.IsPlaying() || !IsWellInView(pos, board.descent.passThroughRow)) return false;
    GridPiece& piece = board.cells[pos];
    // The countdown stands still outside play and near the top. It restarts at the full period, so
    // a long frame still takes only one step.
    piece.countdown -= ticks;
    if (piece.countdown >= 0) return false;
    piece.countdown = period;
    piece.glint = 0;
    piece.alpha -= kFadeStep;
    return true;
}

void PopEmpty(GridPiece& piece) {
    piece.type = CellType::EmptyBubble;
    piece.popTimer = 0;
}

void UpdateOrb(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    TurnPhase(piece.turnAngle, 0.025f * ticks);
    // The fade call must come first, as it advances the countdown. Alpha is looked at only on a
    // frame that took a step.
    if (!FadeWhenNeglected(board, pos, board.setup.orbDelay, ticks) || piece.alpha > kGoneAlpha) return;
    // The sound is chosen before PopEmpty, which overwrites the type.
    Board::PlaySound(piece.type == CellType::Coin ? SOUND_TOKEN_BUBBLE_DISAPPEAR : SOUND_BOOST_SELF_POP);
    PopEmpty(piece);
}

void LoseSmallKey(GameBoard& board, GridPos pos) {
    PopEmpty(board.cells[pos]);
    // While this countdown is 0 or more, WatchDangerLine does not end the level for a crossed
    // line.
    board.attempt.keyLossCountdown = kKeyLossDelay;
    if (SmallKeyPopParticle::RefCount() > 0) return;
    board.hudLayer.add<SmallKeyPopParticle>(board, board.GetDrawCenter(pos) + Point{4, 8});
}

void AddWarningRing(GameBoard& board, Point center) {
    const float angle = Rand(360.0f);
    const float spin = OneIn(2) ? -4 : 4;
    auto& ring = board.fieldLayer.add<RMFParticle>(center.x, center.y, &IMAGE__GAME_EXPLO_OUT, angle, spin);
    ring.setAdditive(true);
    ring.setSrcVector(0, board.descent.speed);
    ring.setScale(0.25f, 1);
    ring.setCombinedSpeed(0.015f);
}

void UpdateSmallKey(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    if (FadeWhenNeglected(board, pos, board.setup.smallKeyDelay, ticks)) {
        board.RecursiveUndirectionalBounce(pos, /*radius=*/256, /*strength=*/32);
        if (piece.alpha <= kGoneAlpha) LoseSmallKey(board, pos);
        AddWarningRing(board, board.GetDrawCenter(pos) + Point{2, 6});
    }
    if (piece.alpha >= kTrembleAlpha) return;
    RampUp(piece.shake, 0.01f * ticks);
    // The jitter covers a quarter of the way to its target per call. New targets are drawn only
    // when the shared jiggleTimer has run out, so trembling keys change direction on the same
    // frames.
    piece.jitter = Blend(piece.jitter, piece.jitterTarget, 0.25f);
    if (board.effects.jiggleTimer <= 0) piece.jitterTarget = Heading(Rand(kFullTurn)) * 4;
}

void GlintNowAndThen(GridPiece& piece, float ticks) {
    piece.countdown -= ticks;
    if (piece.countdown >= 0) return;
    // The next glint comes 400 to 700 ticks later, drawn anew each time so that bubbles do not
    // glint in step.
    piece.countdown = 400 + Rand(300.0f);
    piece.glint = 0;
}

void ThrowLava(GameBoard& board, GridPos pos) {
    GridPiece& piece = board.cells[pos];
    piece.countdown = GridPiece::kFireBubblePeriod;
    piece.glint = 0;
    piece.meteorLaunched = true;
    board.RecursiveUndirectionalBounce(pos, /*radius=*/320, /*strength=*/64, /*delay=*/1);
    const Point center = board.GetDrawCenter(pos);
    board.AddLavaBurst(center);
    board.AddBadFaller(center + Point{2, 12}, ToRadians(45 + Rand(90.0f)));
}

void UpdateFireBubble(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    if (piece.IsPopping()) return;
    TurnPhase(piece.turnAngle, 0.025f * ticks);
    if (!board.attempt.IsPlaying()) return;
    // The countdown stops at -10 instead of sinking further, so a bubble held back by its row or
    // by fired stays ready and throws as soon as both allow it. ThrowLava then restarts the
    // period.
    RampDown(piece.countdown, ticks, -10);
    if (piece.countdown < 0 && piece.fired && IsWellInView(pos, board.descent.firstVisibleRow)) ThrowLava(board, pos);
}

void UpdateBubble(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    if (piece.type == CellType::Coin || IsPowerUpOrb(piece.type)) {
        UpdateOrb(board, pos, ticks);
    } else if (piece.type == CellType::SmallKey) {
        UpdateSmallKey(board, pos, ticks);
    } else if (piece.type == CellType::FireBubble) {
        UpdateFireBubble(board, pos, ticks);
    } else {
        GlintNowAndThen(piece, ticks);
    }
    // The branches above start a glint by setting it to 0; this one call advances it for all of
    // them.
    PlayOnce(piece.glint, 0.01f * ticks);
    TurnPhase(piece.pulseAngle, 0.1f * ticks);
}

void UpdateSpecialCell(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    if (IsCollectible(piece.type)) {
        UpdateBubble(board, pos, ticks);
    } else if (IsColorMine(piece.type) || IsOneOf(piece.type, CellType::MarbleMine, CellType::Skull)) {
        TurnPhase(piece.pulseAngle, 0.05f * ticks);
    } else if (piece.type == CellType::Unbreakable) {
        // For this type pulseAngle is a value that runs down, not a phase that wraps.
        RampDown(piece.pulseAngle, 0.05f * ticks);
    } else if (piece.type == CellType::HiddenUnbreakable && IsWellInView(pos, board.descent.firstVisibleRow)) {
        // One such cell is enough: ChooseTargetSpeed then takes three quarters of the speed.
        board.descent.slowed = true;
    }
}

// It waits for a shot to land, so that the aim holds.
void UpdateSpinner(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    // For a spinner pulseAngle is the angle to reach. This runs even while a shot flies, so a turn
    // already begun is completed.
    piece.turnAngle = MoveTowards(piece.turnAngle, piece.pulseAngle, 1.5f * ticks);
    if (board.shot.IsFlying()) return;
    const float before = piece.turnTimer;
    piece.turnTimer -= 0.5f * ticks;
    if (piece.type != CellType::Spinner) return;

    // The timer loses 0.5 per tick, so from 100 it crosses 80 after 40 ticks. Testing the crossing
    // makes the fall check run once per turn.
    if (before >= kSpinnerFallCheck && piece.turnTimer < kSpinnerFallCheck) board.makeFall(/*ballInfoId=*/0);
    if (piece.turnTimer > 0) return;
    board.SpinAround(pos);
    if (board.visibleY(pos.row)) Board::PlaySound(SOUND_SPINNER_ROTATE, 0.25f);
    // Adding the period keeps the overshoot: -0.25 becomes 99.75, so uneven frames do not stretch
    // the rhythm.
    piece.turnTimer += kSpinnerPeriod;
}

void WatchDangerLine(GameBoard& board, GridPos pos) {
    Descent& descent = board.descent;
    Attempt& attempt = board.attempt;
    const int bottom = pos.Top() + kRowPitch - descent.WholeScroll();
    // This is recorded before the returns below, since FastForward needs the lowest edge whether
    // or not the line is crossed.
    descent.lowestBottom = std::max(descent.lowestBottom, static_cast<float>(bottom));
    if (bottom <= board.layout.dangerLineY) return;
    // A crossing does not count while the field bumps or is not coming down, or while a lost key
    // is pending.
    if (descent.IsBumping() || descent.speed <= 0 || attempt.keyLossCountdown >= 0) return;
    attempt.endReason = LevelEndReason::CrossedLine;
    attempt.continueCountdown = kContinueOfferDelay;
    board.GameOver(pos.row, /*continueOffer=*/true, /*keepMotion=*/false);
}

void PopWhenDue(GameBoard& board, GridPos pos, float ticks) {
    float& timer = board.cells[pos].popTimer;
    // This is read before the subtraction: a timer set straight to 0, as in PopEmpty, pops with
    // false, and one that counted down from above 0 with true.
    const bool timerRan = timer > 0;
    timer -= ticks;
    if (timer <= 0) board.PopAt(pos, timerRan);
}

void UpdateCell(GameBoard& board, GridPos pos, float ticks) {
    GridPiece& piece = board.cells[pos];
    // As a failed field sinks, cells within one row of the launcher or below it are made due at
    // once and lose their chain.
    if (board.attempt.state == GameState::Failing && board.toScreenF(pos).y >= board.layout.launcherY - kRowPitch) {
        piece.popTimer = 0;
        piece.chain = kNoChain;
    }
    FadeRecoloring(board, pos, ticks);
    Jiggle(piece, ticks);
    if (!IsMarble(piece.type)) UpdateSpecialCell(board, pos, ticks);
    if (piece.turnTimer > 0) UpdateSpinner(board, pos, ticks);
    RampDown(piece.moveProgress, 0.025f * ticks);

    // Cells that hold only a special pass the filter in UpdateCells, but have nothing to pop or to
    // cross the line.
    if (!piece.IsOccupied()) return;
    if (piece.IsPopping()) {
        PopWhenDue(board, pos, ticks);
    } else if (board.attempt.IsPlaying()) {
        WatchDangerLine(board, pos);
    }
}

// The marbles of a lost field fly apart, and slow to a stop as the continue offer nears.
void Drift(GameBoard& board, GridPos pos, float ticks) {
    constexpr float kGravity = 0.06f;
    constexpr float kTopSpeed = 18.5f;
    constexpr float kWallBounce = -0.9f;

    GridPiece& piece = board.cells[pos];
    if (piece.owner && IsBoss(piece.owner->Kind())) return;
    // The remaining countdown scales the time: at 75 it runs in full, at 30 at 0.4, and from 0 on
    // the marbles rest.
    const float time = ticks * std::max(board.attempt.continueCountdown, 0.0f) / kContinueOfferDelay;
    // During the drift wobble.target serves as velocity and wobble.offset as the distance flown.
    // Jiggle, which steps the same wobble, is not run in this state.
    Point& velocity = piece.wobble.target;
    piece.wobble.offset += velocity * time;
    RampUp(velocity.y, kGravity * time, kTopSpeed);

    const float left = pos.Left() + piece.wobble.offset.x;
    // Only motion toward a wall counts; otherwise a marble still inside it would be turned around
    // again on each frame.
    const bool inWall = velocity.x < 0 ? left < kFieldMargin : left > Board::GetWidth() - kFieldMargin - kColumnPitch;
    if (inWall) velocity.x *= kWallBounce;
}

}  // namespace

void UpdateCells(GameBoard& board, float ticks) {
    Descent& descent = board.descent;
    descent.slowed = false;
    descent.lowestBottom = 0;

    // This is the last row that begins above the bottom edge. If rows were 50 high, a scroll of 0
    // and a height of 480 would give row 9, and so would 500.
    const int lastRow = static_cast<int>(std::ceil((descent.scroll + board.layout.playHeight) / kRowPitch)) - 1;
    for (GridPos pos : Grid::Rows(descent.FirstLiveRow(), lastRow)) {
        if (!board.cells[pos].IsOccupied() && !board.cells[pos].HasSpecial()) continue;
        if (board.attempt.state == GameState::ContinueOffer) {
            Drift(board, pos, ticks);
        } else {
            UpdateCell(board, pos, ticks);
        }
    }
}
