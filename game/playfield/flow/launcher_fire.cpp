// The flames of a running combo, and the fuse of a loaded bomb.

#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"

namespace {

// Drives the flames and sparks that a combo throws around the launcher, and the sparks of a bomb's
// fuse. UpdateComboFire ages the combo, lets it lose levels, and steers the fire towards a blaze
// or towards rest; the shake eases after its target in both cases. The combo level is the shared
// input: it sets the size, the shaking and the frequency of the sparks. All sparks come from
// AddSpark and live on the field layer.
constexpr float kComboLife = 200;  // Ticks without a good shot that cost one level.
constexpr int kFullFireLevel = 5;
constexpr int kSparksPerBurst = 3;
constexpr Point kFuseTip{28, -48.497f};  // From the bomb's centre.

// Hands back the new spark so that the caller can set its fading. The velocity shifts from the
// first vector to the second over the spark's life.
MovingFadingParticle& AddSpark(GameBoard& board, Point topLeft, Point velocity, Point finalVelocity) {
    auto& spark =
        board.fieldLayer.add<MovingFadingParticle>(topLeft.x, topLeft.y, &IMAGE__GAME_INTERFACE_FIRE_PARTICLE);
    spark.setRandomCel();
    spark.setSrcVector(velocity);
    spark.setDstVector(finalVelocity);
    spark.setSpeed(4);
    spark.setAdditive(true);
    return spark;
}

void DrawSparkToLauncher(GameBoard& board) {
    const Point way = Heading(Rand(kFullTurn));
    const float distance = 64 + Rand(64.0f);
    const PCImage& image = *IMAGE__GAME_INTERFACE_FIRE_PARTICLE;
    const Point halfCel{image.GetCelWidth() / 2.0f, image.GetCelHeight() / 2.0f};
    // Starts on the far side of the launcher's centre, against the direction of flight, so that
    // the spark moves inwards. Half a cel is taken off because the particle is placed by its top
    // left corner.
    const Point start = board.layout.LauncherCenter() - way * distance - halfCel;
    // The speed grows with the distance, 2 at a distance of 100, so near and far sparks need the
    // same time for the way. They slow down to a halt.
    AddSpark(board, start, way * (0.02f * distance), {}).setFadeInAndOut(true);
}

void TrailSparkBehindShot(GameBoard& board) {
    const Point way = Heading(Rand(kFullTurn));
    const float distance = 16 + Rand(16.0f);
    const Point start = board.shot.position - way * distance - Point{8, 8};
    // Four times the shot's velocity is added to a random push, and the spark ends up sinking
    // straight down.
    AddSpark(board, start, way * 2 + board.shot.velocity * 4, {0, 4}).setFadeInAndOut(true);
}

void AddComboSparks(GameBoard& board, int level) {
    if (board.shot.IsFlying()) {
        TrailSparkBehindShot(board);
    } else if (OneIn(10 - std::min(level, 4))) {
        for (int i = 0; i < kSparksPerBurst; ++i) DrawSparkToLauncher(board);
    }
}

// Expects a level above 0, which UpdateComboFire has checked. The clock restarts with each lost
// level, so a level 3 combo takes three full waits to die, and the last of them marks it as
// broken.
void CoolCombo(Combo& combo) {
    if (combo.clock <= kComboLife) return;
    combo.clock = 0;
    if (--combo.level == 0) combo.broken = true;
}

void Blaze(ComboFire& fire, int level, float ticks) {
    fire.shakeClock += ticks;
    // Higher levels shake harder and more often: level 1 picks a new target after more than 10
    // ticks, level 5 after more than 2.
    if (fire.shakeClock * level > 10) {
        fire.shakeClock = 0;
        fire.shakeTarget = Heading(Rand(kFullTurn)) * (6.0f * level);
    }
    // Level 3 gives 0.6, and from level 5 on the fire grows no further.
    fire.scale = static_cast<float>(std::min(level, kFullFireLevel)) / kFullFireLevel;
    RampUp(fire.alpha, 0.01f * ticks);
    TurnPhase(fire.fastPhase, 0.1f * ticks, 2 * kFullTurn);
    TurnPhase(fire.slowPhase, 0.025f * ticks, 2 * kFullTurn);
}

void DieDown(ComboFire& fire, float ticks) {
    // The target goes back to the middle, and the easing in UpdateComboFire brings the fire to
    // rest without a jerk.
    fire.shakeTarget = {};
    RampDown(fire.alpha, 0.01f * ticks);
    RampDown(fire.fastPhase, 0.01f * ticks);
}

}  // namespace

void UpdateComboFire(GameBoard& board, float ticks) {
    Combo& combo = board.scoring.combo;
    ComboFire& fire = board.effects.comboFire;
    combo.clock += ticks;
    // An empty field lets the fire die down as well, but the combo keeps its level, since cooling
    // happens in the other branch.
    if (combo.level == 0 || board.census.total == 0) {
        DieDown(fire, ticks);
    } else {
        // Cooling comes first, so the fire and the sparks already follow the lowered level in this
        // step.
        CoolCombo(combo);
        Blaze(fire, combo.level, ticks);
        if (board.attempt.IsPlaying()) AddComboSparks(board, combo.level);
    }
    fire.shake = Blend(fire.shake, fire.shakeTarget, 0.1f * ticks);
}

void BurnBombFuse(GameBoard& board) {
    const Launcher& launcher = board.launcher;
    if (launcher.loaded.kind != ShotKind::Bomb || !launcher.IsLoaded() || !board.attempt.IsPlaying()) return;
    const Point bomb{board.layout.LauncherCenter().x, launcher.ballY};
    // Sparks leave the fuse in random directions and then bend downwards. The start follows the
    // ball's height, which moves with the spring.
    AddSpark(board, bomb + kFuseTip, Heading(Rand(kFullTurn)) * 2, {0, 2}).setVectorSpd(0.015f);
}
