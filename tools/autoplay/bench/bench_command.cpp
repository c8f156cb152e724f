/*
 * Measures speed, loading time, memory and idle CPU use, and prints each figure beside its aim.
 * RunBench turns the options into a Setup, limits the CPUs, picks rows from the section table and
 * runs them one after another, each in its own process. The sections open their own Driver, except
 * the background one, which runs the real window loop. The CPU limit and the SDL variables have to
 * be in place before a section opens its window, because threads and processes take them over when
 * they start.
 */
#include "tools/autoplay/bench/bench_command.h"

#include <fmt/core.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "desktop/desktop_app.h"
#include "desktop/launcher.h"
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

// What every section is measured on.
struct Setup {
    DriverOptions screen;  // Only the window and the virtual screen; the frames and the loading keep to them.
    // Without a value, the threads keep whatever CPUs they have.
    std::optional<int> cores;
};

// Software GL lets some of the threads that it starts with its window, such as its shader cache's writer, run on every
// CPU of the machine, whatever their creator was kept to.
void KeepGlThreadsToCores(const Setup& setup) {
    cpu_set_t chosen;
    // Reads the calling thread's own mask, which KeepToCores has already narrowed, and uses it as
    // the pattern for the others. Call this after the driver has opened its window, since only
    // threads that exist by then are listed.
    if (!setup.cores || sched_getaffinity(0, sizeof chosen, &chosen) != 0) return;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string name = task.path().filename().string();
        pid_t thread = 0;
        // The entries are named by thread number. A name that does not parse leaves 0, which must
        // be skipped, because to sched_setaffinity 0 means the calling thread.
        std::from_chars(name.data(), name.data() + name.size(), thread);
        if (thread > 0) sched_setaffinity(thread, sizeof chosen, &chosen);
    }
}

DriverOptions WithGlAndSound(DriverOptions screen) {
    screen.display = Display::Offscreen;
    screen.record = false;
    screen.mixesSound = true;
    return screen;
}

void PrintFigure(std::string_view name, double value, std::string_view unit, std::string_view remark) {
    fmt::print("  {:<34}{:>8.1f} {:<3} {}\n", name, value, unit, remark);
}

// Both halves are needed: without the first, a moment before any Loader shows would count as done.
bool LoaderIsDone() { return Resources() && !Current<Loader>(); }

// The last level of a world has its boss.
LevelNumber LastLevelOf(int world) { return {world, gPlayerProfile.LevelCount(world)}; }

void MeasurePlay(const Setup& /*setup*/) {
    double ms = 0;
    std::int64_t frames = 0;
    for (int world = kFirstWorld; world <= kLastWorld; ++world) {
        // The heading's "15 levels" is written out by hand, so it has to follow any change to
        // these numbers or to the range of worlds.
        for (const int number : {5, 12, 19}) {
            LevelTrial trial({world, number}, {.record = false});
            const std::int64_t framesBefore = trial.driver.FramesRun();
            // The clock starts after the trial is built, so that loading the level counts neither
            // as time nor as frames.
            const Stopwatch cpu(Stopwatch::kProcessCpu);
            // The fixed seed keeps runs comparable.
            trial.Play(kExpert, /*speedLevel=*/0, /*seed=*/1);
            ms += cpu.Ms();
            frames += trial.driver.FramesRun() - framesBefore;
        }
    }
    fmt::print("Play without GL, a draw after every update, the player's thinking included\n");
    // Divides the time that the frames stand for by the CPU time spent on them. At 60 frames a
    // second, 12000 frames are 200000 ms of play; done in 1000 ms, they give 200.
    PrintFigure(fmt::format("{} frames of 15 levels", frames),
                static_cast<double>(frames) * 1000 / kFramesPerSecond / ms, "x", "real time; aim: 200 or more");
}

struct FrameSamples {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    int mostDrawCalls = 0;
    engine::Size window;
};

// Plays the scene twice on one driver and pools the samples of both rounds. The scene decides how
// many frames there are by how often it calls back.
FrameSamples SampleFrames(const BusyScene& scene, Display display, const Setup& setup) {
    constexpr int kRounds = 2;
    DriverOptions options = setup.screen;
    options.display = display;
    Driver driver(options);
    KeepGlThreadsToCores(setup);
    LoadFinishedGame(driver);
    FrameSamples samples{.window = engine::WindowSize()};
    for (int round = 0; round < kRounds; ++round) {
        ClearScreen(driver);
        // Starts afresh in each round, so the first frame of each is drawn but not sampled.
        bool warm = false;
        scene.play(driver, [&] {
            // A player's pictures have reached GL long before; the frames that led here were not rasterised.
            if (!std::exchange(warm, true)) return driver.StepRasterised();
            const Stopwatch wall(Stopwatch::kWall);
            const Stopwatch cpu(Stopwatch::kProcessCpu);
            driver.StepRasterised();
            // The CPU clock is started last and read first, so that neither the wall clock's
            // handling nor the bookkeeping falls into its figure.
            samples.cpuMs.push_back(cpu.Ms());
            samples.wallMs.push_back(wall.Ms());
            samples.mostDrawCalls = std::max(samples.mostDrawCalls, engine::renderer().DrawCalls());
        });
    }
    return samples;
}

void PrintFramesHeading(engine::Size window, std::optional<int> cores) {
    const std::string onCores = cores ? fmt::format(", on {} core{}", *cores, *cores == 1 ? "" : "s") : "";
    fmt::print("Frames of the busiest scenes at {} x {}{}, in ms; aims: own work under 2, whole frame under 16.7\n",
               window.width, window.height, onCores);
    fmt::print("  {:<18}{:>7}{:>11}{:>14}{:>11}{:>17}{:>12}\n", "", "frames", "own 99%", "whole median", "whole 99%",
               "median CPU time", "most draws");
}

void MeasureFrames(const Setup& setup) {
    // The column widths repeat those in PrintFramesHeading; change both together.
    constexpr std::string_view kRow = "  {:<18}{:>7}{:>11.2f}{:>14.1f}{:>11.1f}{:>17.1f}{:>12}\n";
    bool headed = false;
    for (const BusyScene& scene : BusyScenes()) {
        // The same scene runs twice: without a display for the game's own work, then with GL for
        // the whole frame. The own work is judged by CPU time, so waiting does not count against
        // it.
        const FrameSamples own = SampleFrames(scene, Display::Headless, setup);
        const FrameSamples whole = SampleFrames(scene, Display::Offscreen, setup);
        // The heading names the window that GL really drew in.
        if (!std::exchange(headed, true)) PrintFramesHeading(whole.window, setup.cores);
        fmt::print(kRow, scene.name, own.cpuMs.size(), Percentile(own.cpuMs, kNearlyAll),
                   Percentile(whole.wallMs, kMedian), Percentile(whole.wallMs, kNearlyAll),
                   Percentile(whole.cpuMs, kMedian), whole.mostDrawCalls);
    }
}

// Times a screen from asking for it until its first frame is complete, and keeps the slowest.
class LoadTimer {
public:
    void Time(Driver& driver, const std::function<void()>& open) {
        // Clearing comes before the clocks start, so taking down the previous screen is not
        // charged to the next one.
        ClearScreen(driver);
        const Stopwatch wall(Stopwatch::kWall);
        const Stopwatch cpu(Stopwatch::kProcessCpu);
        open();
        driver.StepRasterised();
        // The two maxima are kept apart, so the printed wall and CPU times may belong to different
        // worlds.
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

void MeasureLoading(const Setup& setup) {
    fmt::print("Loading, fades aside\n");
    // The clocks start before the driver exists, because opening the window is part of the figure.
    const Stopwatch wall(Stopwatch::kWall);
    const Stopwatch cpu(Stopwatch::kProcessCpu);
    Driver driver(WithGlAndSound(setup.screen));
    KeepGlThreadsToCores(setup);
    const auto server = desktop::ArrangeScoreServer();
    driver.Launch(desktop::CreateDesktopApp());
    driver.StepRasterised();
    driver.RunUntil(LoaderIsDone);
    // Draws once more after the loader has gone, so that the menu's first frame is included.
    driver.StepRasterised();
    PrintFigure("from no window to the main menu", wall.Ms(), "ms",
                fmt::format("({:.0f} ms of CPU time); aim: under 1000", cpu.Ms()));

    // From here on a finished profile is loaded, and one frame is drawn before the timers begin,
    // so that this load is not part of their figures.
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

// Shows the map and the last level of each world for three seconds. Only one frame in each second
// is certain to be rasterised, which puts the pictures to use without the cost of drawing them
// all.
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

void MeasureMemory(const Setup& /*setup*/) {
    constexpr int kWarmingRounds = 2;
    constexpr int kFurtherRounds = 4;
    double bare = 0;
    // The bare window is measured in a process of its own, since a peak never falls and would
    // otherwise take in the game's memory.
    const auto measureBareWindow = [](int) {
        Driver driver({.display = Display::Offscreen});
        driver.StepRasterised();
        return PeakResidentMegabytes();
    };
    // If that process fails, the baseline is 0 and the next figure shows the whole peak.
    RunInProcesses(1, 1, measureBareWindow, [&](int, std::optional<double> peak) { bare = peak.value_or(0); });

    Driver driver(WithGlAndSound({}));
    const auto server = desktop::ArrangeScoreServer();
    LoadFinishedGame(driver);
    // The first rounds fill whatever is kept after its first use; only growth after them is
    // reported as growth.
    for (int round = 0; round < kWarmingRounds; ++round) VisitEveryWorld(driver);
    const double warm = ResidentMegabytes();
    for (int round = 0; round < kFurtherRounds; ++round) VisitEveryWorld(driver);

    fmt::print("Memory, with sound and the score server, in rounds of every map and a level of each\n");
    PrintFigure("a bare GL window", bare, "MB", "");
    // The peak covers the whole life of this process, including the further rounds.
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
    // The share is of one core: 30 ms of CPU time in 3000 ms is 1%, and several busy threads can
    // pass 100%.
    PrintFigure("CPU use", 100 * cpu.Ms() / wall.Ms(), "%", "of one core; aim: next to none");
    kill(getpid(), SIGTERM);  // The window's loop takes it for a request to quit.
}

// The driver has no loop of its own to idle in, so this runs the real one.
void MeasureBackground(const Setup& /*setup*/) {
    const engine::TemporaryFolder data;
    engine::SetWritableFolder(data.Path());
    const auto server = desktop::ArrangeScoreServer();
    // Declared after the folder and the server, so it is destroyed, and thereby joined, before
    // they are.
    std::jthread watcher;
    // Posts itself again until loading is over. It is a std::function because a lambda held by
    // auto could not name itself, and it has to outlive the loop that calls it.
    const std::function<void()> leaveOnceLoaded = [&] {
        if (!LoaderIsDone()) return engine::Post(leaveOnceLoaded);
        // The application goes into the background before the watcher starts, so the measured time
        // is all idle.
        engine::Engine::Current()->EnterBackground();
        watcher = std::jthread(WatchIdleProcessThenQuit);
    };
    const bool ran = engine::RunInWindow(engine::Size{kVirtualWidth, DriverOptions{}.height}, [&] {
        engine::Post(leaveOnceLoaded);
        return desktop::CreateDesktopApp();
    });
    // Ending the process without an answer is how this section reports failure to RunBench.
    if (!ran) std::exit(EXIT_FAILURE);
}

struct Section {
    const char* name;
    void (*measure)(const Setup& setup);
};

// The order here is the order of running and of BenchSectionNames.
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

std::optional<DriverOptions> ScreenForWindow(std::string_view size) {
    const std::optional<engine::Size> window = desktop::ReadWindowSize(size);
    if (!window) return std::nullopt;
    // Rounded down, as the game fits its virtual screen to a window.
    const int height = window->height * kVirtualWidth / window->width;
    if (height < kLeastHeight || height > kGreatestHeight) {
        engine::Log(
            "Bad window size \"{}\": its virtual screen would be {} x {}, and the game wants a portrait one {} to "
            "{} high",
            size, kVirtualWidth, height, kLeastHeight, kGreatestHeight);
        return std::nullopt;
    }
    // The scale comes from the width alone, and the exact window goes along because of the
    // rounding. At a virtual width of 320, 641 x 1136 pixels give a height of 567 and a scale of
    // about 2.003, which make only 1135.8 pixels.
    const float pixelScale = static_cast<float>(window->width) / kVirtualWidth;
    return DriverOptions{.height = height, .pixelScale = pixelScale, .window = window};
}

bool KeepToCores(int cores) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        engine::Log("Cannot tell which CPUs this process may use: {}", std::strerror(errno));
        return false;
    }
    // This check also lets the loop below end, as it runs until enough allowed CPUs are found.
    if (cores > CPU_COUNT(&allowed)) {
        engine::Log("--cores {} is more than the {} CPUs that this process may use", cores, CPU_COUNT(&allowed));
        return false;
    }
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    // Takes the lowest allowed numbers: with 2, 3, 6 and 7 allowed, two cores means 2 and 3. For 0
    // the set stays empty, and the system refuses it below.
    for (int cpu = 0, taken = 0; taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    if (sched_setaffinity(0, sizeof chosen, &chosen) != 0) {
        engine::Log("Cannot keep to {} CPUs: {}", cores, std::strerror(errno));
        return false;
    }
    // Software GL starts as many drawing threads as this says, or one for each CPU of the machine.
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), /*overwrite=*/1);
    return true;
}

bool RunBench(const BenchOptions& options) {
    const std::optional<DriverOptions> screen = ScreenForWindow(options.window);
    if (!screen || (options.cores && !KeepToCores(*options.cores))) return false;
    const Setup setup{.screen = *screen, .cores = options.cores};
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    std::vector<Section> chosen(std::begin(kSections), std::end(kSections));
    // An empty list keeps every section; a name that is not in the table selects nothing.
    std::erase_if(chosen, [&](const Section& section) {
        return !options.sections.empty() && std::ranges::count(options.sections, section.name) == 0;
    });

    // Each starts in a fresh process, with nothing loaded and no memory spent.
    const auto measure = [&](int index) {
        const engine::LogCapture quiet;
        // The index counts within the chosen sections, not within the table.
        chosen[index].measure(setup);
        return true;
    };
    bool succeeded = true;
    RunInProcesses(static_cast<int>(chosen.size()), /*atOnce=*/1, measure, [&](int index, std::optional<bool> done) {
        if (!done) fmt::print("Measuring \"{}\" failed\n", chosen[index].name);
        // One failure settles the answer, but the sections after it still run.
        succeeded = succeeded && done;
    });
    return succeeded;
}

}  // namespace autoplay
