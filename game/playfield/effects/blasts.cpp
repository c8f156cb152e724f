// Explosions, sparks and flames.

#include <vector>

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/burst.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

using Look = Burst::Look;

// Ticks during which further wall hits give neither sparks nor sound.
constexpr float kWallSparkCooldown = 10;
constexpr int kWallSparks = 20;
constexpr int kFireBallTongues = 32;

// Puffs of smoke on a circle, which go off one by one in a random order.
struct SmokeRing {
    int puffs;
    float radius;
    float radiusSpread;
    float minSpin;
    float startScale;
    float endScale;
    float minSpeed;
    float duration;  // Ticks over which the puffs start.
};

constexpr SmokeRing kBombRings[] = {
    {10, 64, 0, 0.5f, 0.5f, 0.1f, 0.025f, 50},
    {6, 16, 8, 1, 0.75f, 0.2f, 0.02f, 25},
};

void AddSmokeRing(ParticleManager& layer, Point center, const SmokeRing& ring) {
    std::vector<float> delays(ring.puffs);
    // Spreads the starts evenly: 10 puffs over 50 ticks get 0, 5, 10 and so on up to 45. There is
    // one delay for each puff, and TakeRandom below hands them out in random order.
    for (int i = 0; i < ring.puffs; ++i) delays[i] = ring.duration * i / ring.puffs;

    for (int i = 0; i < ring.puffs; ++i) {
        // Equal steps around the circle, 36 degrees apart for 10 puffs.
        const Point heading = Heading(2 * kPi * i / ring.puffs);
        const Point at = center + heading * (ring.radius + Rand(ring.radiusSpread));
        const float angle = Rand(360.0f);
        const float spin = ring.minSpin + Rand(1.0f);
        auto& puff =
            layer.add<RMFParticle>(at.x, at.y, &IMAGE__GAME_PARTICLE_EXPLOSION_1, angle, OneIn(2) ? spin : -spin);
        puff.setSrcVector(heading);
        // The puff drifts outward and slows to a standstill.
        puff.setDstVector(0, 0);
        puff.setScale(ring.startScale, ring.endScale);
        puff.setFadeInAndOut(true);
        puff.setCombinedSpeed(ring.minSpeed + Rand(0.01f));
        puff.setPause(TakeRandom(delays));
    }
}

// One glowing picture that turns as it fades in and out. Its first scale is the one at full brightness.
struct Flash {
    PCImage** image;
    float angle;
    float spin;
    float brightScale;
    float faintScale;
    float fadeSpeed;
};

// The particle belongs to the layer; the reference is returned so that a caller can adjust it at
// once, as AddSkullEffect does with the colours.
RMFParticle& AddFlash(ParticleManager& layer, Point center, const Flash& flash) {
    auto& particle = layer.add<RMFParticle>(center.x, center.y, flash.image, flash.angle, flash.spin);
    particle.setScale(flash.brightScale, flash.faintScale);
    particle.setSpeed(flash.fadeSpeed);
    particle.setAdditive(true);
    particle.setFadeInAndOut(true);
    return particle;
}

void AddBigFlames(ParticleManager& layer, Point center) {
    Burst{&IMAGE__GAME_INTERFACE_BIG_FIRE_PARTICLE, Look::Glow, 24, 3}.AddTo(layer, center);
}

void AddLavaFlames(ParticleManager& layer, Point center, Point drift) {
    AddBigFlames(layer, center);
    Burst{&IMAGE__GAME_INTERFACE_FIRE_PARTICLE, Look::Glow, 24, 3, 20, drift}.AddTo(layer, center);
}

void AddFireTongue(ParticleManager& layer, Point center, int index) {
    const float sector = 2 * kPi / kFireBallTongues;
    // Each tongue owns a sector of 11.25 degrees and is shifted by at most half of it, so the ring
    // looks uneven but neighbours never swap places or leave a wide gap.
    const float radians = index * sector + Rand(sector / 2);
    const Point heading = Heading(radians);
    const Point at = center + heading * 32;
    auto& tongue =
        layer.addFirst<RMFParticle>(at.x, at.y, &IMAGE__GAME_INTERFACE_FIRE_BALL_PARTICLE, -ToDegrees(radians), 0);
    // Even tongues choose from the first pair of cels and odd ones from the second, so neighbours
    // differ.
    tongue.cel = Rand(2) + 2 * (index % 2);
    tongue.setAdditive(true);
    tongue.setSrcVector(heading * (5 + Rand(2.0f)));
    tongue.setDstVector(heading * (8 + Rand(2.0f)));
    tongue.setSpeed(4);
    tongue.setPause(10);
}

}  // namespace

void GameBoard::AddExplosion(Point point) {
    PlaySound(SOUND_BOMB_EXPLODE);
    for (const SmokeRing& ring : kBombRings) AddSmokeRing(fieldLayer, point, ring);
}

void GameBoard::AddMineBlast(Point point) {
    // The two flashes work against each other: this one is large at full brightness and small when
    // faint, the next one small when bright and large when faint, turning the opposite way and
    // fading faster.
    AddFlash(fieldLayer, point, {&IMAGE__GAME_EXPLO_OUT, 0, 4, 2, 0.1f, 4});
    AddFlash(fieldLayer, point, {&IMAGE__GAME_EXPLO_IN, 45, -3, 0.2f, 3, 6});
}

void GameBoard::AddWallBounceEffect(Point point, Point velocity, SoundEffect* sound, float volume) {
    if (effects.wallBounceCooldown > 0) return;
    effects.wallBounceCooldown = kWallSparkCooldown;
    if (sound) PlaySound(sound, volume);

    // Only the horizontal part is reversed, as for a bounce off a side wall: a velocity of (3, -4)
    // sends the sparks along (-0.6, -0.8).
    const Point rebound = Point{-velocity.x, velocity.y}.Normalized();
    for (int i = 0; i < kWallSparks; ++i) {
        auto& spark = fieldLayer.addFirst<RMFParticle>(point.x, point.y, &IMAGE__GAME_INTERFACE_FIRE_PARTICLE, 0, 0);
        spark.setAdditive(true);
        spark.setRandomCel();
        const float dx = rebound.x * (2 + Rand(6.0f));
        const float dy = rebound.y * (2 + Rand(6.0f));
        spark.setSrcVector(dx, dy);
        // The sparks lose three quarters of their sideways speed and end up falling, whichever way
        // they set out.
        spark.setDstVector(0.25f * dx, 4);
        spark.setCombinedSpeed(0.01f + Rand(0.01f));
    }
}

void GameBoard::AddSearcherBoom(Point point) {
    for (int i = 0; i < kFireBallTongues; ++i) AddFireTongue(fieldLayer, point, i);
    const float half = HalfCel(IMAGE__GAME_INTERFACE_BIG_FIRE_PARTICLE).x;
    AddBigFlames(fieldLayer, point - Point{half, half});
    AddFlash(fieldLayer, point, {&IMAGE__GAME_EXPLO_OUT, 0, 8, 0.25f, 1.5f, 6});
}

void GameBoard::AddLavaBurst(Point point) {
    PlaySound(SOUND_METEORITE_GLOWLINE_HIT);
    AddLavaFlames(fieldLayer, point, {});
}

void GameBoard::AddBadFallerEffect(Point point, bool hitsShot) {
    // A fire ball survives the hit, so it gets the same burst as a faller that meets no shot.
    if (!hitsShot || shot.kind == ShotKind::FireBall) return AddLavaBurst(point);
    PlaySound(SOUND_METEORITE_MARBLE_HIT);
    // This has to come before the kind is cleared, since the pop is chosen by it. It is silent
    // because the hit has just played its own sound.
    AddPopEffect(shot.position, shot.kind, false);
    shot.kind = ShotKind::None;
    shot.clearPath = {};
    // The velocity outlives the cleared kind, so the flames carry on in the direction of the
    // destroyed shot.
    AddLavaFlames(fieldLayer, point, shot.velocity * 3);
}

void GameBoard::AddSkullEffect(Point point) {
    RMFParticle& skull = AddFlash(fieldLayer, point, {&IMAGE__GAME_SKULL_MEDALLION_EFFECT, 0, 4, 2, 0.1f, 4});
    skull.setColor(255, 255, 64);
    skull.setDstColor(255, 0, 0);
    Burst{&IMAGE__GAME_INTERFACE_FIRE_PARTICLE, Look::Glow, 64, 3, 64}.AddTo(fieldLayer, point);
    // At 0.01 a tick, the tint and the flash each last 100 ticks. Either is skipped if an earlier
    // one is still running, so skulls in quick succession share them.
    BGSetTempColor({255, 200, 64}, 0.01f);
    BGAdditiveFlash(0.75f, 0.01f);
    Shake();
    PlaySound(SOUND_SKULL);
}
