/*
 * Registers four gallery scenes for each boss in a table: idle, hurt, performing its trick and
 * dying. The table pairs a boss with plain functions that act on a BossFight, and AddScenes wraps
 * each in a stage that loads the game, opens the fight, lets a second pass and then acts.
 * Registration happens during start-up, while the stages run only when the gallery calls them.
 */
#include <cctype>

#include "game/actors/bosses/mini/boss_spikey.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/bosses/water/boss_scary.h"
#include "game/actors/bosses/water/boss_yeti.h"
#include "tools/autoplay/boss_fight.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

using Act = void (*)(BossFight&);

void Strike(BossFight& fight) { fight.Strike(); }

// The number of frames is a template argument because an Act is a plain function pointer, which
// cannot carry a value of its own.
template <int kFrames>
void Wait(BossFight& fight) {
    fight.driver.Step(kFrames);
}

template <int kFrames>
void StrikeAndWait(BossFight& fight) {
    fight.Strike();
    fight.driver.Step(kFrames);
}

void ShootAtBumper(BossFight& fight) {
    fight.Shoot(ShotKind::Red, HexUnderside(BossFight::kBase)[1]);
    fight.driver.Step(10);
}

void PopAllAround(BossFight& fight) {
    fight.driver.Step(kFramesPerSecond);
    fight.ClearFrom(BossFight::kBase.row);
}

void ShootLeftEye(BossFight& fight) {
    // Clears the way below the boss, so that the ball is not stopped by marbles before it reaches
    // the eye.
    fight.ClearFrom(BossFight::kBase.row + 1);
    const Point eye = dynamic_cast<BossScary&>(*fight.Opponent()).EyePosition(BossScary::kLeft);
    // Shoot aims at cells, so the eye's position is turned into the cell that holds it.
    fight.Shoot(ShotKind::Red, fight.board.toGrid(eye));
}

void PopUnderClouds(BossFight& fight) {
    fight.driver.Step(3 * kFramesPerSecond);
    fight.ClearFrom(0);
}

void WaitForSpikesIn(BossFight& fight) {
    // Goes on after twenty seconds even if the spikes are still out. The boss must stay in the
    // field meanwhile, as it is looked up anew for each test.
    fight.WaitUntil([&] { return !dynamic_cast<BossSpikey&>(*fight.Opponent()).HasSpikesOut(); });
    fight.driver.Step(kFramesPerSecond);
}

void StrikeWithSpikesIn(BossFight& fight) {
    WaitForSpikesIn(fight);
    fight.Strike();
}

void StrikeOffTwoRings(BossFight& fight) {
    // All three blows fall before another frame runs.
    for (int i = 0; i < 3; ++i) fight.Strike(HitType::SteelBall);
    fight.driver.Step(2 * kFramesPerSecond);
}

void Scream(BossFight& fight) {
    dynamic_cast<BossYeti&>(*fight.Opponent()).Scream();
    fight.driver.Step(36);
}

// How to make one boss show off, and how to cost it a hit point.
struct BossShow {
    BossId id;
    Act trick;
    // Bosses that a plain strike does not suit name their own way: Leafy, Scary, Smokey and
    // Spikey.
    Act hurt = Strike;
};

constexpr BossShow kShows[] = {
    {BossId::Bouncy, ShootAtBumper},
    {BossId::Confetti, StrikeAndWait<18>},
    {BossId::Flamey, StrikeAndWait<100>},
    {BossId::Foamy, StrikeAndWait<100>},
    {BossId::Heavy, StrikeAndWait<12>},
    {BossId::Huey, StrikeAndWait<60>},
    {BossId::Jumpy, StrikeAndWait<12>},
    {BossId::Leafy, Wait<400>, PopAllAround},
    {BossId::Moley, StrikeAndWait<480>},
    {BossId::Painty, StrikeAndWait<25>},
    {BossId::Scary, Wait<550>, ShootLeftEye},
    {BossId::Shieldy, ShootAtBumper},
    {BossId::Shrinky, StrikeOffTwoRings},
    {BossId::Smokey, Wait<500>, PopUnderClouds},
    {BossId::Spikey, WaitForSpikesIn, StrikeWithSpikesIn},
    {BossId::Windy, Wait<310>},
    {BossId::Yeti, Scream},
};

void ShowDying(BossFight& fight) {
    // Destroys the boss outright, whatever hit points it has left.
    fight.board.DestroyBigObstacle(fight.Opponent());
    fight.driver.Step(12);  // Before the level's celebration covers it.
}

void AddScenes(const BossShow& show) {
    std::string name = BossName(show.id);
    // Scene names are in lower case, so "Leafy" gives "boss-leafy-idle".
    name[0] = static_cast<char>(std::tolower(name[0]));
    const auto scene = [&](const char* moment, Act act, int framesAfter = 0) {
        // The stage runs long after AddScenes has returned, so it holds copies of all it needs.
        return Scene{"boss-" + name + moment, [id = show.id, act, framesAfter](Driver& driver) {
                         LoadGame(driver);
                         BossFight fight(driver, id);
                         driver.Step(kFramesPerSecond);  // The opening banner goes.
                         act(fight);
                         driver.Step(framesAfter);
                     }};
    };
    // The temporary list registers the scenes in its constructor and may then go. Only a hurt boss
    // gets extra frames here, as the other acts do their own waiting.
    SceneList{scene("-idle", Wait<0>), scene("-hurt", show.hurt, 3), scene("-trick", show.trick),
              scene("-dying", ShowDying)};
}

// The variable exists for its initialiser, which registers the scenes at start-up.
[[maybe_unused]] const bool kAdded = [] {
    for (const BossShow& show : kShows) AddScenes(show);
    return true;
}();

}  // namespace
}  // namespace autoplay
