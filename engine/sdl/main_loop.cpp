#include "engine/sdl/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/gl_graphics.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
// With some video drivers, SDL's own way of waiting for an event wakes a thousand times a second.
constexpr std::chrono::milliseconds kBackgroundPollTime(50);

// The player's own browser and clipboard.
class DesktopPlatform : public Platform {
public:
    bool OpenAddress(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

    std::string ClipboardText() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

// Holds the loop to 60 frames a second, whatever the monitor's rate.
class FramePacer {
public:
    // Sleeps until the next frame is due, and answers the seconds since the one before.
    float WaitForFrame() {
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        // Counting from when the frame was due keeps the rate exact; after a stall there is no rush to catch up.
        due_ = std::max(due_ + kFrameTime, now);
        return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
    }

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point lastFrame_ = due_ - kFrameTime;
};

// Turns the window's events into the engine's, and runs the frames between them.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    void Run() {
        FramePacer pacer;
        while (!engine_.QuitRequested()) {
            const float seconds = pacer.WaitForFrame();
            HandleEvents();
            if (engine_.InBackground()) {
                WaitInBackground();
                pacer = {};
            } else {
                engine_.RunFrame(seconds);
                window_.Present();
            }
        }
    }

private:
    void WaitInBackground() {
        while (engine_.InBackground() && !engine_.QuitRequested()) {
            std::this_thread::sleep_for(kBackgroundPollTime);
            HandleEvents();
        }
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return engine_.RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN: return HandleButton(event.button, TouchPhase::Began);
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button, TouchPhase::Ended);
            case SDL_MOUSEMOTION: return SendMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            case SDL_KEYDOWN: return HandleKeyDown(event.key);
            case SDL_KEYUP: return HandleKeyUp(event.key);
            case SDL_TEXTINPUT: return engine_.SendText(event.text.text);
            default: return;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.EnterBackground();
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.EnterForeground();
    }

    // SDL captures the mouse while a button is down, so the release arrives even from outside the window.
    void HandleButton(const SDL_MouseButtonEvent& event, TouchPhase phase) {
        if (event.button == SDL_BUTTON_LEFT) SendMouse(phase, event.x, event.y);
    }

    void SendMouse(TouchPhase phase, int x, int y) {
        if (const std::optional<Touch> touch = window_.TouchAt(phase, x, y)) engine_.SendTouch(*touch);
    }

    // The editing keys act as they go down, so that they repeat and keep their place among the typed letters.
    void HandleKeyDown(const SDL_KeyboardEvent& event) {
        if (event.keysym.sym == SDLK_BACKSPACE) engine_.SendKey(Key::Backspace);
        if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) engine_.SendText(ClipboardText());
    }

    void HandleKeyUp(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
            case SDLK_ESCAPE: return engine_.SendKey(Key::Back);
            case SDLK_F1: return engine_.SendKey(Key::Menu);
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return engine_.SendKey(Key::Enter);
            case SDLK_TAB: return engine_.SendKey(event.keysym.mod & KMOD_SHIFT ? Key::Previous : Key::Next);
            case SDLK_LEFT:
            case SDLK_UP: return engine_.SendKey(Key::Previous);
            case SDLK_RIGHT:
            case SDLK_DOWN: return engine_.SendKey(Key::Next);
            default: return;
        }
    }

    Engine& engine_;
    Window& window_;
};

}  // namespace

bool RunInWindow(std::optional<Size> windowSize, const ApplicationFactory& createApplication) {
    const std::shared_ptr<Window> window = Window::Open(Window::Kind::Desktop, windowSize);
    std::unique_ptr<GraphicsDevice> graphics = CreateGlGraphics(window);
    if (!graphics) return false;

    Engine engine({std::make_unique<DesktopPlatform>(), std::move(graphics), CreateMixerAudio()});
    if (!engine.Launch(createApplication())) {
        Log("The game could not start");
        return false;
    }
    MainLoop(engine, *window).Run();
    return true;
}

}  // namespace engine
