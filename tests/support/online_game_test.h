#pragma once

#include "tests/support/game_test.h"
#include "tools/autoplay/local_server.h"

// A GameTest whose requests go to a real score server in place of `http`. A contest is running, and the game has
// heard of it.
class OnlineGameTest : public GameTest {
protected:
    explicit OnlineGameTest(autoplay::DriverOptions options = {}) : GameTest(std::move(options)) {
        host.On(NVKSink::kMd5, [](const FakeHost::Arguments& text) -> engine::NativeValue {
            return server::Md5(std::get<std::string>(text.at(0)));
        });
        Relaunch();
        Settle();
    }

    void Settle() { scoreServer.Settle(driver); }

    autoplay::LocalServer scoreServer;
};
