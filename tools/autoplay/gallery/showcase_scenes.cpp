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

// Plays until the moment has come, and some frames into the shot after it.
void PlayUntil(Driver& driver, const GameBoard& board, const std::function<bool()>& moment, int frames) {
    std::mt19937 random(driver.Options().seed);
    while (WaitUntilReady(driver, board)) {
        driver.Step(kFramesPerSecond);
        const bool last = moment();
        const Plan plan = PlanShot(board, kExpert, random);
        if (plan.swap) driver.Tap(board.layout.LauncherCenter().x, board.layout.LauncherCenter().y);
        driver.Tap(plan.tap.x, plan.tap.y);
        driver.Step(frames);
        if (last) return;
    }
}

auto MidShot(LevelNumber level, int score, int frames) {
    return [=](Driver& driver) {
        const GameBoard& board = Begin(driver, level);
        PlayUntil(
            driver, board, [&] { return board.scoring.score >= score; }, frames);
    };
}

auto BossFight(LevelNumber level, int frames) {
    return [=](Driver& driver) {
        const GameBoard& board = Begin(driver, level);
        PlayUntil(
            driver, board, [&] { return board.attempt.bossHits > 0; }, frames);
    };
}

const SceneList kScenes{
    {"showcase-level", MidShot({kDeepBlueReef, 8}, 3000, 10)},
    {"showcase-boss", BossFight({kShiftingSands, 32}, 12)},
};

}  // namespace
}  // namespace autoplay
