// Real levels in the hands of the automatic player. The README's picture is made from these.

#include "game/profile/player_profile.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/player/planner.h"
#include "tools/autoplay/player/skill.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

GameBoard& Begin(Driver& driver, LevelNumber level) {
    LoadGame(driver);
    SkipTutorials();
    WinUpTo({level.world, level.number - 1});
    gPlayerProfile.SetLevel(level.number - 1);
    return Board::SetBoard<GameBoard>(/*tournament=*/false);
}

constexpr int kFramesIntoFlight = 14;

void Shoot(Driver& driver, const GameBoard& board, std::mt19937& random) {
    const Plan plan = PlanShot(board, kExpert, random);
    if (plan.swap) driver.Tap(board.layout.LauncherCenter().x, board.layout.LauncherCenter().y);
    driver.Tap(plan.tap.x, plan.tap.y);
    driver.Step(kFramesIntoFlight);
}

bool HasScored(const GameBoard& board) { return board.scoring.score > 0; }
bool HasHitBoss(const GameBoard& board) { return board.attempt.bossHits > 0; }

// Plays until the goal is reached, lets the field come down into view, and fires once more.
auto MidShot(LevelNumber level, bool (*reached)(const GameBoard&), int restSeconds) {
    return [=](Driver& driver) {
        const GameBoard& board = Begin(driver, level);
        std::mt19937 random(driver.Options().seed);
        while (WaitUntilReady(driver, board) && !reached(board)) Shoot(driver, board, random);
        driver.Step(restSeconds * kFramesPerSecond);
        Shoot(driver, board, random);
    };
}

const SceneList kScenes{
    {"showcase-level", MidShot({kIceyHills, 22}, HasScored, 3)},
    {"showcase-boss", MidShot({kShiftingSands, 32}, HasHitBoss, 27)},
};

}  // namespace
}  // namespace autoplay
