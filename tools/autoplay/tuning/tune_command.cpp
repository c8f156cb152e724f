/*
 * Tunes the chosen levels in several processes, merges the results into the table and writes it
 * out with its plot. The table is read whole beforehand, so levels that were not chosen keep their
 * entries. Nothing is saved until RunInProcesses has returned.
 */
#include "tools/autoplay/tuning/tune_command.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "tools/autoplay/levels/level_names.h"
#include "tools/autoplay/tuning/tuning_table.h"

namespace autoplay {
namespace {

bool Save(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    // Flushing brings out a failed write while the stream's state can still be tested.
    if (file << text << std::flush) return true;
    engine::Log("Cannot write {}", path);
    return false;
}

// Empty when there is nothing wrong.
const char* Complaint(const LevelTuning& tuning) {
    if (!tuning.expertWins) return "   TOO HARD FOR THE EXPERT";
    // Fewer than one win in five is too few: of 16 tries, 3 wins give 15 and a complaint, 4 give
    // 20 and none.
    return tuning.casualWins * 5 < tuning.casualTries ? "   TOO HARD FOR THE CASUAL PLAYER" : "";
}

}  // namespace

bool RunTuning(const TuneOptions& options) {
    const std::ifstream file(options.table);
    if (!file) {
        engine::Log("Cannot read {}: run this from the project's root", options.table);
        return false;
    }
    TuningTable table = ReadTuningTable((std::ostringstream() << file.rdbuf()).str());

    const std::vector<LevelNumber> levels = ChooseLevels(options.names);
    const auto count = static_cast<int>(levels.size());
    int sound = 0;
    const auto tune = [&](int index) { return TuneLevel(levels[index], options.tries); };
    RunInProcesses(count, options.jobs, tune, [&](int index, const std::optional<LevelTuning>& tuning) {
        const LevelNumber level = levels[index];
        fmt::print("[{:3}/{}] ", index + 1, count);
        if (!tuning) return fmt::print("{} CRASHED\n", NameOf(level));
        const std::string_view complaint = Complaint(*tuning);
        fmt::print("{}{}\n", TuningLine(level, *tuning), complaint);
        sound += complaint.empty();
        // The first star score is still 0 when the expert won nothing in the last measurement; the
        // old entry then stays.
        if (tuning->stars.front() > 0) table[{level.world, level.number}] = *tuning;
    });

    for (int world = 0; world < kWorldCount; ++world) {
        fmt::print("world {}: the casual player wins {:.0f}%\n", world, 100 * CasualWinShare(table, world));
    }
    fmt::print("{} of {} levels tuned\n", sound, count);
    // Both files are written before the levels are judged, so a hard level does not keep the
    // others' results from being saved.
    return Save(options.table, TuningText(table)) && Save(options.plot, DifficultyPlot(table)) && count > 0 &&
           sound == count;
}

}  // namespace autoplay
