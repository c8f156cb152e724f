/*
 * Plays each chosen level through RunInProcesses and sums up the outcome. PlayLevel makes its
 * attempts on one LevelTrial and returns a LevelReport, from which RunLevels prints a row, counts
 * the win and collects the feats. A crash or a refusal thus costs one row and not the whole run.
 */
#include "tools/autoplay/levels/levels_command.h"

#include <fmt/core.h>

#include <array>

#include "game/playfield/game_board.h"
#include "tools/autoplay/levels/field_text.h"
#include "tools/autoplay/levels/level_names.h"
#include "tools/autoplay/levels/level_trial.h"

namespace autoplay {
namespace {

// The refusal is a fixed array, not a std::string, so its text lies within the report itself.
struct LevelReport {
    PlayResult best;  // Or the last, if none was won.
    int wins = 0;
    int tries = 0;
    Feats feats;
    std::array<char, 256> refusal{};  // Why the game would not start the level; empty if it did.
};

std::string Summary(const PlayResult& result) {
    return fmt::format("{:<16} {:<3} {:>7} points {:>4} shots {:>4} s", Describe(result.ending),
                       std::string(result.stars, '*'), result.score, result.shots, result.seconds);
}

void ShowTry(LevelTrial& trial, const std::string& name, const PlayResult& result, const LevelsOptions& options) {
    if (options.verbosity > 0) {
        // The current board is still that of the attempt, since the trial keeps it until the next
        // one starts.
        fmt::print("  {}: {}\n{}", name, Summary(result), result.Won() ? "" : FieldAsText(*GameBoard::Current()));
    }
    if (!result.Won() && !options.lossFolder.empty()) {
        trial.driver.Screenshot(fmt::format("{}/{}.png", options.lossFolder, name));
    }
}

LevelReport PlayLevel(LevelNumber level, const LevelsOptions& options) {
    // Pictures of lost fields need something drawn, so the headless display serves only when no
    // folder is given.
    const Display display = options.lossFolder.empty() ? Display::Headless : Display::Offscreen;
    LevelTrial trial(level, {.display = display, .height = options.height, .record = false});
    trial.printsShots = options.verbosity > 1;

    LevelReport report;
    while (report.tries < options.tries && (options.everyTry || report.best.stars < options.stars)) {
        // The seed uses the count before it is raised: from seed 5, try 1 plays with 5 and try 3
        // with 7.
        const unsigned seed = options.seed + report.tries++;
        const PlayResult result = trial.Play(options.casual ? kCasual : kExpert, options.speedLevel, seed);
        if (result.ending == Ending::Refused) {
            // Copies at most 255 characters, so the last zero of the array always ends the text.
            trial.Refusal().copy(report.refusal.data(), report.refusal.size() - 1);
            break;
        }
        ShowTry(trial, fmt::format("{}-try{}", NameOf(level), report.tries), result, options);
        // Until the first win, each try replaces the last. After it only a win with a higher score
        // does: a loss, a win of 500, a loss and a win of 700 leave 700.
        if (report.wins == 0 || (result.Won() && result.score > report.best.score)) report.best = result;
        report.wins += result.Won();
    }
    report.feats = trial.feats;
    return report;
}

}  // namespace

bool RunLevels(const LevelsOptions& options) {
    const std::vector<LevelNumber> levels = ChooseLevels(options.names);
    const auto count = static_cast<int>(levels.size());
    std::vector<LevelFeats> played;
    int won = 0;
    const auto play = [&](int index) { return PlayLevel(levels[index], options); };
    RunInProcesses(count, options.jobs, play, [&](int index, const std::optional<LevelReport>& report) {
        fmt::print("[{:3}/{}] {:<5} ", index + 1, count, NameOf(levels[index]));
        if (!report) return fmt::print("CRASHED\n");
        // Crashed and refused levels return early, so they count as not won and add no feats.
        if (report->refusal[0] != 0)
            return fmt::print("{}: {}   FAILED\n", Describe(Ending::Refused), report->refusal.data());
        const bool counts = report->best.stars >= options.stars;
        fmt::print("{}   won {} of {}{}\n", Summary(report->best), report->wins, report->tries,
                   counts ? "" : "   FAILED");
        won += counts;
        played.push_back({levels[index], report->feats});
    });
    if (options.goals) PrintGoals(played);
    fmt::print("{} of {} levels won\n", won, count);
    // An empty choice of levels is a failure too.
    return count > 0 && won == count;
}

}  // namespace autoplay
