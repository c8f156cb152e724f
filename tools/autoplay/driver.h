#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/headless/recording.h"
#include "engine/picture.h"

namespace engine {
class Engine;
}

namespace autoplay {

constexpr int kVirtualWidth = 640;
constexpr int kLeastHeight = 960;  // The game lays its screens out for virtual heights from this to the greatest.
constexpr int kGreatestHeight = 1386;
constexpr int kFramesPerSecond = 60;

enum class Display {
    Headless,   // No GL: draws are recorded, and pictures have only their sizes.
    Offscreen,  // Real GL without a window, for Capture and Screenshot.
};

struct DriverOptions {
    Display display = Display::Headless;
    int height = 1136;     // Of the virtual screen.
    float pixelScale = 1;  // Window pixels to a virtual unit.
    // In pixels. Empty: the virtual screen's size times the scale, which may come out a pixel too large.
    std::optional<engine::Size> window;
    unsigned seed = 1;
    engine::DateTime date{.year = 2024, .month = 6, .day = 12, .hour = 12};
    std::string dataFolder;      // Empty: a temporary one that goes with the driver.
    std::string resourceFolder;  // Empty: the baked content.
    bool record = true;          // Whether to keep draws and sounds.
    int framesPerDraw = 1;       // More saves time where nobody looks; fades and dialogs then end a little late.
    bool mixesSound = false;     // Whether sounds are decoded and go to an audio device, in place of being recorded.
};

// Runs the engine by hand: frames of exactly 1/60 s, a clock that moves only with them, and scripted input in virtual
// units from the top left. The engine is up for as long as the driver lives, with or without an application. There
// can be one driver at a time, and any number in turn.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Starts an application, after closing the one before it. Answers what its OnLaunch did.
    bool Launch(std::unique_ptr<engine::Application> application);

    // As closing the window: the application goes to the background and is destroyed. Its files stay.
    void Close();

    void Step(int frames = 1);

    // Steps until `done` holds, and answers whether it came to that.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10 * kFramesPerSecond);

    // These three deliver their touch at once and run no frame.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);

    // These run a frame after each event.
    void Tap(float x, float y);
    void Drag(engine::Point from, engine::Point to, int frames = 10);
    void Back() { PressKey(engine::Key::Back); }
    void Menu() { PressKey(engine::Key::Menu); }
    void PressKey(engine::Key key);
    void Type(std::string_view utf8);

    void Background();
    void Foreground();

    // These move the wall clock without running a frame.
    void AdvanceClock(std::chrono::milliseconds time);
    void SetDate(const engine::DateTime& local);

    // Runs one frame, and waits until its every pixel is drawn.
    void StepRasterised();

    // These run one more frame and keep its picture. No other frame is rasterised, as software GL is slow.
    engine::Picture Capture();
    bool Screenshot(std::string_view pngPath);

    const DriverOptions& Options() const { return options_; }
    int Height() const { return options_.height; }
    std::int64_t FramesRun() const { return framesRun_; }
    bool QuitRequested() const;

    // Sounds and opened addresses on either display; draws only when headless.
    engine::Recording& Recorded() { return recording_; }
    int TimesPlayed(std::string_view pathPart) const;
    bool Drew(std::string_view texturePathPart) const;  // In the latest frame.

private:
    void RunFrame();
    void SendTouch(engine::TouchPhase phase, float x, float y);

    DriverOptions options_;
    std::string outerResourceFolder_;
    engine::TemporaryFolder temporaryFolder_;
    engine::Recording recording_;
    std::unique_ptr<engine::Engine> engine_;
    std::int64_t framesRun_ = 0;
};

}  // namespace autoplay
