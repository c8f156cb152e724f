#include "tools/autoplay/levels/level_trial.h"

#include <fmt/core.h>

#include "game/profile/player_profile.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/levels/field_text.h"
#include "tools/autoplay/screens.h"

namespace autoplay {

LevelTrial::LevelTrial(LevelNumber level, const DriverOptions& options) : driver(options), level_(level) {
    constexpr LevelNumber kBeforeBonusLevels{kMysticalJungle, 10};
    LoadGame(driver);
    WinUpTo(level.world == kAchievementWorld ? kBeforeBonusLevels : LevelNumber{level.world, level.number - 1});
    gPlayerProfile.SetLevelPack(level.world);
    gPlayerProfile.SetLevel(level.number - 1);
    info = *gPlayerProfile.GetLevelInfo(kCurrentLevel);
    file_ = ReadLevelFile(LevelFilePath(level.world, level.number - 1)).value();
}

PlayResult LevelTrial::Play(const Skill& skill, int speedLevel, unsigned seed) {
    Board::SetBoard<Stage>();  // The old field must have let go of its pictures before the new one loads them.
    driver.Step(2);
    gPlayerProfile.SetLevelPack(level_.world);
    gPlayerProfile.SetLevel(level_.number - 1);
    gPlayerProfile.SetSpeedLevel(/*tournament=*/false, speedLevel);
    const GameBoard& board = OpenField(file_, info);

    FeatWatcher watcher(feats);
    const auto look = [&] { watcher.Look(board, static_cast<int>(driver.FramesRun() / kFramesPerSecond)); };
    Player player(driver, skill, seed);
    player.beforeShot = [&](const Plan& plan) {
        look();
        if (printsShots) fmt::print("{}{}", FieldAsText(board), PlanAsText(board, plan));
    };
    const PlayResult result = player.Play(board);
    look();
    if (result.Won()) feats.Raise(Feat::Score, result.score);
    return result;
}

}  // namespace autoplay
