#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/scene/app_delegate.h"
#include "framework/scene/board.h"
#include "framework/scene/game_delegate.h"
#include "tools/autoplay/driver.h"

// A running scene on an empty screen, with a data folder of its own and no game behind it.
// Show a screen with Board::SetBoard<Screen>() and work it through `driver`.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(autoplay::DriverOptions options = {}) : driver(std::move(options)) { Launch(); }

    // Closes the running application and starts another on the same files.
    void Launch(std::unique_ptr<GameDelegate> game = std::make_unique<GameDelegate>()) {
        driver.Launch(std::make_unique<AppDelegate>(std::move(game)));
    }

    autoplay::Driver driver;
};
