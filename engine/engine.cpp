/*
 * Carries one application from launch to close and decides which events reach it. A frame runs the
 * posted callbacks, then the update, then the draw, and input passes only to an application in the
 * foreground. The touch in progress is kept in finger_, so that a press is followed by its release
 * before the next press or the background.
 */
#include "engine/engine.h"

#include <cassert>
#include <utility>

#include "engine/http.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

}  // namespace

Engine::Engine(Backend backend)
    : backend_(std::move(backend)), renderer_(*backend_.graphics), voices_(*backend_.audio) {
    assert(!gCurrent);
    gCurrent = this;
}

Engine::~Engine() {
    Close();
    gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::Launch(std::unique_ptr<Application> application) {
    if (application_) Close();
    inBackground_ = false;
    quitRequested_ = false;
    application_ = std::move(application);
    if (application_->OnLaunch()) return true;
    application_.reset();
    return false;
}

void Engine::Close() {
    if (application_) EnterBackground();
    application_.reset();
    inBackground_ = false;
    // These follow the destruction, so that sounds or callbacks which the application's destructor
    // starts or posts are cleared too.
    voices_.StopAll();
    StopHttp();
    DropPostedCallbacks();
}

void Engine::RunFrame(float seconds, bool draw) {
    if (inBackground_) return;
    RunPostedCallbacks();
    if (application_) application_->Update(seconds);
    if (!draw) return;
    renderer_.BeginFrame();
    if (application_) application_->Draw();
}

void Engine::EnterBackground() {
    if (inBackground_) return;
    LiftFinger();  // The real release will go to another window.
    inBackground_ = true;
    if (application_) application_->OnEnterBackground();
}

void Engine::EnterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (application_) application_->OnEnterForeground();
}

void Engine::SendTouch(const Touch& touch) {
    if (!TakesInput()) return;
    if (touch.phase == TouchPhase::Began) {
        // A press while a finger is still down first ends the old touch, at the place where it was
        // last seen.
        LiftFinger();
    } else if (!finger_) {
        return;
    }
    finger_ = touch.position;
    if (touch.phase == TouchPhase::Ended) finger_.reset();
    application_->OnTouch(touch);
}

void Engine::SendKey(Key key) {
    if (TakesInput()) application_->OnKeyReleased(key);
}

void Engine::SendText(std::string_view utf8) {
    if (TakesInput()) application_->OnText(utf8);
}

void Engine::LiftFinger() {
    if (!finger_) return;
    const Touch release{TouchPhase::Ended, *finger_};
    // Cleared before the call, so that an application which goes to the background from within
    // OnTouch gets no second release.
    finger_.reset();
    application_->OnTouch(release);
}

}  // namespace engine
