/*
 * Checks the two settings that a benchmark takes: a window size given as text, which becomes the
 * options of a driver, and a number of CPUs to keep to. Sizes and CPU counts that cannot be met
 * must be refused with a single logged line. The CPU limit changes the process it is called in, so
 * its success is tested in a process apart.
 */
#include <gmock/gmock.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/application.h"
#include "engine/log.h"
#include "tools/autoplay/bench/bench_command.h"
#include "tools/autoplay/processes.h"

namespace autoplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// At most scales the virtual screen's height times the scale misses the window's height by a fraction of a pixel.
TEST(BenchOptionsTest, GivesTheWindowExactlyTheSizeAsked) {
    // The third value is the window's height divided by the scale and rounded down: 721x1300 gives
    // 1300 * 640 / 721 = 1153.95, hence 1153.
    for (const auto& [size, window, height] : {
             std::tuple{"640x1136", engine::Size{640, 1136}, 1136},
             {"720x1280", {720, 1280}, 1137},
             {"1080x1920", {1080, 1920}, 1137},
             {"721x1300", {721, 1300}, 1153},
             {"640x960", {640, 960}, 960},
             {"1000x2166", {1000, 2166}, 1386},
         }) {
        const std::optional<DriverOptions> screen = ScreenForWindow(size);
        ASSERT_TRUE(screen) << size;
        EXPECT_EQ(screen->height, height) << size;
        EXPECT_FLOAT_EQ(screen->pixelScale, static_cast<float>(window.width) / kVirtualWidth) << size;
        const Driver driver(*screen);
        EXPECT_EQ(engine::WindowSize(), window) << size;
    }
}

TEST(BenchOptionsTest, RefusesWindowsThatTheScreensCannotBeLaidOutIn) {
    // 640x959 is one pixel shorter than the shortest size accepted above, and 1000x2170 is
    // slightly taller than the accepted 1000x2166. The rest are too wide or badly written.
    for (const char* size : {"640x959", "1000x2170", "1136x640", "800x800", "720 x 1280", "720x"}) {
        const engine::LogCapture log;
        EXPECT_FALSE(ScreenForWindow(size)) << size;
        EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Bad window size"))) << size;
    }
}

TEST(BenchOptionsTest, KeepsToTheFirstCpusThatItMayUse) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const int available = CPU_COUNT(&allowed);
    {
        const engine::LogCapture log;
        EXPECT_FALSE(KeepToCores(available + 1));
        EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("more than the")));
    }

    // The test's own process must keep all its CPUs.
    const int cores = std::min(available, 2);
    const auto keep = [&](int) {
        cpu_set_t kept;
        if (!KeepToCores(cores) || sched_getaffinity(0, sizeof kept, &kept) != 0) return false;
        // Walks the allowed CPUs in rising order: with 1, 3 and 5 allowed and two cores asked, 1
        // and 3 must be kept. The loop ends because cores is no more than available.
        for (int cpu = 0, seen = 0; seen < cores; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed)) continue;
            if (!CPU_ISSET(cpu, &kept)) return false;
            ++seen;
        }
        const char* threads = std::getenv("LP_NUM_THREADS");
        // The equal count rules out further CPUs beside those found by the loop.
        return CPU_COUNT(&kept) == cores && threads && std::string_view(threads) == std::to_string(cores);
    };
    // An empty result differs from true, so a process that gives no answer fails the test as well.
    RunInProcesses(1, 1, keep, [](int, std::optional<bool> kept) { EXPECT_EQ(kept, true); });
}

}  // namespace
}  // namespace autoplay
