/*
 * Drives one BoardScene from the engine's callbacks. OnLaunch registers the game delegate and then
 * builds the scene, in that order because the scene asks the delegate for its first screen while
 * it is being set up. From then on frames, touches and keys go straight to the scene, and the
 * destructor undoes the launch.
 */
#include "framework/scene/app_delegate.h"

#include "engine/audio.h"
#include "engine/log.h"
#include "framework/bridges/bridges.h"
#include "framework/bridges/device.h"
#include "framework/scene/board_scene.h"
#include "framework/scene/game_delegate.h"
#include "framework/widgets/clouds.h"
#include "framework/widgets/thinker.h"

AppDelegate::AppDelegate(std::unique_ptr<GameDelegate> game) : game_(std::move(game)) {}

// Screens may save the profile as they go, and the profile needs the data folder: hence this order.
AppDelegate::~AppDelegate() {
    if (!scene_) return;
    scene_.reset();
    game_.reset();
    Thinker::Terminate();
    Clouds::ResetFadeColor();
    ResetBridges();
    Board::ResetStatics();
}

bool AppDelegate::OnLaunch() {
    GameDelegate::SetRunning(game_.get());
    InitKSink();
    scene_ = BoardScene::createScene();
    engine::Trace("APP__LAUNCH");
    return true;
}

void AppDelegate::OnEnterBackground() {
    engine::Trace("APP__BG");
    engine::PauseAllAudio();
    PauseKSink();
    if (scene_) scene_->appDidEnterBackground();
}

void AppDelegate::OnEnterForeground() {
    engine::Trace("APP__FG");
    engine::ResumeAllAudio();
    ResumeKSink();
    if (scene_) scene_->appWillEnterForeground();
}

// This and the three below use scene_ unchecked, so OnLaunch must have run; the background and
// foreground handlers test it instead.
void AppDelegate::Update(float seconds) { scene_->updatef(seconds); }
void AppDelegate::Draw() { scene_->draw(); }
void AppDelegate::OnTouch(const engine::Touch& touch) { scene_->onTouch(touch); }
void AppDelegate::OnKeyReleased(engine::Key key) { scene_->onKeyReleased(key); }
