#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "framework/scene/board.h"
#include "tests/support/fake_host.h"
#include "tests/support/fake_http.h"
#include "tools/autoplay/driver.h"

// A running scene with one empty screen, on a fake host and a fake network.
class BridgeTest : public testing::Test {
protected:
    // Notes in `heard` each answer that the platform gives it.
    class Listener : public Board {
    public:
        void InputEnded(int inputId, std::optional<std::string_view> text) override;
        void DidReceiveDataFromURL(std::string_view data) override;
        void DidNotReceiveDataFromURL() override;
        void ProductPurchased(std::string_view productId) override;
        void ProductPurchaseFailed(std::string_view productId, int error) override;
    };

    BridgeTest();

    // Quits and starts again on the same data folder.
    void Relaunch();

    // A download callback that notes the body, or "failed".
    static void NoteDownload(const char* body, int length);

public:
    // What screens, callbacks and the game delegate have been told, in order.
    static inline std::vector<std::string> heard;

protected:
    engine::LogCapture log;
    FakeHost host;
    FakeHttp http;
    autoplay::Driver driver;
};
