#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/application.h"
#include "framework/graphics/graphics.h"
#include "framework/scene/notification.h"
#include "framework/scene/page_sweep.h"
#include "framework/scene/screen_stack.h"
#include "framework/scene/transition.h"
#include "framework/util/linked_list.h"

// Turns the engine's frames, touches and keys into calls on the screens. From the bottom up it shows the
// screen stack, the fade, the first banner and the first overlay.
class BoardScene {
public:
    // Sets up the virtual screen and Board's statics for the engine's window, and starts the game's first screen.
    static std::unique_ptr<BoardScene> createScene();

    explicit BoardScene(engine::Size window);
    ~BoardScene();
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    void updatef(float seconds);
    void draw();
    void onTouch(const engine::Touch& touch);
    void onKeyReleased(engine::Key key);
    void appDidEnterBackground();
    void appWillEnterForeground();

    // These let the platform show something of its own on the virtual screen.
    void DrawLayer(const std::function<void(Graphics*)>& paint);
    IntPoint ToVirtual(engine::Point pixel) const;

    ScreenStack& Screens() { return screens_; }
    PageSweep& Sweep() { return sweep_; }
    FadeTransition* getTransition() { return &transition_; }
    int getFPS() const { return framesPerSecond_; }

    void addNotification(std::unique_ptr<Notification> banner);
    void addOverlayBoard(std::unique_ptr<Board> overlay);
    // The one on show, or null.
    Notification* LiveBanner() const { return banners_.IsEmpty() ? nullptr : banners_.First().get(); }
    Board* LiveOverlay() const { return overlays_.IsEmpty() ? nullptr : overlays_.First().get(); }

private:
    void init();
    void CountPlayTime(float ticks);
    void updateBoards(float ticks);
    void UpdateBanner(float ticks);
    void MeasureFrameRate();
    void TrackSweep(engine::TouchPhase phase, IntPoint finger);
    // The overlay on show, or else the current screen.
    Board* InputTarget() const;

    engine::Size realSize_;
    engine::Size virtualSize_;
    Graphics graphics_;
    PageSweep sweep_;
    FadeTransition transition_;
    ScreenStack screens_{transition_};
    LinkedList<std::unique_ptr<Notification>> banners_;
    LinkedList<std::unique_ptr<Board>> overlays_;

    float uncountedTicks_ = 0;  // Of the second now being played.
    std::optional<std::int64_t> pauseStartTime_;

    int framesSinceMeasured_ = 0;
    std::int64_t lastMeasuredMs_ = 0;
    int framesPerSecond_ = 0;
};
