#pragma once

#include <deque>
#include <memory>

#include "engine/application.h"

class GameDelegate;

namespace desktop {

class StandIns;

// Something that a phone's system would show over the game: a text prompt, a message, a video. It gets frames, touches,
// keys and text as an application does, and none of the lifecycle calls.
class Modal : public engine::Application {
public:
    bool IsClosed() const { return closed_; }

protected:
    // The modal gets nothing more, and is destroyed once the running handler has returned.
    void Close() { closed_ = true; }

private:
    bool closed_ = false;
};

// Wraps the game's application in what the desktop adds to it. Under a modal the game runs on, but gets no input.
class DesktopApp : public engine::Application {
public:
    explicit DesktopApp(std::unique_ptr<engine::Application> game);
    ~DesktopApp() override;

    // Modals are shown one at a time, in the order given.
    void ShowModal(std::unique_ptr<Modal> modal);
    bool HasModal() const { return !modals_.empty(); }
    const Modal* ShownModal() const { return HasModal() ? modals_.front().get() : nullptr; }

    bool OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void Update(float seconds) override;
    void Draw() override;
    void OnTouch(const engine::Touch& touch) override;
    void OnKeyReleased(engine::Key key) override;
    void OnText(std::string_view utf8) override;

private:
    engine::Application& Frontmost();
    void RemoveClosedModals();

    std::unique_ptr<StandIns> standIns_;  // Screens call them to the last, so they outlive the game.
    std::unique_ptr<engine::Application> game_;
    std::deque<std::unique_ptr<Modal>> modals_;
    engine::Application* touched_ = nullptr;  // A touch stays with whoever saw it begin.
};

// The whole game as the desktop runs it.
std::unique_ptr<DesktopApp> CreateDesktopApp();
// The same around another game, such as a single screen under test.
std::unique_ptr<DesktopApp> CreateDesktopAppFor(std::unique_ptr<GameDelegate> game);

}  // namespace desktop
