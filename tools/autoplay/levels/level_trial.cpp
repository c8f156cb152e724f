#include "tools/autoplay/levels/level_trial.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/playfield/game_board.h"
#include "game/playfield/setup/level_file.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/levels/field_text.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/shortcuts.h"

namespace autoplay {
namespace {

// The game gives its reason only in its log.
std::string RefusalIn(const std::vector<std::string>& lines, const std::string& path) {
    const std::string opening = fmt::format("LEVEL cannot load {}: ", path);
    const auto line = std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(opening); });
    return line == lines.end() ? "no reason given" : line->substr(opening.size());
}

}  // namespace

LevelTrial::LevelTrial(LevelNumber level, const DriverOptions& options) : driver(options), level_(level) {
    constexpr LevelNumber kBeforeBonusLevels{kMysticalJungle, 10};
    LoadGame(driver);
    WinUpTo(level.world == kAchievementWorld ? kBeforeBonusLevels : LevelNumber{level.world, level.number - 1});
    gPlayerProfile.SetLevelPack(level.world);
    gPlayerProfile.SetLevel(level.number - 1);
    // A level that the catalogue lacks keeps a default record, and the game refuses to start it.
    if (const LevelInfo* record = gPlayerProfile.GetLevelInfo(kCurrentLevel)) info = *record;
}

PlayResult LevelTrial::Play(const Skill& skill, int speedLevel, unsigned seed) {
    const GameBoard* started = Start(speedLevel);
    if (!started) return {.ending = Ending::Refused};
    const GameBoard& board = *started;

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

// The field's constructor loads the level as the game does, from its file and the catalogue, and marks it refused when
// either is unsound.
const GameBoard* LevelTrial::Start(int speedLevel) {
    ClearScreen(driver);  // The old field must have let go of its pictures before the new one loads them.
    gPlayerProfile.SetLevelPack(level_.world);
    gPlayerProfile.SetLevel(level_.number - 1);
    gPlayerProfile.SetSpeedLevel(/*tournament=*/false, speedLevel);
    const std::string path = LevelFilePath(level_.world, level_.number - 1);
    const engine::LogCapture loading;
    auto board = std::make_unique<GameBoard>(/*tournament=*/false);
    // An accepted level is set up again, under this attempt's record, before its first frame. The levels were tuned
    // so: the cells' glint timers draw on the one random source before the level seeds it, and one set-up alone would
    // play other games from the same seeds.
    const std::optional<LevelFile> file = board->setup.failed ? std::nullopt : ReadLevelFile(path);
    if (file) board->LoadLevel(*file, info);
    const GameBoard& started = *board;
    Board::SetBoard(std::move(board));  // A refused level leaves for the map in this first frame, as in the game.
    if (file) return &started;
    refusal_ = RefusalIn(loading.Lines(), path);
    return nullptr;
}

}  // namespace autoplay
