#include "tools/autoplay/bench/bench_command.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "desktop/desktop_app.h"
#include "desktop/own_server.h"
#include "engine/engine.h"
#include "engine/sdl/main_loop.h"
#include "game/assets/catalogue.h"
#include "game/profile/player_profile.h"
#include "game/screens/menus/loader.h"
#include "tools/autoplay/bench/busy_scenes.h"
#include "tools/autoplay/bench/meters.h"
#include "tools/autoplay/levels/level_trial.h"
#include "tools/autoplay/processes.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/shortcuts.h"

namespace autoplay {
namespace {

constexpr double kMedian = 0.5;
constexpr double kNearlyAll = 0.99;

const DriverOptions kWithGlAndSound{.display = Display::Offscreen, .record = false, .mixesSound = true};

void PrintFigure(std::string_view name, double value, std::string_view unit, std::string_view remark) {
    fmt::print("  {:<34}{:>8.1f} {:<3} {}\n", name, value, unit, remark);
}

bool LoaderIsDone() { return Resources() && !Current<Loader>(); }

// The last level of a world has its boss.
LevelNumber LastLevelOf(int world) { return {world, gPlayerProfile.LevelCount(world)}; }

void MeasurePlay() {
    double ms = 0;
    std::int64_t frames = 0;
    for (int world = kFirstWorld; world <= kLastWorld; ++world) {
        for (const int number : {5, 12, 19}) {
            LevelTrial trial({world, number}, {.record = false});
            const std::int64_t framesBefore = trial.driver.FramesRun();
            const Stopwatch cpu(Stopwatch::kProcessCpu);
            trial.Play(kExpert, /*speedLevel=*/0, /*seed=*/1);
            ms += cpu.Ms();
            frames += trial.driver.FramesRun() - framesBefore;
        }
    }
    fmt::print("Play without GL, a draw after every update, the player's thinking included\n");
    PrintFigure(fmt::format("{} frames of 15 levels", frames),
                static_cast<double>(frames) * 1000 / kFramesPerSecond / ms, "x", "real time; aim: 200 or more");
}

struct FrameSamples {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    int mostDrawCalls = 0;
};

FrameSamples SampleFrames(const BusyScene& scene, Display display) {
    constexpr int kRounds = 2;
    Driver driver({.display = display});
    LoadFinishedGame(driver);
    FrameSamples samples;
    for (int round = 0; round < kRounds; ++round) {
        ClearScreen(driver);
        bool warm = false;
        scene.play(driver, [&] {
            // A player's pictures have reached GL long before; the frames that led here were not rasterised.
            if (!std::exchange(warm, true)) return driver.StepRasterised();
            const Stopwatch wall(Stopwatch::kWall);
            const Stopwatch cpu(Stopwatch::kProcessCpu);
            driver.StepRasterised();
            samples.cpuMs.push_back(cpu.Ms());
            samples.wallMs.push_back(wall.Ms());
            samples.mostDrawCalls = std::max(samples.mostDrawCalls, engine::renderer().DrawCalls());
        });
    }
    return samples;
}

void MeasureFrames() {
    constexpr std::string_view kRow = "  {:<18}{:>7}{:>11.2f}{:>14.1f}{:>11.1f}{:>17.1f}{:>12}\n";
    fmt::print("Frames of the busiest scenes at 640 x 1136, in ms; aims: own work under 2, whole frame under 16.7\n");
    fmt::print("  {:<18}{:>7}{:>11}{:>14}{:>11}{:>17}{:>12}\n", "", "frames", "own 99%", "whole median", "whole 99%",
               "median CPU time", "most draws");
    for (const BusyScene& scene : BusyScenes()) {
        const FrameSamples own = SampleFrames(scene, Display::Headless);
        const FrameSamples whole = SampleFrames(scene, Display::Offscreen);
        fmt::print(kRow, scene.name, own.cpuMs.size(), Percentile(own.cpuMs, kNearlyAll),
                   Percentile(whole.wallMs, kMedian), Percentile(whole.wallMs, kNearlyAll),
                   Percentile(whole.cpuMs, kMedian), whole.mostDrawCalls);
    }
}

// Times a screen from asking for it until its first frame is complete, and keeps the slowest.
class LoadTimer {
public:
    void Time(Driver& driver, const std::function<void()>& open) {
        ClearScreen(driver);
        const Stopwatch wall(Stopwatch::kWall);
        const Stopwatch cpu(Stopwatch::kProcessCpu);
        open();
        driver.StepRasterised();
        wallMs_ = std::max(wallMs_, wall.Ms());
        cpuMs_ = std::max(cpuMs_, cpu.Ms());
    }

    void Print(std::string_view name) const {
        PrintFigure(name, wallMs_, "ms", fmt::format("({:.0f} ms of CPU time); aim: under 200", cpuMs_));
    }

private:
    double wallMs_ = 0;
    double cpuMs_ = 0;
};

void MeasureLoading() {
    fmt::print("Loading, fades aside\n");
    const Stopwatch wall(Stopwatch::kWall);
    const Stopwatch cpu(Stopwatch::kProcessCpu);
    Driver driver(kWithGlAndSound);
    const auto server = desktop::ArrangeScoreServer();
    driver.Launch(desktop::CreateDesktopApp());
    driver.StepRasterised();
    driver.RunUntil(LoaderIsDone);
    driver.StepRasterised();
    PrintFigure("from no window to the main menu", wall.Ms(), "ms",
                fmt::format("({:.0f} ms of CPU time); aim: under 1000", cpu.Ms()));

    LoadFinishedGame(driver);
    driver.StepRasterised();
    LoadTimer levels;
    LoadTimer maps;
    for (int world = 0; world < kWorldCount; ++world) {
        maps.Time(driver, [&] { JumpToMap(world); });
        levels.Time(driver, [&] { JumpToLevel(LastLevelOf(world)); });
    }
    levels.Print("into a level, slowest world");
    maps.Print("into a map, slowest world");
}

void VisitEveryWorld(Driver& driver) {
    const auto look = [&] {
        for (int second = 0; second < 3; ++second) {
            driver.StepRasterised();
            driver.Step(kFramesPerSecond);
        }
    };
    for (int world = 0; world < kWorldCount; ++world) {
        JumpToMap(world);
        look();
        JumpToLevel(LastLevelOf(world));
        look();
    }
}

void MeasureMemory() {
    constexpr int kWarmingRounds = 2;
    constexpr int kFurtherRounds = 4;
    double bare = 0;
    const auto measureBareWindow = [](int) {
        Driver driver({.display = Display::Offscreen});
        driver.StepRasterised();
        return PeakResidentMegabytes();
    };
    RunInProcesses(1, 1, measureBareWindow, [&](int, std::optional<double> peak) { bare = peak.value_or(0); });

    Driver driver(kWithGlAndSound);
    const auto server = desktop::ArrangeScoreServer();
    LoadFinishedGame(driver);
    for (int round = 0; round < kWarmingRounds; ++round) VisitEveryWorld(driver);
    const double warm = ResidentMegabytes();
    for (int round = 0; round < kFurtherRounds; ++round) VisitEveryWorld(driver);

    fmt::print("Memory, with sound and the score server, in rounds of every map and a level of each\n");
    PrintFigure("a bare GL window", bare, "MB", "");
    PrintFigure("the game's peak above that", PeakResidentMegabytes() - bare, "MB", "aim: at most 150");
    PrintFigure(fmt::format("growth over {} more rounds", kFurtherRounds), ResidentMegabytes() - warm, "MB",
                "aim: none");
}

void WatchIdleProcessThenQuit() {
    std::this_thread::sleep_for(std::chrono::seconds(2));  // Decoders and requests come to their end.
    const Stopwatch wall(Stopwatch::kWall);
    const Stopwatch cpu(Stopwatch::kProcessCpu);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    fmt::print("In the background\n");
    PrintFigure("CPU use", 100 * cpu.Ms() / wall.Ms(), "%", "of one core; aim: next to none");
    kill(getpid(), SIGTERM);  // The window's loop takes it for a request to quit.
}

// The driver has no loop of its own to idle in, so this runs the real one.
void MeasureBackground() {
    const engine::TemporaryFolder data;
    engine::SetWritableFolder(data.Path());
    const auto server = desktop::ArrangeScoreServer();
    std::jthread watcher;
    const std::function<void()> leaveOnceLoaded = [&] {
        if (!LoaderIsDone()) return engine::Post(leaveOnceLoaded);
        engine::Engine::Current()->EnterBackground();
        watcher = std::jthread(WatchIdleProcessThenQuit);
    };
    const bool ran = engine::RunInWindow(engine::Size{kVirtualWidth, DriverOptions{}.height}, [&] {
        engine::Post(leaveOnceLoaded);
        return desktop::CreateDesktopApp();
    });
    if (!ran) std::exit(EXIT_FAILURE);
}

struct Section {
    const char* name;
    void (*measure)();
};

constexpr Section kSections[] = {
    {"play", MeasurePlay},     {"frames", MeasureFrames},         {"loading", MeasureLoading},
    {"memory", MeasureMemory}, {"background", MeasureBackground},
};

}  // namespace

std::vector<std::string> BenchSectionNames() {
    std::vector<std::string> names;
    for (const Section& section : kSections) names.emplace_back(section.name);
    return names;
}

bool RunBench(const BenchOptions& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    std::vector<Section> chosen(std::begin(kSections), std::end(kSections));
    std::erase_if(chosen, [&](const Section& section) {
        return !options.sections.empty() && std::ranges::count(options.sections, section.name) == 0;
    });

    // Each starts in a fresh process, with nothing loaded and no memory spent.
    const auto measure = [&](int index) {
        const engine::LogCapture quiet;
        chosen[index].measure();
        return true;
    };
    bool succeeded = true;
    RunInProcesses(static_cast<int>(chosen.size()), /*atOnce=*/1, measure, [&](int index, std::optional<bool> done) {
        if (!done) fmt::print("Measuring \"{}\" failed\n", chosen[index].name);
        succeeded = succeeded && done;
    });
    return succeeded;
}

}  // namespace autoplay
