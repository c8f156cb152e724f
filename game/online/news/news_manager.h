#pragma once

#include <memory>
#include <string>

#include "game/screens/common/button_screen.h"

class PCImage;

// The maker's news, which changes without an update of the game: a splash picture and a button on the map, each with
// a link. The statics fetch and keep them; an instance is the splash on screen.
class NewsManager : public ButtonScreen {
public:
    enum class Button { Splash = 1, Close = 2 };

    // In place of an address, it makes the map's button show the splash again.
    static constexpr char kShowSplashLink[] = "showsplash";

    // ---- news_manager.cpp

    // Only the first call of a run asks the server.
    static void CheckForNews();
    // Forgets everything in memory and saves nothing.
    static void Reset();

    static bool ShouldShowSplash();
    // Unless the player asked for it with the button, the splash then counts as seen.
    static void ShowSplash(bool fromButton);

    static bool ShouldShowButton();
    static std::unique_ptr<PCImage> GetButtonImage();  // Null when it does not load.
    static const std::string& GetButtonLink();
    // The button stays, however often it is pressed.
    static void ButtonPressed() {}

    // ---- news_splash.cpp

    explicit NewsManager(bool fromButton);
    ~NewsManager() override;

    Board* UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;

private:
    enum class State { ComingIn, Shown, GoingOut };

    static void MarkSplashSeen();
    static std::unique_ptr<PCImage> GetSplashImage();
    static const std::string& GetSplashLink();

    void OnPress(IntPoint, IntCode) override {}
    void OnButton(IntCode button) override;
    void Leave();
    void PlaceButtons();

    std::unique_ptr<PCImage> picture_;
    PCImage* pictureHandle_ = nullptr;
    float progress_ = 0;  // From 0, above the screen, to 1.
    State state_ = State::GoingOut;
};
