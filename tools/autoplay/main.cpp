/*
 * Parses the command line and runs the one command it names. A helper for each subcommand
 * registers it with CLI11 and binds its options to fields of an options struct that lives in
 * `main`. Parsing fills those fields, and `main` then hands the struct to the matching run
 * function and turns its answer into the exit code. CLI11 keeps references to the bound variables,
 * so the structs have to exist before the helpers run and last until parsing is over.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/settings.h"
#include "tools/autoplay/bench/bench_command.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/gallery.h"
#include "tools/autoplay/levels/levels_command.h"
#include "tools/autoplay/tours/campaign.h"
#include "tools/autoplay/tours/monkey_command.h"
#include "tools/autoplay/tuning/tune_command.h"

namespace {

using autoplay::kGreatestHeight;
using autoplay::kLeastHeight;

// The command that comes back belongs to `app`. The caller keeps the pointer just to ask later
// whether the command was given.
CLI::App* AddBenchCommand(CLI::App& app, autoplay::BenchOptions& options) {
    CLI::App* command = app.add_subcommand("bench", "Measure speed, loading times and memory");
    // Positional, so the names follow `bench` without a dash. A name that is not in the list is
    // refused during parsing and never reaches `RunBench`.
    command->add_option("sections", options.sections, "Only these")
        ->check(CLI::IsMember(autoplay::BenchSectionNames()));
    command->add_option("--cores", options.cores, "Keep to the first N CPUs, and have software GL draw on N threads")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // The default shown in the help is read from `options.window` here, so the struct must hold
    // its initial values before this call.
    command->add_option("--window", options.window, "The window's size in pixels, for the frames and the loading")
        ->type_name("WxH")
        ->capture_default_str();
    return command;
}

// Positionals are filled in the order they are added. In `gallery out boss map` the folder is
// `out`, and the prefixes are `boss` and `map`.
CLI::App* AddGalleryCommand(CLI::App& app, autoplay::GalleryOptions& options) {
    CLI::App* command = app.add_subcommand("gallery", "Save a picture of each screen, boss and level");
    command->add_option("folder", options.folder, "Where the PNG files go")->required();
    command->add_option("prefixes", options.prefixes, "Only the scenes whose names begin so");
    // The check looks at what is typed, not at the struct's own default. A changed default has to
    // be kept within the two limits by hand.
    command->add_option("--height", options.height, "The height of the virtual screen")
        ->check(CLI::Range(kLeastHeight, kGreatestHeight))
        ->capture_default_str();
    command->add_option("-j,--jobs", options.jobs, "Pictures taken at once")->check(CLI::PositiveNumber);
    // Unlike the other options, this one is written straight into the engine's global settings. It
    // is therefore in force as soon as parsing ends, before `RunGallery` starts, and is no part of
    // `GalleryOptions`.
    command->add_flag("--tablet", engine::settings().tablet, "Lay the screens out as on a tablet");
    return command;
}

// Whatever is checked here is refused before a level is played, so the numbers that `RunLevels`
// gets from the command line are within these ranges.
CLI::App* AddLevelsCommand(CLI::App& app, autoplay::LevelsOptions& options) {
    CLI::App* command = app.add_subcommand("levels", "Play levels, and fail unless each is won");
    // Has to come before the options are added, since each takes over these defaults at its
    // creation. It spares a `capture_default_str` on every one.
    command->option_defaults()->always_capture_default();
    command->add_option("levels", options.names, "Levels as 2-10, or worlds as 2; all if none is named");
    command->add_flag("--casual", options.casual, "Play as a casual player instead of an expert");
    // Both ends are allowed, so -10 and 10 pass and 11 is an error.
    command->add_option("--speed-level", options.speedLevel, "The adaptive difficulty")->check(CLI::Range(-10, 10));
    command->add_option("--tries", options.tries, "Attempts allowed for each level")->check(CLI::PositiveNumber);
    command->add_option("--stars", options.stars, "The stars that a win needs")->check(CLI::Range(1, 3));
    command->add_flag("--every-try", options.everyTry, "Play on after a win, to see how often it comes");
    command->add_option("--seed", options.seed, "Of the first try; the same seed plays the same game");
    command->add_option("--height", options.height, "The height of the virtual screen")
        ->check(CLI::Range(kLeastHeight, kGreatestHeight));
    command->add_option("-j,--jobs", options.jobs, "Levels played at once")->check(CLI::PositiveNumber);
    // CLI11 counts the uses of a flag that is bound to a number, so `-vv` asks for the shots as
    // well.
    command->add_flag("-v,--verbose", options.verbosity, "Print each try and each lost field; twice, each shot");
    command->add_option("--losses", options.lossFolder, "Save a picture of each lost field in this folder");
    command->add_flag("--goals", options.goals, "Say where the goals that are easily missed were earned");
    return command;
}

CLI::App* AddTuneCommand(CLI::App& app, autoplay::TuneOptions& options) {
    CLI::App* command = app.add_subcommand("tune", "Measure the levels' speeds, star scores and rivals");
    // Set before the options, so that the help shows the struct's values for them.
    command->option_defaults()->always_capture_default();
    command->add_option("levels", options.names, "Levels as 2-10, or worlds as 2; all if none is named");
    command->add_option("--table", options.table, "The file whose lines are replaced");
    command->add_option("--plot", options.plot, "Where the picture of the difficulty goes");
    // Narrower than in the other commands: fewer than 4 tries or more than 200 are refused, not
    // clamped.
    command->add_option("--tries", options.tries, "More take longer and measure better")->check(CLI::Range(4, 200));
    command->add_option("-j,--jobs", options.jobs, "Levels played at once")->check(CLI::PositiveNumber);
    return command;
}

// Takes no positional arguments. The stretch to play is limited with `--until`, and without it the
// struct's own value for `lastLevel` stands.
CLI::App* AddCampaignCommand(CLI::App& app, autoplay::CampaignOptions& options) {
    CLI::App* command = app.add_subcommand("campaign", "Play the game from its first start to its end");
    command->option_defaults()->always_capture_default();
    command->add_option("--until", options.lastLevel, "The last level, as 2-10, or the last world, as 2");
    command->add_option("--levels-a-day", options.levelsADay, "Wins between restarts")->check(CLI::PositiveNumber);
    command->add_option("--tries", options.tries, "Attempts allowed for each level")->check(CLI::PositiveNumber);
    command->add_option("--seed", options.seed, "The same seed plays the same game");
    command->add_option("--height", options.height, "The height of the virtual screen")
        ->check(CLI::Range(kLeastHeight, kGreatestHeight));
    return command;
}

// The `-v` here is bound to `verbose`, while that of `levels` is bound to `verbosity` and has a
// second step.
CLI::App* AddMonkeyCommand(CLI::App& app, autoplay::MonkeyOptions& options) {
    CLI::App* command = app.add_subcommand("monkey", "Tap at random, and fail on a trap or a missing resource");
    command->option_defaults()->always_capture_default();
    command->add_option("--seed", options.seed, "Chooses the profile, the screen and every move");
    command->add_option("--seeds", options.seeds, "How many to run, counting up")->check(CLI::PositiveNumber);
    command->add_option("--frames", options.frames, "For each seed")->check(CLI::PositiveNumber);
    command->add_option("-j,--jobs", options.jobs, "Seeds run at once")->check(CLI::PositiveNumber);
    command->add_flag("-v,--verbose", options.verbose, "Print each move");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Zingbolt! 2 without a player or a display.", "zingbolt-autoplay");
    // Exactly one command: none at all is a parse error, so one of the tests further down is bound
    // to hold.
    app.require_subcommand(1);
    autoplay::BenchOptions benchOptions;
    const CLI::App* bench = AddBenchCommand(app, benchOptions);
    autoplay::GalleryOptions galleryOptions;
    const CLI::App* gallery = AddGalleryCommand(app, galleryOptions);
    autoplay::LevelsOptions levelsOptions;
    const CLI::App* levels = AddLevelsCommand(app, levelsOptions);
    autoplay::TuneOptions tuneOptions;
    const CLI::App* tune = AddTuneCommand(app, tuneOptions);
    autoplay::CampaignOptions campaignOptions;
    const CLI::App* campaign = AddCampaignCommand(app, campaignOptions);
    autoplay::MonkeyOptions monkeyOptions;
    const CLI::App* monkey = AddMonkeyCommand(app, monkeyOptions);
    // The macro returns from `main` when parsing throws. That covers wrong input and also
    // `--help`, which prints its text and exits with success, so nothing below runs in either
    // case.
    CLI11_PARSE(app, argc, argv);

    // Stays false if no branch is taken. A new command that is registered but not added to this
    // chain would parse well and still exit with failure.
    bool succeeded = false;
    if (bench->parsed()) succeeded = autoplay::RunBench(benchOptions);
    if (gallery->parsed()) succeeded = autoplay::RunGallery(galleryOptions);
    if (levels->parsed()) succeeded = autoplay::RunLevels(levelsOptions);
    if (tune->parsed()) succeeded = autoplay::RunTuning(tuneOptions);
    if (campaign->parsed()) succeeded = autoplay::RunCampaign(campaignOptions);
    if (monkey->parsed()) succeeded = autoplay::RunMonkeys(monkeyOptions);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
