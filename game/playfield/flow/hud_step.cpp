// The counters, meters and sparkles around the field.

#include "framework/util/numbers.h"
#include "framework/util/random.h"
#include "game/actors/particles/gb_rmf_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

// Ticks between two steps of a counter.
constexpr float kCoinPeriod = 3;
constexpr float kCountUpPeriod = 2;
constexpr float kCountDownPeriod = 4;

constexpr float kMeterFillSpeed = 0.0025f;
constexpr float kMeterDrainSpeed = 0.025f;
constexpr float kBumpSpeed = 0.02f;
constexpr int kFireFrameCels = 4;

// The first good shot lights no bar.
void UpdateComboBars(Hud& hud, int comboLevel, float ticks) {
    // The bar at index i lights once the level exceeds i + 1, so a level of 3 lights the first
    // two. Lit bars fill five times as fast as they go dark.
    int unlit = 1;
    for (float& bar : hud.comboBars) {
        if (comboLevel > unlit++) {
            RampUp(bar, 0.025f * ticks);
        } else {
            RampDown(bar, 0.005f * ticks);
        }
    }
}

void UpdateMeter(OrbMeter& meter, const PowerUpInfo& info, float ticks) {
    // The pointer to member in the info selects the orb counter of this power-up. The cast keeps
    // the division from dropping the fraction.
    const float share = static_cast<float>(gPlayerProfile.powerups.*info.orbs) / info.orbsPerPowerUp;
    if (meter.fill <= share) {
        RampUp(meter.fill, kMeterFillSpeed * ticks, share);
    } else if (meter.mayDrain) {
        RampDown(meter.fill, kMeterDrainSpeed * ticks, share);
    } else {
        // The share has fallen below the fill, but the meter has not been full yet. It first runs
        // on to 1 and may sink only then. If the orbs go from 9 of 10 to 0, the player sees it
        // rise from 0.9 to 1 before it drains to 0.
        RampUp(meter.fill, kMeterFillSpeed * ticks);
        // The exact comparison works because the ramp stops at its limit.
        meter.mayDrain = meter.fill == 1;
    }
}

void Flicker(FireFrame& frame, float ticks) {
    frame.celTimer -= ticks;
    if (frame.celTimer > 0) return;
    frame.celTimer = 8 + Rand(4.0f);
    // Steps ahead by 1 to 3 of the 4 cels, so the same one never follows itself: after cel 2 comes
    // 3, 0 or 1.
    frame.cel = (frame.cel + 1 + Rand(kFireFrameCels - 1)) % kFireFrameCels;
}

void CountScore(GameBoard& board, float ticks) {
    Hud& hud = board.hud;
    const bool failing = board.attempt.state == GameState::Failing;
    // Kept from before the counting, so that the steps taken in this call can be checked as one
    // span.
    const int before = hud.shownScore;
    hud.scoreClock += ticks;
    // A long frame can take several steps here, and the remainder stays in the clock. On a lost
    // field the target is 0 and the steps come half as often.
    while (TakePeriod(hud.scoreClock, failing ? kCountDownPeriod : kCountUpPeriod)) {
        hud.shownScore = numberFlip(hud.shownScore, failing ? 0 : board.scoring.score);
    }
    // A counter that stands still or runs down sets off no effects.
    if (hud.shownScore <= before) return;

    // Open below and closed above, so a mark is passed once while the score climbs. Going from 980
    // to 1010 passes 1000; the next span begins at 1010 and leaves it out.
    const auto passed = [&](int score) { return before < score && score <= hud.shownScore; };
    for (int i = 0; i < GameBoard::GetTopScoreCount(); ++i) {
        if (passed(GameBoard::GetTopScore(i))) board.BumpTopScore();
    }
    for (int star = 1; star <= kMaxStars; ++star) {
        if (passed(board.setup.StarScore(star))) board.AddStarEffect(star);
    }
}

void PopStars(GameBoard& board, float ticks) {
    for (int number = 1; number <= kMaxStars; ++number) {
        HudStar& star = board.hud.stars[number - 1];
        // A pop time of 1 marks a star that has had its flare, so it is skipped from then on.
        if (!star.shown || star.popTime >= 1 || board.hud.shownScore < board.setup.StarScore(number)) continue;
        RampUp(star.popTime, 0.02f * ticks);
        // The flare waits for the step in which the pop completes, about 50 ticks after its start.
        if (star.popTime < 1) continue;
        auto& flare = board.hudLayer.add<RMFParticle>(star.position.x, star.position.y,
                                                      &IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR, 0, 0);
        flare.setAdditive(true);
        flare.setScale(1, 5);
        flare.setCombinedSpeed(0.015f);
    }
}

void TintAimArrow(AimArrow& arrow, const Launcher& launcher, float ticks) {
    // An empty launcher counts as no kind, whatever the loaded slot still holds.
    const ShotKind kind = launcher.IsLoaded() ? launcher.loaded.kind : ShotKind::None;
    if (kind != ShotKind::None || launcher.steelBall.IsArmed()) {
        // The colour table is indexed for marbles and ghosts alone; other shots, and an armed
        // steel ball over an empty launcher, make the arrow white.
        const Color color = IsMarble(kind) || IsGhost(kind) ? sGhostBallColors[ColorOf(kind)] : kWhite;
        arrow.targetColor = {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
        RampUp(arrow.alpha, 0.05f * ticks);
    } else {
        // The target colour is left alone, so the arrow fades out in the colour it had.
        RampDown(arrow.alpha, 0.025f * ticks);
    }
    for (std::size_t i = 0; i < arrow.color.size(); ++i) {
        arrow.color[i] = Blend(arrow.color[i], arrow.targetColor[i], 0.05f);
    }
}

void AddKeySparkle(GameBoard& board) {
    const GridPos key = board.setup.keyCell;
    const Point way = Heading(Rand(kFullTurn));
    // Picks a spot on a ring 10 to 18 away from a point slightly below the middle of the key's
    // cell, and follows the cell's drawing offset.
    const Point center = key.Center() + board.drawOffset(key) + Point{0, 6} + way * (10 + Rand(8.0f));
    auto& sparkle = board.fieldLayer.add<GBRMFParticle>(board, center, &IMAGE__GAME_STAR_PARTICLES, 0, 0);
    sparkle.setFadeInAndOut(true);
    sparkle.setRandomCel();
    sparkle.setCombinedSpeed(0.005f + Rand(0.005f));
}

// Comes due after one to two times `least` ticks.
bool SparkleIsDue(float& timer, float least, float ticks) {
    timer -= ticks;
    if (timer >= 0) return false;
    // Adding to the timer carries the overshoot into the next wait.
    timer += least + Rand(least);
    return true;
}

void Sparkle(GameBoard& board, float ticks) {
    if (!IsOneOf(board.attempt.state, GameState::Intro, GameState::Playing)) return;
    if (SparkleIsDue(board.hud.sparkleTimer, 5, ticks)) board.AddInterfaceParticle();
    // The key timer runs down in Key mode alone, because the mode is tested first.
    if (board.setup.mode == LevelMode::Key && SparkleIsDue(board.hud.keySparkleTimer, 10, ticks)) AddKeySparkle(board);
}

}  // namespace

void CountCoins(GameBoard& board, float ticks, bool paused) {
    Hud& hud = board.hud;
    hud.coinClock += ticks;
    while (TakePeriod(hud.coinClock, kCoinPeriod)) {
        // The clock is drained during a pause too. Otherwise the periods would pile up, and the
        // coins would rush to their new count afterwards.
        if (!paused) hud.shownCoins = numberFlip(hud.shownCoins, gPlayerProfile.TokenCount());
    }
}

// The pulse and wobble turn during the intro already, while the button itself appears after it.
// The twirl waits until the button has fully appeared.
void UpdateSwapButton(GameBoard& board, float ticks) {
    if (!board.swapAvailable) return;
    SwapButton& swap = board.hud.swap;
    TurnPhase(swap.pulsePhase, 0.02f * ticks);
    TurnPhase(swap.wobblePhase, 0.024f * ticks);
    if (board.attempt.state == GameState::Intro) return;
    RampUp(swap.appear, 0.01f * ticks);
    if (swap.appear == 1) PlayOnce(swap.twirl, 0.015f * ticks);
}

// The score is counted before the stars are popped, since PopStars compares the shown score with
// each star's mark.
void GameBoard::UpdateInterface(float ticks) {
    UpdateSwapButton(*this, ticks);
    UpdateComboBars(hud, scoring.combo.level, ticks);
    RampUp(hud.appear, 0.02f * ticks);
    for (PowerUp powerUp : kPowerUps) UpdateMeter(hud.meters[IndexOf(powerUp)], GetPowerUpInfo(powerUp), ticks);
    Flicker(effects.fireFrame, ticks);
    CountScore(*this, ticks);
    PopStars(*this, ticks);
    PlayOnce(hud.scoreBump, kBumpSpeed * ticks);
    PlayOnce(hud.topScoreBump, kBumpSpeed * ticks);
    RampUp(attempt.clock.tickMark, kBumpSpeed * ticks);
    TintAimArrow(hud.arrow, launcher, ticks);
    Sparkle(*this, ticks);
}

// A bump at rest has a negative time and starts at 0. One that is already running keeps its place,
// so quick repeats do not restart it.
void GameBoard::BumpScore() { hud.scoreBump = std::max(hud.scoreBump, 0.0f); }

void GameBoard::BumpTopScore() { hud.topScoreBump = std::max(hud.topScoreBump, 0.0f); }
