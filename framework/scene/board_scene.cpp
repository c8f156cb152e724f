/*
 * Owns the screens, banners and overlays and runs them frame by frame. Each update turns seconds
 * into capped ticks, serves the background services, then moves the sweep and either the overlay
 * or else the screens, the transition and the banner. Drawing paints these from the bottom up in
 * virtual units, and touches are converted into the same units before they reach the sweep and a
 * screen. Screens that leave play are only retired at first, and are deleted at the end of an
 * update or a touch.
 */
#include "framework/scene/board_scene.h"

#include <algorithm>

#include "engine/renderer.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/device.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/server_time.h"
#include "framework/bridges/rate_manager.h"
#include "framework/scene/game_delegate.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/time_units.h"

namespace {

constexpr int kVirtualWidth = 640;
constexpr int kMinVirtualHeight = 960;
constexpr int kMaxVirtualHeight = 1386;

constexpr float kMaxTicksPerFrame = 4;  // Below 25 frames a second the game slows down rather than jumps.
constexpr int kFramesPerMeasurement = 3;
constexpr unsigned kTouchId = 1;  // Fingers are not told apart.

// Fits the height to the window's shape, then clamps it: 1080 by 1920 gives 1137, while 1080 by
// 2400 would give 1422 and is held at 1386. A width of 0 gives 960.
engine::Size VirtualSizeFor(engine::Size window) {
    const int height = window.width > 0 ? window.height * kVirtualWidth / window.width : 0;
    return {kVirtualWidth, std::clamp(height, kMinVirtualHeight, kMaxVirtualHeight)};
}

float Ratio(int numerator, int denominator) { return static_cast<float>(numerator) / static_cast<float>(denominator); }

void SendTouch(Board& board, engine::TouchPhase phase, IntPoint finger) {
    switch (phase) {
        case engine::TouchPhase::Began: board.TouchBegan(finger.x, finger.y, kTouchId); break;
        case engine::TouchPhase::Moved: board.TouchMoved(finger.x, finger.y, kTouchId); break;
        case engine::TouchPhase::Ended: board.TouchEnded(finger.x, finger.y, kTouchId); break;
    }
}

}  // namespace

std::unique_ptr<BoardScene> BoardScene::createScene() {
    auto scene = std::make_unique<BoardScene>(engine::WindowSize());
    scene->init();
    return scene;
}

BoardScene::BoardScene(engine::Size window)
    : realSize_(window),
      virtualSize_(VirtualSizeFor(window)),
      graphics_(virtualSize_.width, virtualSize_.height),
      sweep_(virtualSize_.width, virtualSize_.height) {
    graphics_.SetInvertY(true);
    graphics_.SetCoordinateScale(1, 1);
    // The two scales differ noticeably when the height was clamped, and the picture is then
    // stretched to fill the window.
    graphics_.SetDisplayScale(Ratio(window.width, virtualSize_.width), Ratio(window.height, virtualSize_.height));
}

// The screens go first, as their destructors may still use the scene.
BoardScene::~BoardScene() {
    screens_.DeleteAll();
    while (!banners_.IsEmpty()) banners_.PopFirst();
    while (!overlays_.IsEmpty()) overlays_.PopFirst();
    SoundManager::Terminate();
    // Cleared last, so that destructors run above can still reach the scene through Board.
    Board::SetBoardScene(nullptr);
}

void BoardScene::init() {
    Board::SetBoardScene(this);
    SetupBoardStatics();
    Board::SetRealSize(realSize_.width, realSize_.height);
    Board::SetSize(virtualSize_.width, virtualSize_.height);
    Board::SetResToVirtual(1, 1);
    Board::SetInsets(0, 0);
    lastMeasuredMs_ = Board::GetGlobalTimeMS();
    SoundManager::Init();
    // Last, because the first screen may use the sizes and the sound set up above.
    screens_.setBoard(GameDelegate::Get().CreateFirstBoard());
}

void BoardScene::updatef(float seconds) {
    const float ticks = std::min(seconds * kTicksPerSecond, kMaxTicksPerFrame);
    IAPManager::Update();
    UpdateDownloads();
    CountPlayTime(ticks);
    SoundManager::UpdateF(ticks);
    sweep_.Update(ticks);
    updateBoards(ticks);
    AdManager::Update();
    screens_.DeleteRetired();
}

// The remainder carries over: 98.5 ticks and a frame of 4 make 102.5, which counts one second and
// keeps 2.5.
void BoardScene::CountPlayTime(float ticks) {
    uncountedTicks_ += ticks;
    while (uncountedTicks_ >= kTicksPerSecond) {
        uncountedTicks_ -= kTicksPerSecond;
        GameDelegate::Get().SecondPlayed();
    }
}

void BoardScene::updateBoards(float ticks) {
    if (Board* overlay = LiveOverlay()) {
        // Only null matters; any other answer keeps the overlay. The return below leaves screens,
        // transition and banner frozen, even in the frame in which the overlay goes.
        if (!overlay->UpdateF(ticks)) overlays_.PopFirst();
        return;
    }
    screens_.Update(ticks);
    transition_.Advance(ticks);
    UpdateBanner(ticks);
}

void BoardScene::UpdateBanner(float ticks) {
    Notification* banner = LiveBanner();
    if (!banner) return;
    banner->UpdateIdleF(ticks);
    if (banner->IsDone()) banners_.PopFirst();
}

void BoardScene::draw() {
    DrawLayer([this](Graphics* g) {
        screens_.Draw(g);
        transition_.Draw(g);
        if (Notification* banner = LiveBanner(); banner && !banner->IsDone()) banner->Draw(g);
        if (Board* overlay = LiveOverlay()) overlay->Draw(g);
    });
    MeasureFrameRate();
}

void BoardScene::DrawLayer(const std::function<void(Graphics*)>& paint) {
    engine::Renderer& renderer = engine::renderer();
    renderer.PushMatrix();
    renderer.Scale(graphics_.GetDisplayScaleX(), graphics_.GetDisplayScaleY());
    graphics_.ResetDraw();
    graphics_.ClearQuads();
    paint(&graphics_);
    graphics_.FlushQuads();
    graphics_.ResetScale();
    renderer.PopMatrix();
}

void BoardScene::MeasureFrameRate() {
    if (++framesSinceMeasured_ < kFramesPerMeasurement) return;
    const std::int64_t now = Board::GetGlobalTimeMS();
    const std::int64_t elapsedMs = now - lastMeasuredMs_;
    // Avoids dividing by zero; the count is kept, so the next frame tries again. As an example of
    // the rate, 3 frames in 50 ms give 60.
    if (elapsedMs == 0) return;
    // When the clock has been set back, only start afresh.
    if (elapsedMs > 0) framesPerSecond_ = static_cast<int>(std::int64_t{1000} * kFramesPerMeasurement / elapsedMs);
    lastMeasuredMs_ = now;
    framesSinceMeasured_ = 0;
}

void BoardScene::onTouch(const engine::Touch& touch) {
    const IntPoint finger = ToVirtual(touch.position);
    if (!LiveOverlay()) TrackSweep(touch.phase, finger);
    // Looked up after the sweep, whose call into the screen may have changed which one is current.
    if (Board* target = InputTarget()) SendTouch(*target, touch.phase, finger);
    screens_.DeleteRetired();
}

// Touches arrive with y counted from the bottom, while screens want it from the top. For a window
// of 1280 by 1920 shown as 640 by 960, pixel (300, 1820) becomes (150, 50).
IntPoint BoardScene::ToVirtual(engine::Point pixel) const {
    const auto x = static_cast<float>(static_cast<int>(pixel.x));
    const auto y = static_cast<float>(realSize_.height - static_cast<int>(pixel.y));
    return {static_cast<int>(x * Ratio(virtualSize_.width, realSize_.width)),
            static_cast<int>(y * Ratio(virtualSize_.height, realSize_.height))};
}

void BoardScene::TrackSweep(engine::TouchPhase phase, IntPoint finger) {
    Board* screen = screens_.topBoard();
    if (!screen) return;
    switch (phase) {
        case engine::TouchPhase::Began: sweep_.TouchBegan(finger); break;
        case engine::TouchPhase::Moved: sweep_.TouchMoved(finger, *screen); break;
        case engine::TouchPhase::Ended: sweep_.TouchEnded(finger, *screen); break;
    }
}

// Nothing is deleted here, so a screen that closes itself from its back button lives until the
// next update or touch.
void BoardScene::onKeyReleased(engine::Key key) {
    Board* target = InputTarget();
    if (!target) return;
    if (key == engine::Key::Back) target->BackButtonPressed();
    if (key == engine::Key::Menu) target->MenuButtonPressed();
}

Board* BoardScene::InputTarget() const { return LiveOverlay() ? LiveOverlay() : screens_.topBoard(); }

void BoardScene::appDidEnterBackground() {
    RateManager::OnPause();
    pauseStartTime_ = Board::GetGlobalTimeMS();
}

void BoardScene::appWillEnterForeground() {
    // Only the current screen is told, even when an overlay covers it.
    if (Board* screen = screens_.topBoard()) screen->AppDidBecomeActive();
    FetchServerDateAndTime();
    GameDelegate::Get().ReturnedToForeground(pauseStartTime_ ? Board::GetGlobalTimeMS() - *pauseStartTime_ : 0);
    RateManager::OnResume();
    IAPManager::RestoreProducts(/*forced=*/false);
}

void BoardScene::addNotification(std::unique_ptr<Notification> banner) {
    if (banner) banners_.Append(std::move(banner));
}

void BoardScene::addOverlayBoard(std::unique_ptr<Board> overlay) {
    if (!overlay) return;
    // While an overlay is up, touches do not reach the sweep, so a drag in progress would miss its
    // end. Later overlays find it aborted already.
    if (overlays_.IsEmpty()) sweep_.Abort();
    overlays_.Append(std::move(overlay));
}
