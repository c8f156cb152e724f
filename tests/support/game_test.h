#pragma once

#include <gmock/gmock.h>

#include "engine/log.h"
#include "framework/bridges/host_methods.h"
#include "game/profile/player_profile.h"
#include "tests/support/fake_host.h"
#include "tests/support/fake_http.h"
#include "tools/autoplay/screens.h"

// The whole game, loaded with a new profile on a fake host and network, and waiting on an empty stage.
// Prepare `profile`, Open a screen and Tap its buttons. A test fails if any picture or element was missing.
class GameTest : public testing::Test {
protected:
    explicit GameTest(autoplay::DriverOptions options = {}) : driver(std::move(options)) {}
    ~GameTest() override { EXPECT_FALSE(log.Contains("MISSING")); }

    // Quits, and loads the game again from the same files.
    void Relaunch() { stage = &autoplay::LoadGame(driver); }

    void RelaunchAsTablet() {
        host.Answer(NVKSink::kIsTablet, true);
        Relaunch();
    }

    // Pushes a screen over the current one and lets it come in.
    template <typename Screen, typename... Args>
    Screen& Open(Args&&... args) {
        Screen& screen = Board::Push<Screen>(std::forward<Args>(args)...);
        driver.RunUntil(autoplay::ScreenIsReady);
        return screen;
    }

    template <typename Screen>
    Screen* WaitFor() {
        return autoplay::WaitFor<Screen>(driver);
    }

    void Tap(IntCode button) { EXPECT_TRUE(autoplay::TapButton(driver, button)) << "no button " << int{button}; }

    // Runs until the stage is current again, and answers what it was told: nothing after a silent pop.
    std::optional<int> ClosingMessage() {
        return WaitFor<autoplay::Stage>() ? std::exchange(stage->message, std::nullopt) : std::nullopt;
    }

    FakeHost host;
    FakeHttp http;
    autoplay::Driver driver;
    autoplay::Stage* stage = &autoplay::LoadGame(driver);
    engine::LogCapture log;
    PlayerProfile& profile = gPlayerProfile;
};
