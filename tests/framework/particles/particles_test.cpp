/*
 * Runs the particle classes by hand, with fixed time steps, and checks the order of updates,
 * lifetimes, movement, colours and sounds. The ParticleManager tests cover when added particles
 * start and ended ones go; the tests of single particles count updates with LifeOf; the emitter
 * tests let an emitter fill a manager and then inspect the particles it made. Sounds and pictures
 * need an autoplay driver, which is therefore made before anything that uses it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/animation_particles.h"
#include "framework/particles/basic_emitter.h"
#include "framework/particles/particle_manager.h"
#include "framework/particles/tail_particle.h"
#include "framework/sound/sound_effect.h"
#include "tests/support/point_matchers.h"
#include "tools/autoplay/driver.h"

namespace {

// Runs a function at each update.
class Scripted : public PCParticle {
public:
    explicit Scripted(std::function<bool()> script) : script_(std::move(script)) {}
    bool update(float) override { return script_(); }

private:
    std::function<bool()> script_;
};

// The number of the update that ends the particle.
int LifeOf(PCParticle& particle) {
    // Starts at 1 because the update that returns false counts too. The limit of 1000 stops the
    // loop for a particle that would not end.
    int updates = 1;
    while (particle.update(1) && updates < 1000) ++updates;
    return updates;
}

const MovingFadingParticle& AsMoving(const std::unique_ptr<PCParticle>& particle) {
    return dynamic_cast<const MovingFadingParticle&>(*particle);
}

TEST(ParticleManager, ParticlesAddedOnTopStartInTheSamePassAndTheEndedGoAfterIt) {
    ParticleManager manager;
    std::string order;
    const PCParticle* ended = &manager.add<PCParticle>();
    manager.add<Scripted>([&] {
        // ended has already returned false in this pass and yet must still be there, since removal
        // waits for the end of the pass.
        EXPECT_TRUE(manager.hasParticle(ended));
        manager.add<Scripted>([&] { return order += "top ", true; });
        // Inserted in front of the place the pass has reached, so it first runs in the next pass.
        manager.addFirst<Scripted>([&] { return order += "under ", true; });
        return false;
    });
    manager.update(1);
    EXPECT_EQ(order, "top ");
    EXPECT_EQ(manager.size(), 2u);
    manager.update(1);
    EXPECT_EQ(order, "top under top ");
}

TEST(ParticleManager, APausedParticleStartsInThePassAfterItsPause) {
    ParticleManager manager;
    manager.add<PCParticle>().setPause(5);
    // The pause goes from 5 to 3, 1 and -1 in three passes; the fourth gives the particle its
    // first update, which ends it.
    for (int pass = 0; pass < 3; ++pass) manager.update(2);
    EXPECT_FALSE(manager.empty());
    manager.update(2);
    EXPECT_TRUE(manager.empty());
}

// A particle starts as it is added, or as its pause ends. A sound given to it after it has started is never heard.
TEST(ParticleManager, AStartSoundPlaysOnceWhenItsParticleStarts) {
    autoplay::Driver engine;
    const SoundEffect ready("ready"), under("under"), late("late"), paused("paused");
    const auto sounding = [](const SoundEffect& sound, float pause) {
        auto particle = std::make_unique<FadingParticle>(0, 0, nullptr);
        particle->setStartSound(&sound);
        particle->setPause(pause);
        return particle;
    };
    ParticleManager manager;
    manager.addParticle(sounding(ready, 0));
    manager.addParticleFirst(sounding(under, 0));
    manager.add<FadingParticle>(0, 0, nullptr).setStartSound(&late);
    auto& waiting = manager.add<FadingParticle>(0, 0, nullptr);
    waiting.setStartSound(&paused);
    waiting.setPause(3);
    EXPECT_EQ(engine.TimesPlayed("ready.ogg"), 1);
    // Only ready has sounded: addParticleFirst plays no start sound, and late was set after its
    // particle had started.
    EXPECT_EQ(engine.Recorded().sounds.size(), 1u);

    manager.update(2);
    EXPECT_EQ(engine.TimesPlayed("paused.ogg"), 0);
    manager.update(2);
    EXPECT_EQ(engine.TimesPlayed("paused.ogg"), 1);
    manager.update(2);
    EXPECT_EQ(engine.Recorded().sounds.size(), 2u);
}

TEST(ParticleManager, APushWeakensWithDistanceAndTime) {
    ParticleManager manager;
    auto& near = manager.add<PCParticle>(3, 4);
    auto& far = manager.add<PCParticle>(20, 0);
    auto& centre = manager.add<PCParticle>(0, 0);
    manager.addDirectionalEffect(0, 0, 0, 10, 2, 0);
    // At distance 5 of 10 the push of 2 has length 1.5, or 2 x (1 - 0.5 x 0.5), along (0.6, 0.8).
    // The particle at the centre has no direction to be pushed in and stays put.
    EXPECT_THAT(near.push, IsNear(0.9f, 1.2f));
    EXPECT_EQ(far.push, Point{});
    EXPECT_EQ(centre.push, Point{});
    near.applyEffect(4);
    near.applyEffect(4);
    EXPECT_FLOAT_EQ(near.x, 3 + 0.9f * 1.92f);
}

TEST(FadingParticle, LivesUntilItsAlphaFallsBelowZero) {
    FadingParticle plain(0, 0, nullptr);
    plain.setSpeed(5);
    FadingParticle inAndOut = plain;
    inAndOut.setFadeInAndOut(true);
    FadingParticle waiting = plain;
    waiting.setFadePause(10);
    // 51 updates bring 255 down to exactly 0, which still lives; the 52nd goes below. The fade
    // pause adds its 10 updates.
    EXPECT_EQ(LifeOf(plain), 52);
    EXPECT_EQ(LifeOf(inAndOut), 78);
    EXPECT_EQ(LifeOf(waiting), 62);
}

TEST(FadingParticle, PulsesBetweenItsBounds) {
    FadingParticle particle(0, 0, nullptr);
    particle.setSpeed(0);
    particle.setPulse(40, 20);
    // The alpha swings 40 to either side of 215 in steps of 20; a step that would pass 175 or 255
    // stops there and turns round, hence the repeated values.
    for (const int expected : {235, 255, 255, 235, 215, 195, 175, 175, 195}) {
        particle.update(1);
        EXPECT_EQ(particle.drawnAlpha(), expected);
    }
}

TEST(RMFParticle, MovesOnceAnUpdateAndCanPointAlongItsWay) {
    RMFParticle particle(0, 0, nullptr, 0, 0);
    particle.setSrcVector(4, 0);
    particle.setDstVector(0, 0);
    // Each update moves by the full velocity, whatever the step; the step of 4 only brings the
    // velocity 4 percent nearer its destination: 4, 3.84, 3.68.
    for (int i = 0; i < 3; ++i) particle.update(4);
    EXPECT_FLOAT_EQ(particle.x, 4 + 3.84f + 3.68f);

    particle.setDirot(true);
    for (const auto& [velocity, angle] : {std::pair{Point{0, -1}, 90}, {{0, 1}, 270}, {{1, 0}, 360}, {{0, 0}, 0}}) {
        particle.setSrcVector(velocity);
        EXPECT_NEAR(particle.drawnAngle(), angle, 0.01);
    }
}

TEST(NVAnimation, CarriesTimeOverAndReportsAFrameOnceACycle) {
    NVAnimation animation;
    for (int column = 0; column < 3; ++column) animation.addFrame(column, 10, 0, 0);
    EXPECT_FALSE(animation.updateF(4));
    animation.setLooped(true);
    animation.init();
    std::string columns;
    for (int i = 0; i < 14; ++i) {
        animation.updateF(4);
        columns += std::to_string(animation.col()) + (animation.getFrame(2) ? "!" : "");
    }
    // The frame is the elapsed time over 10, modulo 3: at 12 the 2 left over count towards the
    // next frame, which therefore lasts two updates, not three.
    EXPECT_EQ(columns, "00112!22001112!2");
}

class DrawnParticles : public testing::Test {
protected:
    autoplay::Driver engine;
    PCImage picture{80, 20};
    PCImage* image = &picture;
    ParticleManager manager;
};

TEST_F(DrawnParticles, AnAnimationParticleIsCentredAndOutlivesItsTemplate) {
    picture.SetCols(2);
    auto source = std::make_unique<NVAnimation>(&image);
    source->addFrame(0, 10, 0, 0);
    source->addFrame(1, 10, 0, 0);
    MovingAnimationParticle particle(100, 100, source.get());
    source.reset();
    // A cel is 80 / 2 = 40 wide and 20 high, so centring on (100, 100) puts the corner at (80,
    // 90).
    EXPECT_THAT((Point{particle.x, particle.y}), IsNear(80, 90));
    EXPECT_EQ(LifeOf(particle), 20);
    EXPECT_EQ(particle.animation.col(), 1);
}

TEST_F(DrawnParticles, AParticleTurnsToItsSecondColourAndTheManagerCleansUpAfterIt) {
    Graphics g(640, 1136);
    auto& particle = manager.add<FadingParticle>(0, 0, &image);
    particle.setDstColor(0, 0, 0);
    particle.setAdditive(true);
    particle.alpha = 128;
    g.SetColor(1, 2, 3, 4);
    manager.draw(&g);
    EXPECT_EQ(g.GetColor(), Color(1, 2, 3));
    EXPECT_EQ(g.GetDrawMode(), DrawMode::Normal);

    particle.draw(&g);
    EXPECT_EQ(g.GetColor(), Color(127, 127, 127, 127));
    g.ClearQuads();
}

TEST(Bursts, APoffPutsOneParticleInEachSector) {
    ParticleManager manager;
    manager.addPoffEffect(0, 0, nullptr, 4, 1.5f, 255, 255, 255, 0, 0, -24, true, true);
    ASSERT_EQ(manager.size(), 4u);
    int sector = 4;
    for (const auto& particle : manager) {
        // The particles stand in the manager from the last sector to the first. Turning each
        // velocity back by its sector number times 90 degrees has to bring it into the first
        // quadrant.
        const Point velocity = AsMoving(particle).velocity.source.Rotated(--sector * -kPi / 2);
        EXPECT_TRUE(velocity.x >= 0 && velocity.y >= 0) << sector;
        EXPECT_LT((Point{particle->x, particle->y}).Length(), 24);
    }
}

TEST(Emitters, ATailLaysItsParticlesAlongItsPathHeadingBack) {
    ParticleManager manager;
    TailParticle tail(3, &manager, nullptr, 1, 0.04f);
    tail.setPoints({{{0, 0}, {50, 0}, {100, 0}}});
    tail.setPosition(0, 7);
    tail.setRandomness(0);
    tail.setGravity(3);
    // The path takes 100 updates at this speed, and the one after it ends the tail.
    EXPECT_EQ(LifeOf(tail), 101);
    ASSERT_FALSE(manager.empty());
    for (const auto& particle : manager) {
        EXPECT_EQ(particle->y, 7);
        EXPECT_NEAR(AsMoving(particle).velocity.source.x, -2, 0.21);
        EXPECT_EQ(AsMoving(particle).velocity.destination, (Point{0, 3}));
    }
}

TEST(Emitters, ATailWithoutDelayOrWidthIsHarmless) {
    ParticleManager manager;
    TailParticle tail(5, &manager, nullptr, 1, 0);
    tail.normalizeCurve();
    tail.setUseDistanceAlpha(true);
    tail.setFadeSpeed(0.02f);
    // A delay of 0 must give no particles here instead of a loop without end.
    tail.update(1);
    EXPECT_TRUE(manager.empty());

    tail.setParticleDelay(0.01f);
    tail.update(1);
    ASSERT_FALSE(manager.empty());
    EXPECT_FLOAT_EQ(AsMoving(*manager.begin()).fadeSpeed, 2.04f);
    EXPECT_EQ((*manager.begin())->x, 0);
}

TEST(Emitters, APoofsShapeGrowsFastAtFirst) {
    ParticleManager manager;
    const Point shape[] = {{1, 0}, {1, 0}};
    CurvePoofParticle poof(shape, &manager, nullptr, 1, 0.5f);
    poof.kind = 3;
    poof.update(50);
    ASSERT_EQ(manager.size(), 1u);
    EXPECT_NEAR((*manager.begin())->x, 83, 0.01);
    EXPECT_EQ((*manager.begin())->kind, 3);
}

TEST(Emitters, ASpiroEmitterSpiralsOutForFourSeconds) {
    ParticleManager manager;
    SpiroEmitter emitter(&manager, nullptr, 10, 0);
    emitter.setParticleDelay(0.5f);
    for (int i = 0; i < 100; ++i) emitter.update(1);
    // A delay of 0.5 makes two particles in each update of 1.
    EXPECT_EQ(manager.size(), 200u);
    EXPECT_THAT((Point{emitter.x, emitter.y}), IsNear(38.37f, -95.89f));
    // 100 updates have run already, so the emitter ends in its 401st, the first past 400.
    EXPECT_EQ(LifeOf(emitter), 301);
}

}  // namespace
