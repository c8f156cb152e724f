#pragma once

#include <memory>

#include "engine/application.h"

class BoardScene;
class GameDelegate;

// The application that the engine runs: it starts the scene for a game, passes frames and input on to it, and
// leaves no state behind, so that another can be launched in the same process.
class AppDelegate : public engine::Application {
public:
    explicit AppDelegate(std::unique_ptr<GameDelegate> game);
    ~AppDelegate() override;

    bool OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void Update(float seconds) override;
    void Draw() override;
    void OnTouch(const engine::Touch& touch) override;
    void OnKeyReleased(engine::Key key) override;

private:
    std::unique_ptr<GameDelegate> game_;
    std::unique_ptr<BoardScene> scene_;  // Null until launched.
};
