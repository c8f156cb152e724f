/*
 * Runs one monkey per seed and adds up what they report. RunSeed derives the profile, height,
 * tablet mode and prompts from the seed alone, saves that profile in a first start, restarts the
 * game and makes moves until the frames run out or something fails. Its Report goes to Tally,
 * directly for a single seed and otherwise by way of RunInProcesses, where a missing report counts
 * as a failure.
 */
#include "tools/autoplay/tours/monkey_command.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <sstream>

#include "engine/settings.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/maps.h"
#include "tools/autoplay/online.h"
#include "tools/autoplay/prompts.h"
#include "tools/autoplay/tours/monkey.h"
#include "tools/autoplay/tours/playthrough.h"

namespace autoplay {
namespace {

struct StartingProfile {
    const char* name;
    LevelNumber wonUpTo;  // Number 0 leaves the data folder empty.
    int coins;
    int silverTickets;
    bool knowsTutorials;
};

// As many as shares no factor with the number of heights, so that the seeds go through every pair.
constexpr StartingProfile kProfiles[] = {
    {"finished", {kLastWorld, 57}, 20'000, 12, true}, {"new", {kFirstWorld, 0}, 0, 0, false},
    {"early", {kRainbowForest, 14}, 300, 0, false},   {"middle", {kMysticalJungle, 12}, 0, 2, false},
    {"late", {kShiftingSands, 20}, 3'000, 5, true},
};
// Five profiles and three heights give 15 pairs. Seed 7 plays "early" (7 % 5 = 2) at height 960 (7
// % 3 = 1), on a tablet (7 % 7 = 0) and without the extra prompts (7 % 4 = 3).
constexpr int kHeights[] = {1136, 960, 1386};
constexpr unsigned kSeedsToATablet = 7;
constexpr unsigned kSeedsToAPesteredPlayer = 4;  // One who meets every ad, sale and prompt.

// Plain bytes, as it comes from another process.
struct Report {
    bool passed = false;
    std::int64_t frames = 0;
    std::array<char, 4096> screens{};  // A name a line.
};

const StartingProfile& ProfileFor(unsigned seed) { return kProfiles[seed % std::size(kProfiles)]; }

void SaveProfile(Driver& driver, const StartingProfile& start, bool pestered) {
    if (start.wonUpTo.number == 0) return;
    LoadGame(driver);
    WinUpTo(start.wonUpTo);
    if (start.knowsTutorials) SkipTutorials();
    gPlayerProfile.CompleteTutorial(TUT_FIRST_LEVEL_STARTED);
    gPlayerProfile.IncTokens(start.coins);
    EarnSilverTickets(start.silverTickets);
    if (pestered) {
        MakeRatingDue(driver);
        // It takes the player's coins, so it has to follow IncTokens.
        MakeSuperSaleDue();
        gPlayerProfile.SuperSaleSaveData();
    }
    // RunSeed starts the game again after this, so the monkey meets only the progress that has
    // been saved.
    gPlayerProfile.Save();
    gPlayerProfile.SaveAchievements();
}

Report RunSeed(unsigned seed, const MonkeyOptions& options) {
    const bool pestered = seed % kSeedsToAPesteredPlayer == 0;
    if (pestered) engine::settings().ads = engine::AdMode::All;
    engine::settings().tablet = seed % kSeedsToATablet == 0;
    Playthrough game({.height = kHeights[seed % std::size(kHeights)], .seed = seed, .record = false});
    game.server.AddPlayers(30);
    game.server.AddContestants(12);
    PublishNews(game.server, /*version=*/1, "https://example.org/news", "showsplash");
    SaveProfile(game.driver, ProfileFor(seed), pestered);
    game.Start();

    Monkey monkey(game, seed);
    monkey.printsMoves = options.verbose;
    std::optional<std::string> failure;
    // A move can run many frames, so the count may end above the limit. Missing resources are
    // asked for only after a move that got through.
    while (!failure && game.driver.FramesRun() < options.frames) {
        failure = monkey.Move() ? game.TakeMissingResource() : "no way on from " + FrontScreenName();
        // Renewed after each move, so the limit bounds one move rather than the whole run.
        RenewTimeLimit();
    }
    if (failure) fmt::print("seed {}, frame {}: {}\n", seed, game.driver.FramesRun(), *failure);

    Report report{.passed = !failure, .frames = game.driver.FramesRun()};
    std::string screens;
    for (const std::string& screen : monkey.ScreensSeen()) screens += screen + '\n';
    // At most 4095 characters are copied. The array starts out zeroed, so the text stays
    // terminated for Tally, which reads it as a C string.
    screens.copy(report.screens.data(), report.screens.size() - 1);
    return report;
}

// Adds up the reports and prints them.
class Tally {
public:
    void Add(unsigned seed, const std::optional<Report>& report) {
        fmt::print("seed {:<5} {:<9} ", seed, ProfileFor(seed).name);
        if (report) {
            frames_ += report->frames;
            std::istringstream screens(report->screens.data());
            // The names come from a set, so a screen is listed once per report and this counts
            // seeds, not visits.
            for (std::string screen; std::getline(screens, screen);) ++seedsBySeenScreen_[screen];
        }
        // A run that failed still has its frames and screens counted above; one without a report
        // adds only to the failures.
        if (report && report->passed) return fmt::print("ok\n");
        ++failures_;
        fmt::print("{}: replay it with --seed {} --verbose\n", report ? "FAILED" : "CRASHED, LEAKED OR HUNG", seed);
    }

    bool Finish() const {
        fmt::print("{} screens were seen, each by so many seeds:\n", seedsBySeenScreen_.size());
        for (const auto& [screen, seeds] : seedsBySeenScreen_) fmt::print("{:>6}  {}\n", seeds, screen);
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start_;
        fmt::print("{} frames in {:.0f} s, {:.0f} a second; {} seeds failed\n", frames_, time.count(),
                   static_cast<double>(frames_) / time.count(), failures_);
        return failures_ == 0;
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::map<std::string, int> seedsBySeenScreen_;
    std::int64_t frames_ = 0;
    int failures_ = 0;
};

}  // namespace

bool RunMonkeys(const MonkeyOptions& options) {
    Tally tally;
    const auto run = [&](int index) { return RunSeed(options.seed + index, options); };
    const auto add = [&](int index, const std::optional<Report>& report) { tally.Add(options.seed + index, report); };
    if (options.seeds == 1) {
        add(0, run(0));  // In this process, where a debugger can follow it.
    } else {
        RunInProcesses(options.seeds, options.jobs, run, add);
    }
    return tally.Finish();
}

}  // namespace autoplay
