/*
 * Runs the engine one fixed frame at a time and feeds it scripted input. The constructor sets the
 * folders, the seed and the clock that the engine shares with the whole process, then creates the
 * engine; the destructor undoes this in reverse. Every frame goes through RunFrame, which moves
 * the clock first, and every touch through SendTouch, which converts virtual units to pixels.
 */
#include "tools/autoplay/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/engine.h"
#include "engine/headless/headless.h"
#include "engine/random.h"
#include "engine/sdl/gl_graphics.h"
#include "engine/sdl/mixer_audio.h"

namespace autoplay {
namespace {

constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// Frames last 16 or 17 ms, so that sixty of them make exactly one second.
std::chrono::milliseconds FrameTime(std::int64_t frame) {
    // The difference of two rounded-down times keeps errors from adding up: the first three frames
    // end at 16, 33 and 50 ms, so they last 16, 17 and 17.
    return std::chrono::milliseconds((frame + 1) * 1000 / kFramesPerSecond - frame * 1000 / kFramesPerSecond);
}

// The first pixel that lies wholly in or beyond a virtual unit.
int ToPixels(float units, const DriverOptions& options) {
    // At a scale of 1.5, 11.2 units become 11, then 16.5, then pixel 17.
    return static_cast<int>(std::ceil(std::floor(units) * options.pixelScale));
}

engine::Backend CreateBackend(const DriverOptions& options, engine::Recording& recording) {
    const engine::Size size = options.window.value_or(
        engine::Size{ToPixels(kVirtualWidth, options), ToPixels(static_cast<float>(options.height), options)});
    // The headless backend is the base, and the options replace only its graphics or its audio. An
    // offscreen driver thus still records sounds unless it mixes them.
    engine::Backend backend = engine::CreateHeadlessBackend(size, recording);
    if (options.display == Display::Offscreen) {
        backend.graphics = engine::CreateGlGraphics(engine::Window::Open(engine::Window::Kind::Offscreen, size));
        if (!backend.graphics) std::exit(EXIT_FAILURE);  // The log says why.
    }
    if (options.mixesSound) backend.audio = engine::CreateMixerAudio();
    return backend;
}

}  // namespace

// The resource folder in force is noted before anything changes it, for the destructor to put
// back.
Driver::Driver(DriverOptions options) : options_(std::move(options)), outerResourceFolder_(engine::ResourceFolder()) {
    recording_.enabled = options_.record;
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.Path();
    engine::SetWritableFolder(options_.dataFolder);
    if (!options_.resourceFolder.empty()) engine::SetResourceFolder(options_.resourceFolder);
    engine::SeedRand(options_.seed);
    SetDate(options_.date);
    // Comes last, so that the engine starts with the folders, seed and date already in place. It
    // keeps using recording_, which is declared before engine_ and so outlives it.
    engine_ = std::make_unique<engine::Engine>(CreateBackend(options_, recording_));
}

Driver::~Driver() {
    // The engine goes first, so that whatever it does while shutting down still sees this driver's
    // clock and folders.
    engine_.reset();
    engine::SetManualClock(std::nullopt);
    engine::SetResourceFolder(outerResourceFolder_);
}

bool Driver::Launch(std::unique_ptr<engine::Application> application) {
    const bool launched = engine_->Launch(std::move(application));
    engine::SeedRand(options_.seed);  // The game seeds from the clock as it starts.
    return launched;
}

void Driver::Close() { engine_->Close(); }

void Driver::Step(int frames) {
    // Frames stepped here count as unwatched. Capture and StepRasterised call RunFrame directly,
    // outside this pair of calls, because their frames must really be drawn.
    engine_->GetGraphics().SetWindowWatched(false);
    for (int i = 0; i < frames; ++i) RunFrame();
    engine_->GetGraphics().SetWindowWatched(true);
}

bool Driver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame and once more after the last. If it holds at the
    // start no frame runs, and a limit of 10 allows ten frames and eleven tests.
    for (int frame = 0; !done(); ++frame) {
        if (frame >= maxFrames) return false;
        Step();
    }
    return true;
}

void Driver::Press(float x, float y) { SendTouch(engine::TouchPhase::Began, x, y); }
void Driver::Move(float x, float y) { SendTouch(engine::TouchPhase::Moved, x, y); }
void Driver::Release(float x, float y) { SendTouch(engine::TouchPhase::Ended, x, y); }

// With no moves in between, this is a press and a release with a frame after each, two frames in
// all.
void Driver::Tap(float x, float y) { Drag({x, y}, {x, y}, /*frames=*/0); }

void Driver::Drag(engine::Point from, engine::Point to, int frames) {
    Press(from.x, from.y);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The share runs from 1/frames to 1, so the last move lands on `to`. With zero frames the
        // loop is skipped and nothing is divided by zero.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        Move(std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share));
        Step();
    }
    Release(to.x, to.y);
    Step();
}

void Driver::PressKey(engine::Key key) {
    engine_->SendKey(key);
    Step();
}

void Driver::Type(std::string_view utf8) {
    engine_->SendText(utf8);
    Step();
}

void Driver::Background() { engine_->EnterBackground(); }
void Driver::Foreground() { engine_->EnterForeground(); }

void Driver::AdvanceClock(std::chrono::milliseconds time) {
    // The constructor has already set a manual clock, so this adds to the driver's own time and
    // not to the real one.
    engine::SetManualClock(engine::WallClockMs() + time.count());
}

void Driver::SetDate(const engine::DateTime& local) { engine::SetManualClock(engine::ToWallClockMs(local)); }

void Driver::StepRasterised() {
    RunFrame();
    engine_->GetGraphics().Finish();
}

engine::Picture Driver::Capture() {
    RunFrame();
    return engine_->GetRenderer().ReadPixels();
}

bool Driver::Screenshot(std::string_view pngPath) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(pngPath, error);
    // An absolute path gives even a bare file name a parent folder. If the folder cannot be made,
    // no frame is run for the picture.
    return engine::CreateFolder(path.parent_path().string()) && engine::SavePng(Capture(), path.string());
}

bool Driver::QuitRequested() const { return engine_->QuitRequested(); }

int Driver::TimesPlayed(std::string_view pathPart) const {
    return static_cast<int>(std::ranges::count_if(recording_.sounds, [&](const engine::SoundRecord& sound) {
        return sound.path.find(pathPart) != std::string::npos;
    }));
}

bool Driver::Drew(std::string_view texturePathPart) const {
    return std::ranges::any_of(recording_.draws, [&](const engine::DrawRecord& draw) {
        return draw.texturePath.find(texturePathPart) != std::string::npos;
    });
}

void Driver::RunFrame() {
    // The clock moves before the engine runs, so the frame sees its own time.
    AdvanceClock(FrameTime(framesRun_++));
    // framesRun_ is already counted up here: with framesPerDraw at 3, the third, sixth and ninth
    // frames are drawn.
    engine_->RunFrame(kFrameSeconds, /*draw=*/framesRun_ % options_.framesPerDraw == 0);
}

void Driver::SendTouch(engine::TouchPhase phase, float x, float y) {
    // The engine counts y from the bottom: in a window 1136 pixels high at scale 1, a y of 100
    // becomes 1036.
    const int fromBottom = engine::WindowSize().height - ToPixels(y, options_);
    engine_->SendTouch({phase, {static_cast<float>(ToPixels(x, options_)), static_cast<float>(fromBottom)}});
}

}  // namespace autoplay
