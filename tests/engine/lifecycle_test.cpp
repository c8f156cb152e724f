/*
 * Drives an app through an autoplay driver and compares what its recorder noted, in order, with
 * what should have arrived. Events, posted callbacks and the clock move only as the driver is told
 * to, so the results are exact. The last test needs no driver and compares Rand with the C
 * library.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/random.h"
#include "tests/support/engine_fixtures.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LifecycleTest : public testing::Test {
protected:
    LifecycleTest() { driver.Launch(std::make_unique<EventRecorder<>>(events)); }

    // Declared before driver, so that it outlives the driver and the recorder that writes to it.
    std::vector<std::string> events;
    autoplay::Driver driver{{.height = 1000}};
};

TEST_F(LifecycleTest, BackgroundAndForegroundAlternate) {
    driver.Foreground();
    driver.Background();
    driver.Background();
    driver.Foreground();
    driver.Foreground();
    PassThroughBackground();
    driver.Step();
    driver.Close();
    // Repeated calls add nothing; PassThroughBackground accounts for the second pair, and Close
    // for the last two.
    EXPECT_THAT(events, ElementsAre("background", "foreground", "background", "foreground", "background", "destroyed"));
}

TEST_F(LifecycleTest, BackgroundLiftsTheFingerAndThenNothingArrives) {
    driver.Move(1, 1);
    driver.Press(10, 100);
    driver.Move(20, 200);
    driver.Background();
    Post([&] { events.emplace_back("posted"); });
    driver.Tap(5, 5);
    driver.Back();
    driver.Close();
    // Heights are flipped: 100 from the top of 1000 becomes 900. The finger is lifted where it
    // last was, and the move before the press leaves no event.
    EXPECT_THAT(events, ElementsAre("began 10,900", "moved 20,800", "ended 20,800", "background", "destroyed"));
}

TEST_F(LifecycleTest, PostedCallbacksWaitForTheNextFrame) {
    // Joined at once, so the callback is already queued when the checks begin, though it came from
    // another thread.
    std::jthread([&] {
        Post([&] {
            events.emplace_back("first");
            Post([&] { events.emplace_back("second"); });
        });
    }).join();
    EXPECT_THAT(events, ElementsAre());
    driver.Step();
    EXPECT_THAT(events, ElementsAre("first"));
    driver.Step();
    EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(LifecycleTest, SixtyFramesAreExactlyOneSecond) {
    driver.SetDate({.year = 2023, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59});
    const std::int64_t start = WallClockMs();
    driver.Step(60);
    // A frame is no whole number of milliseconds: rounding each to 17 would give 1020.
    EXPECT_EQ(WallClockMs() - start, 1000);
    const DateTime now = LocalNow();
    EXPECT_EQ(std::tuple(now.year, now.month, now.day, now.hour, now.weekday), std::tuple(2024, 1, 1, 0, 1));
}

TEST_F(LifecycleTest, OpensOnlyWebAndMailAddresses) {
    for (const char* address : {"", "/bin/sh", "file:///etc/passwd", "--help", "https://example.org", "mailto:a@b"}) {
        OpenAddress(address);
    }
    EXPECT_THAT(driver.Recorded().openedAddresses, ElementsAre("https://example.org", "mailto:a@b"));
}

TEST(RandTest, FollowsTheCLibrarysSequence) {
    // The last seed is too large for a signed int.
    for (const unsigned seed : {0u, 1u, 20240612u, 0x7fffffffu, 0xfedcba98u}) {
        SeedRand(seed);
        std::srand(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(Rand(), std::rand()) << "seed " << seed << ", draw " << i;
    }
}

}  // namespace
}  // namespace engine
