#include "desktop/desktop_app.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/gallery.h"

namespace autoplay {
namespace {

// What a newcomer sees, untouched, so many frames after starting the game.
auto AfterFrames(int frames) {
    return [frames](Driver& driver) {
        driver.Launch(desktop::CreateDesktopApp());
        driver.Step(frames);
    };
}

const SceneList kScenes{
    {"launch-loading", AfterFrames(kFramesPerSecond / 10)},
    {"launch-settled", AfterFrames(10 * kFramesPerSecond)},
};

}  // namespace
}  // namespace autoplay
