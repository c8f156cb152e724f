/*
 * Captures stderr to check that traces stay silent until ShowTraces(true), while Log gets through
 * without it.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, TracesReachTheTerminalOnlyWhenAskedFor) {
    testing::internal::CaptureStderr();
    Trace("unasked");
    Log("fault");
    ShowTraces(true);
    Trace("asked");
    ShowTraces(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "fault\nasked\n");
}

}  // namespace
}  // namespace engine
