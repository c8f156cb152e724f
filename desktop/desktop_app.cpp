/*
 * Lifecycle calls go straight to the game. Frames go to the game first and then to the modal at
 * the front of the queue, which so lies on top. Keys and text go to that modal, or to the game
 * when none is queued. Closed modals are removed after the handler they ran in, so that one can
 * close itself from its own code.
 */
#include "desktop/desktop_app.h"

#include <utility>

#include "desktop/stand_ins/stand_ins.h"
#include "framework/scene/app_delegate.h"
#include "game/zingbolt_game.h"

namespace desktop {

DesktopApp::DesktopApp(std::unique_ptr<engine::Application> game) : game_(std::move(game)) {}

DesktopApp::~DesktopApp() = default;

void DesktopApp::ShowModal(std::unique_ptr<Modal> modal) { modals_.push_back(std::move(modal)); }

bool DesktopApp::OnLaunch() {
    standIns_ = std::make_unique<StandIns>(*this);
    return game_->OnLaunch();
}

void DesktopApp::OnEnterBackground() { game_->OnEnterBackground(); }

void DesktopApp::OnEnterForeground() { game_->OnEnterForeground(); }

void DesktopApp::Update(float seconds) {
    game_->Update(seconds);
    if (HasModal()) modals_.front()->Update(seconds);
    RemoveClosedModals();
}

void DesktopApp::Draw() {
    game_->Draw();
    if (HasModal()) modals_.front()->Draw();
}

void DesktopApp::OnTouch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) touched_ = &Frontmost();
    // Null once the modal that saw the touch begin has gone: the rest of that touch then reaches
    // nobody, not what lay beneath.
    if (touched_) touched_->OnTouch(touch);
    RemoveClosedModals();
}

void DesktopApp::OnKeyReleased(engine::Key key) {
    Frontmost().OnKeyReleased(key);
    RemoveClosedModals();
}

void DesktopApp::OnText(std::string_view utf8) {
    Frontmost().OnText(utf8);
    RemoveClosedModals();
}

engine::Application& DesktopApp::Frontmost() { return HasModal() ? *modals_.front() : *game_; }

void DesktopApp::RemoveClosedModals() {
    while (HasModal() && modals_.front()->IsClosed()) {
        // Cleared before the pop destroys the modal, or the finger's next move would reach a dead
        // object.
        if (touched_ == modals_.front().get()) touched_ = nullptr;
        modals_.pop_front();
    }
}

std::unique_ptr<DesktopApp> CreateDesktopApp() { return CreateDesktopAppFor(std::make_unique<ZingboltGame>()); }

std::unique_ptr<DesktopApp> CreateDesktopAppFor(std::unique_ptr<GameDelegate> game) {
    return std::make_unique<DesktopApp>(std::make_unique<AppDelegate>(std::move(game)));
}

}  // namespace desktop
