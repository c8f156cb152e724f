#pragma once

#include <gtest/gtest.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "tools/autoplay/driver.h"

namespace engine {
void PrintTo(const Pixel& pixel, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Box& box, std::ostream* out);
}  // namespace engine

// A running engine whose resource folder starts empty, for tests that bring their own files. The log is captured.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(autoplay::Display display = autoplay::Display::Headless,
                        std::optional<engine::Size> window = std::nullopt);

    // Both make the folders on the way.
    static void AddFile(std::string_view path, std::string_view contents);
    static void AddPicture(std::string_view path, const engine::Picture& picture);

    engine::LogCapture log;
    engine::TemporaryFolder resources;
    autoplay::Driver driver;
};

// The same with real GL, on a screen of 640 by 960.
class PixelTest : public EngineTest {
protected:
    PixelTest() : EngineTest(autoplay::Display::Offscreen) {}
};

// Fills the folder with links to the baked resources. Writing a file there replaces its link, and leaves the baked one
// alone.
void LinkToBakedFiles(const std::string& folder);

// Drivers may round a blend differently.
testing::AssertionResult IsNear(engine::Pixel actual, engine::Pixel expected, int tolerance = 2);

// Notes every call but the frames' as a line of text, such as "began 10,20".
template <typename Base = engine::Application>
class EventRecorder : public Base {
public:
    explicit EventRecorder(std::vector<std::string>& events) : events_(events) {}
    ~EventRecorder() override { events_.emplace_back("destroyed"); }

    void OnEnterBackground() override { events_.emplace_back("background"); }
    void OnEnterForeground() override { events_.emplace_back("foreground"); }
    void OnKeyReleased(engine::Key key) override { events_.push_back(fmt::format("key {}", static_cast<int>(key))); }
    void OnText(std::string_view utf8) override { events_.push_back(fmt::format("text {}", utf8)); }

    void OnTouch(const engine::Touch& touch) override {
        constexpr const char* kPhases[] = {"began", "moved", "ended"};
        const auto [x, y] = touch.position;
        events_.push_back(fmt::format("{} {},{}", kPhases[static_cast<int>(touch.phase)], x, y));
    }

private:
    std::vector<std::string>& events_;
};
